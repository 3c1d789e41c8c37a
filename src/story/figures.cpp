/*
 * Holds the caption tables and searches them in two ways: figure_of by side and index,
 * caption_of_key by key. The tables have static storage, so the spans and references handed out
 * stay valid.
 */
#include "story/figures.h"

#include <array>

namespace {

// The position is the figure's index, so reordering entries changes what a stored figure_id names.
constexpr std::array<figure_caption, 8> player_captions = {{
    {"rushing_tiles", "Rushing tiles"},
    {"goals_scored", "Goals scored"},
    {"kills_for", "Kills"},
    {"injuries_for", "Injuries caused"},
    {"checks_thrown", "Checks thrown"},
    {"checks_landed", "Checks landed"},
    {"rushing_attempts", "Rushing attempts"},
    {"sacks_for", "Sacks"},
}};

// Indexed apart from the players' table: index 2 is "Players killed" here but "Kills" there.
constexpr std::array<figure_caption, 16> team_captions = {{
    {"rushing_tiles", "Rushing tiles"},
    {"kills_for", "Kills"},
    {"kills_against", "Players killed"},
    {"injuries_for", "Injuries caused"},
    {"injuries_against", "Players injured"},
    {"checks_thrown", "Checks thrown"},
    {"checks_landed", "Checks landed"},
    {"activated_pads", "Pads activated"},
    {"balls_fumbled", "Balls fumbled"},
    {"rushing_attempts", "Rushing attempts"},
    {"ball_control", "Ball control"},
    {"sacks_against", "Times sacked"},
    {"sacks_for", "Sacks"},
    {"wins", "Wins"},
    {"losses", "Losses"},
    {"ties", "Ties"},
}};

// Figures that only the graphs and tables name.
constexpr std::array<figure_caption, 6> other_captions = {{
    {"total_for", "Kills and injuries caused"},
    {"total_against", "Players killed and injured"},
    {"rushing_average", "Tiles per rush"},
    {"checking_average", "Checks landed per throw"},
    {"points_to_spend", "Points to spend"},
    {"position", "Rank by value"},
}};

} // namespace

const figure_caption value_figure = {"value", "Value"};

std::span<const figure_caption> player_figures() noexcept {
    return player_captions;
}
std::span<const figure_caption> team_figures() noexcept {
    return team_captions;
}

const figure_caption& figure_of(figure_id id) noexcept {
    const auto figures = id.side == figure_side::player ? player_figures() : team_figures();
    // An index past the end falls back to the first entry: player index 8 gives "Rushing tiles".
    return figures[id.index < figures.size() ? id.index : 0];
}

std::string_view caption_of_key(std::string_view key) noexcept {
    std::string_view bare = key;
    // "total_kills_for" is looked up as "kills_for"; the two exceptions are keys of their own and
    // would shrink to "for" and "against".
    if (bare.starts_with("total_") && bare != "total_for" && bare != "total_against")
        bare.remove_prefix(6); // a career figure's graph key
    if (bare == value_figure.key)
        return value_figure.caption;
    // Keys found in both the player and team tables have the same caption in each, so the order of
    // the search does not change the answer.
    for (const auto figures :
         {player_figures(), team_figures(), std::span<const figure_caption>(other_captions)})
        for (const figure_caption& figure : figures)
            if (figure.key == bare)
                return figure.caption;
    // Returned with its prefix, as a view of the caller's text, which must outlive the result.
    return key;
}
