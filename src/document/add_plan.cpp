/*
 * Reads team files into weeks and tests whether each would be the next one for the league, without
 * changing the league. Both the games and the players are compared, and each week is measured
 * against the league as if the weeks before it had been added.
 */
#include "document/add_plan.h"

#include "model/grelt_statistics.h"
#include "model/week_players.h"

add_plan read_team_files(const std::vector<std::string>& paths) {
    add_plan plan;
    // Sized ahead so that weeks[i] belongs to paths[i] while reading.
    plan.weeks.resize(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i)
        if (file_result read = load_team_week(paths[i], plan.weeks[i]); !read) {
            // Reading is all or nothing: if the third of five files fails, read names that file
            // and the two weeks already read are dropped.
            plan.read = document_outcome::failure(paths[i], std::move(read));
            plan.weeks.clear();
            break;
        }
    return plan;
}

std::vector<document_outcome> weeks_not_next(const grelt_statistics* league,
                                             const std::vector<team_file_week>& weeks) {
    const std::vector<week_comparison> comparisons =
        compare_weeks(league != nullptr ? games_of(*league) : week_games(), weeks);
    const std::vector<week_comparison> strangers = compare_players(league, weeks);
    std::vector<document_outcome> refused;
    // Both lists hold one entry per week in the same order, and a week is refused at most once.
    for (std::size_t i = 0; i < weeks.size(); ++i)
        // Another league's week is that, whatever its games say.
        if (strangers[i].order != week_order::next)
            refused.push_back(document_outcome::not_next(weeks[i].path, strangers[i]));
        else if (comparisons[i].order != week_order::next)
            refused.push_back(document_outcome::not_next(weeks[i].path, comparisons[i]));
    return refused;
}

std::vector<week_comparison> compare_players(const grelt_statistics* league,
                                             const std::vector<team_file_week>& weeks) {
    std::vector<week_comparison> comparisons;
    week_players standing = league != nullptr ? players_of(*league) : week_players();
    for (const team_file_week& week : weeks) {
        week_players players = players_of(week.blocks->data(), week.blocks->size());
        comparisons.push_back(compare_players(standing, players));
        // The players move on even after a mismatch, so for weeks A and B, B is compared with the
        // league after A.
        standing = players_after(std::move(standing), players);
    }
    return comparisons;
}
