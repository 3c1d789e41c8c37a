/*
 * Turns a team file into a week that can be compared with a league and merged into it. Loading
 * fills the blocks and derives the games from them; comparing then needs only the games, merging
 * only the blocks. Running out of memory while loading or merging comes back as a failed result,
 * not an exception.
 */
#include "files/team_file_week.h"

#include "files/file_path.h"
#include "files/team_file_damage.h"
#include "files/team_file_reader.h"
#include "model/grelt_statistics.h"

#include <new>
#include <utility>

file_result load_team_week(const std::string& path, team_file_week& week) {
    try {
        week.path = path;
        week.blocks = std::make_unique<std::array<team_block, teams_per_file>>();
        file_result result = load_team_file(path, *week.blocks);
        // A file the game did not write whole is no week, not even one
        // added anyway.
        if (result)
            result = check_written_whole(*week.blocks);
        if (!result) {
            // A refused week keeps its path but no blocks; games is untouched, since it is derived
            // only after both checks pass.
            week.blocks.reset();
            return result;
        }
        week.games = games_of(week.blocks->data(), week.blocks->size());
        return result;
    } catch (const std::bad_alloc&) {
        week.blocks.reset();
        return file_result::failure(file_problem::out_of_memory, "cannot be read: out of memory");
    }
}

bool is_team_file(const std::string& path) {
    std::error_code error;
    // With an error_code, a path that cannot be examined answers false instead of throwing.
    if (!std::filesystem::is_regular_file(file_path(path), error))
        return false;
    team_file_week week;
    return static_cast<bool>(load_team_week(path, week));
}

std::vector<week_comparison> compare_weeks(const week_games& league,
                                           const std::vector<team_file_week>& weeks) {
    std::vector<week_comparison> comparisons;
    week_games standing = league;
    for (const team_file_week& week : weeks) {
        comparisons.push_back(compare_week(standing, week.games));
        // Added only after its own comparison: with weeks A and B, A meets the league alone and B
        // the league plus A, so the order of weeks matters.
        standing = games_after(std::move(standing), week.games);
    }
    return comparisons;
}

// Needs a week whose load succeeded: blocks is null after a failed one.
file_result merge_team_week(grelt_statistics& league, const team_file_week& week) {
    file_result result;
    try {
        // Only a damaged league file brings its counters to where the merge
        // refuses.
        if (week_merge merged = league.merge_week(week.blocks->data(), week.blocks->size());
            !merged)
            result = file_result::failure(file_problem::damaged, std::move(merged.refusal));
    } catch (const std::bad_alloc&) {
        result = file_result::failure(file_problem::out_of_memory, "cannot be added: out of memory");
    }
    return result;
}
