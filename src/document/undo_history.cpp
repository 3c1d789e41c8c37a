/*
 * Keeps undo and redo snapshots in two stacks, newest last, beside a position that goes up with a
 * change or redo and down with an undo, to be compared with the saved one.
 */
#include "document/undo_history.h"

#include <utility>

namespace {

std::size_t size_of(const undo_history::snapshot& state) {
    return state ? state->size() : 0;
}

void keep_within_bounds(std::vector<undo_history::snapshot>& steps) {
    std::size_t total = 0;
    for (const undo_history::snapshot& step : steps)
        total += size_of(step);
    // The oldest go first; a single snapshot above max_bytes is dropped too, leaving no step.
    while (!steps.empty() &&
           (steps.size() > undo_history::max_steps || total > undo_history::max_bytes)) {
        total -= size_of(steps.front());
        steps.erase(steps.begin());
    }
}

} // namespace

void undo_history::record(snapshot before) {
    // A saved state among those redo would have reached is gone for good.
    if (m_saved && *m_saved > m_position)
        m_saved.reset();
    m_redo.clear();
    m_undo.push_back(std::move(before));
    keep_within_bounds(m_undo);
    ++m_position;
}

void undo_history::record_without_way_back() {
    m_saved.reset();
    m_undo.clear();
    m_redo.clear();
    ++m_position;
}

// Needs a step in m_undo, and the caller must have taken its state beforehand, as it is discarded
// here.
void undo_history::undone(snapshot now) {
    m_undo.pop_back();
    m_redo.push_back(std::move(now));
    keep_within_bounds(m_redo);
    --m_position;
}

void undo_history::redone(snapshot now) {
    m_redo.pop_back();
    m_undo.push_back(std::move(now));
    keep_within_bounds(m_undo);
    ++m_position;
}
