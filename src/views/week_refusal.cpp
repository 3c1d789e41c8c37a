/*
 * Puts a week_comparison into words for a person, with one wording for each week_order. Both
 * public functions take the game counts from games_text, so a refusal and the advice about a team
 * started again give them alike. Team names pass through message_text on their way into a message,
 * while file goes in just as the caller gives it, so it must already be fit to show.
 */
#include "views/week_refusal.h"

#include "views/safe_text.h"

namespace {

// "Dread Lords has played 1 games in it, 28 in the league"
std::string games_text(const week_comparison& comparison) {
    return message_text(comparison.team) + " has played " +
           std::to_string(comparison.games_in_week) + " games in it, " +
           std::to_string(comparison.games_in_league) + " in the league";
}

} // namespace

std::string week_refusal(const week_comparison& comparison, const std::string& file) {
    switch (comparison.order) {
    case week_order::next:
        return {};
    case week_order::older:
        return file + " is older than the league's last week (" + games_text(comparison) + ")" +
               (comparison.others_played ? ", though other teams played on: has " +
                                               message_text(comparison.team) +
                                               " started again under its name?"
                                         : "");
    case week_order::repeat:
        return "no game was played between the league's last week and " + file +
               ": is it the same week again?";
    case week_order::foreign:
        return "none of " + file + "'s teams is in the league";
    // With 16 players of whom 0 are kept it ends "none of Dread Lords' 16 players is in the
    // league"; with 3 kept, "only 3 of Dread Lords' 16 players are in the league".
    case week_order::another_league: {
        const std::string team = message_text(comparison.team);
        // "Dread Lords' players", "Red Dragon's players".
        const std::string whose = team + (team.ends_with('s') ? "'" : "'s");
        const std::string players = std::to_string(comparison.players);
        return file + " looks like another league's file: " +
               (comparison.players_kept == 0
                    ? "none of " + whose + " " + players + " players is in the league"
                    : "only " + std::to_string(comparison.players_kept) + " of " + whose + " " +
                          players + " players are in the league");
    }
    }
    // Every case above returns, so only an order without a case comes here, and its empty text
    // reads as the next week.
    return {};
}

std::string team_gone_back_text(const week_comparison& comparison) {
    return games_text(comparison) + ", though other teams played on: if " +
           message_text(comparison.team) + " started again under its name, add this file by itself";
}
