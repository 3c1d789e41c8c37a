/*
 * Brings new team weeks into a league in steps: check the arguments, check the order of the weeks,
 * merge, save. Each step returns false at its first failure, after one line on err. Merging
 * changes the league in memory, and saving is a separate step, so a caller can stop between the
 * two.
 */
#include "cli/league_update.h"

#include "cli/league_loading.h"
#include "files/league_file.h"
#include "model/grelt_statistics.h"
#include "views/week_refusal.h"

bool league_comes_first(const std::string& league_path, const std::string& usage,
                        std::ostream& err) {
    if (!is_team_file(league_path))
        return true;
    err << "grelt-stats: " << shown_path(league_path)
        << " is a team file: the league file comes first (" << usage << ")\n";
    return false;
}

bool weeks_in_order(const week_games& league, const std::vector<team_file_week>& weeks,
                    std::ostream& err) {
    // The loop relies on one comparison per week, in the same order, since index i picks both the
    // verdict and the path to name.
    const std::vector<week_comparison> comparisons = compare_weeks(league, weeks);
    for (std::size_t i = 0; i < weeks.size(); ++i)
        if (comparisons[i].order != week_order::next) {
            err << "grelt-stats: " << week_refusal(comparisons[i], shown_path(weeks[i].path))
                << '\n';
            return false;
        }
    return true;
}

bool merge_weeks(grelt_statistics& league, const std::vector<team_file_week>& weeks,
                 std::ostream& err, const std::function<void(const team_file_week&)>& merged) {
    for (const team_file_week& week : weeks) {
        // Weeks merged before a failure stay in league; nothing here takes them out again.
        if (const file_result result = merge_team_week(league, week); !result) {
            report_file_error(err, week.path, result.reason);
            return false;
        }
        // The callback is optional, and calling an empty std::function would throw.
        if (merged)
            merged(week);
    }
    return true;
}

bool save_league(grelt_statistics& league, const std::string& path, std::ostream& err) {
    if (const file_result saved = export_league(league, path); !saved) {
        report_file_error(err, path, saved.reason);
        return false;
    }
    return true;
}
