/*
 * Collects the highest feats one offer at a time and works out ties when read. leader_board keeps
 * a sorted list of limited length and counts equals that found no room; best_holders keeps the top
 * amount with its distinct holders.
 */
#include "story/leader_board.h"

#include <algorithm>

void leader_board::offer(const feat& candidate) {
    if (!takes(candidate.amount))
        return;
    if (m_best.size() == m_room && candidate.amount == m_best.back().amount) {
        ++m_tied_beyond;
        return;
    }
    // upper_bound lands after equal amounts, which keeps earlier holders ahead.
    const auto place =
        std::upper_bound(m_best.begin(), m_best.end(), candidate,
                         [](const feat& a, const feat& b) { return a.amount > b.amount; });
    m_best.insert(place, candidate);
    if (m_best.size() <= m_room)
        return;
    const int dropped = m_best.back().amount;
    m_best.pop_back();
    // With room for 3 and 9, 7, 7 kept, an 8 pushes out one 7 that still ties the last. A second 8
    // pushes out the other, and the count restarts at 0.
    if (m_best.back().amount == dropped)
        ++m_tied_beyond;
    else
        m_tied_beyond = 0;
}

std::vector<feat> leader_board::leaders() const {
    std::vector<feat> shown = m_best;
    if (m_tied_beyond == 0 || shown.empty())
        return shown;
    const int cut = shown.back().amount;
    const auto tied = std::find_if(shown.begin(), shown.end(),
                                   [cut](const feat& f) { return f.amount == cut; });
    feat shared = *tied;
    // Kept entries at the cut plus those beyond it: 9, 8, 7 with one more 7 shows that 7 as shared
    // by 2.
    shared.shared_by = static_cast<int>(shown.end() - tied) + m_tied_beyond;
    shown.erase(tied, shown.end());
    if (shared.shared_by <= crowded_tie)
        shown.push_back(shared);
    return shown;
}

void best_holders::offer(const feat& candidate, const void* who) {
    if (candidate.amount <= 0 || candidate.amount < m_best.amount)
        return;
    if (who == nullptr)
        who = candidate.player != nullptr ? static_cast<const void*>(candidate.player)
                                          : static_cast<const void*>(candidate.team);
    // A higher amount makes the earlier holders irrelevant, so the list restarts with this one.
    if (candidate.amount > m_best.amount) {
        m_best = candidate;
        m_holders.assign(1, who);
        return;
    }
    // Past a crowd the count no longer matters.
    if (m_holders.size() <= static_cast<std::size_t>(crowded_tie) &&
        std::find(m_holders.begin(), m_holders.end(), who) == m_holders.end())
        m_holders.push_back(who);
}

feat best_holders::best() const {
    feat shown = m_best;
    shown.shared_by = std::max(1, static_cast<int>(m_holders.size()));
    return shown;
}
