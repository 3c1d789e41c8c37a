#include "document/add_plan.h"

#include "model/grelt_statistics.h"

add_plan read_team_files(const std::vector<std::string>& paths) {
    add_plan plan;
    plan.weeks.resize(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i)
        if (file_result read = load_team_week(paths[i], plan.weeks[i]); !read) {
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
    std::vector<document_outcome> refused;
    for (std::size_t i = 0; i < weeks.size(); ++i)
        if (comparisons[i].order != week_order::next)
            refused.push_back(document_outcome::not_next(weeks[i].path, comparisons[i]));
    return refused;
}
