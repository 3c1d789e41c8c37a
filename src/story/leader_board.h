#pragma once

#include "story/league_story.h"

#include <cstddef>
#include <vector>

// The best few of many, best first, an earlier holder ahead of an equal
// later one. When more holders tie at the cut than there is room for, the
// board keeps them as one entry (the first of them, shared_by all) rather
// than the few that happened to come first; a tie that more than
// crowded_tie holders share is no distinction and is left out.
class leader_board {
public:
    explicit leader_board(std::size_t room = 0) : m_room(room) {}

    // Whether a feat of this amount would be kept or tie at the cut: most
    // candidates are not, and need not be made.
    bool takes(int amount) const noexcept {
        return amount > 0 &&
               (m_best.size() < m_room || (!m_best.empty() && amount >= m_best.back().amount));
    }
    void offer(const feat& candidate);
    std::vector<feat> leaders() const;

private:
    std::size_t m_room;
    std::vector<feat> m_best;
    int m_tied_beyond = 0; // holders of the last kept amount who found no room
};

// The holders of the highest amount offered, told apart by who they are
// (a moved player is one holder), counted up to just past a crowd.
class best_holders {
public:
    // who: the holder as a person; null counts the feat's own holder.
    void offer(const feat& candidate, const void* who = nullptr);
    // The best feat, shared_by the holders of its amount.
    feat best() const;
    int amount() const noexcept { return m_best.amount; }
    const std::vector<const void*>& holders() const noexcept { return m_holders; }

private:
    feat m_best;
    std::vector<const void*> m_holders;
};
