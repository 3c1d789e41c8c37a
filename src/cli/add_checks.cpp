#include "cli/add_checks.h"

#include "cli/league_loading.h"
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
    const std::vector<week_comparison> comparisons = compare_weeks(league, weeks);
    for (std::size_t i = 0; i < weeks.size(); ++i)
        if (comparisons[i].order != week_order::next) {
            err << "grelt-stats: " << week_refusal(comparisons[i], shown_path(weeks[i].path))
                << '\n';
            return false;
        }
    return true;
}
