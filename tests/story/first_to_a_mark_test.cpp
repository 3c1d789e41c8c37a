#include "story/first_to_a_mark.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <tuple>
#include <vector>

namespace {

// A milestone told by which holder (its amount) and mark.
std::vector<std::pair<int, int>> told(const std::vector<milestone>& week) {
    std::vector<std::pair<int, int>> out;
    for (const milestone& m : week)
        out.emplace_back(m.holder.amount, m.mark);
    return out;
}

// The rule spelled out: gather every milestone into its week, then keep
// those whose mark no more than the first few had passed by the end of
// their week; the roundest marks first.
std::vector<week_news> told_by_rule(const std::vector<std::pair<int, milestone>>& offers,
                                    int weeks, int players_first, int teams_first) {
    std::vector<week_news> news(static_cast<std::size_t>(weeks));
    for (const auto& [week, m] : offers)
        news[static_cast<std::size_t>(week)].milestones.push_back(m);
    std::map<std::tuple<figure_side, std::size_t, int>, int> passed;
    for (week_news& week : news) {
        for (const milestone& m : week.milestones)
            ++passed[{m.figure.side, m.figure.index, m.mark}];
        std::erase_if(week.milestones, [&](const milestone& m) {
            const int first = m.figure.side == figure_side::player ? players_first : teams_first;
            return passed[{m.figure.side, m.figure.index, m.mark}] > first;
        });
        std::stable_sort(week.milestones.begin(), week.milestones.end(),
                         [](const milestone& a, const milestone& b) { return a.mark > b.mark; });
    }
    return news;
}

// Offered holder by holder, each holder's weeks in order, as a walk of the
// league finds them: the same milestones are told as by the rule, and in
// the same order, however the holders' weeks interleave.
TEST(FirstToAMark, KeepsWhatTheRuleTellsWhateverTheOrderOfWeeks) {
    constexpr int weeks = 40;
    std::mt19937 random(5);
    for (int round = 0; round < 20; ++round) {
        std::vector<std::pair<int, milestone>> offers;
        for (int holder = 0; holder < 60; ++holder) {
            const auto side = holder % 7 == 0 ? figure_side::team : figure_side::player;
            for (int week = static_cast<int>(random() % weeks); week < weeks;
                 week += 1 + static_cast<int>(random() % 9)) {
                milestone m;
                m.figure = {side, random() % 2};
                m.mark = random() % 3 == 0 ? 25 : 10;
                m.holder.amount = holder * 100 + week;
                offers.emplace_back(week, m);
            }
        }
        first_to_a_mark kept(4, 2);
        for (const auto& [week, m] : offers)
            kept.offer(week, m);
        std::vector<week_news> news(weeks);
        kept.tell(news);
        const std::vector<week_news> expected = told_by_rule(offers, weeks, 4, 2);
        for (int w = 0; w < weeks; ++w)
            EXPECT_EQ(told(news[static_cast<std::size_t>(w)].milestones),
                      told(expected[static_cast<std::size_t>(w)].milestones))
                << "round " << round << ", week " << w;
    }
}

} // namespace
