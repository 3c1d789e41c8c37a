#pragma once

#include "story/league_story.h"

#include <cstddef>
#include <map>
#include <tuple>
#include <vector>

// The milestones worth telling: those whose holder is among the first of the
// league to pass the mark, counting everyone who passed it that week or
// before. Taken as a walk of the league finds them, one holder's weeks after
// another's, it keeps only those that may still be among the first: a long
// league passes hundreds of thousands of marks, of which a few dozen are
// told.
class first_to_a_mark {
public:
    // How many of the league are the first few, of players and of teams.
    first_to_a_mark(int players_first, int teams_first) noexcept
        : m_players_first(players_first), m_teams_first(teams_first) {}

    // A milestone passed in week (a league week, from 0).
    void offer(int week, const milestone& passed);

    // Appends to each week's news (weeks[w] for league week w) its
    // milestones worth telling: the roundest marks first, those of a mark in
    // the order they were offered. Leaves this empty.
    void tell(std::vector<week_news>& weeks);

private:
    struct offered {
        int week = 0;
        std::size_t order = 0;
        milestone passed;
    };
    // The milestones of one mark that may still be told; none from
    // too_late on can be, as more than the first few passed it by then.
    struct mark_passes {
        std::vector<offered> kept;
        int too_late = -1; // -1: no week yet
    };

    int m_players_first;
    int m_teams_first;
    std::size_t m_offered = 0;
    std::map<std::tuple<figure_side, std::size_t, int>, mark_passes> m_marks;
};
