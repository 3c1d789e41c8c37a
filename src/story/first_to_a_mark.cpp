/*
 * Sifts milestones down to those passed by the first few holders, without needing them in week
 * order. offer() files each one under its figure and mark and throws out a week as soon as it
 * overfills that mark; tell() then hands the survivors to their weeks and empties the store.
 */
#include "story/first_to_a_mark.h"

#include <algorithm>

void first_to_a_mark::offer(int week, const milestone& passed) {
    mark_passes& mark = m_marks[{passed.figure.side, passed.figure.index, passed.mark}];
    const std::size_t order = m_offered++;
    if (mark.too_late >= 0 && week >= mark.too_late)
        return;
    mark.kept.push_back({week, order, passed});
    const auto first = static_cast<std::size_t>(
        passed.figure.side == figure_side::player ? m_players_first : m_teams_first);
    // More kept than the first few: the latest week's passes are too many
    // whatever else comes, and so is every later week's.
    while (mark.kept.size() > first) {
        // The whole latest week goes, since its passes tie. With room for 3 and weeks 2, 5, 7, 7
        // kept, both 7s go and too_late becomes 7; a pass in week 6 offered afterwards still gets
        // in.
        const int latest =
            std::max_element(mark.kept.begin(), mark.kept.end(),
                             [](const offered& a, const offered& b) { return a.week < b.week; })
                ->week;
        std::erase_if(mark.kept, [latest](const offered& o) { return o.week == latest; });
        mark.too_late = latest;
    }
}

void first_to_a_mark::tell(std::vector<week_news>& weeks) {
    std::vector<offered> told;
    for (auto& [key, mark] : m_marks)
        told.insert(told.end(), mark.kept.begin(), mark.kept.end());
    m_marks.clear();
    // The map yields milestones by figure and mark, so the order of offering is restored here; the
    // stable sort by mark below then preserves it among equal marks.
    std::sort(told.begin(), told.end(),
              [](const offered& a, const offered& b) { return a.order < b.order; });
    for (const offered& o : told)
        weeks[static_cast<std::size_t>(o.week)].milestones.push_back(o.passed);
    for (week_news& news : weeks)
        std::stable_sort(news.milestones.begin(), news.milestones.end(),
                         [](const milestone& a, const milestone& b) { return a.mark > b.mark; });
}
