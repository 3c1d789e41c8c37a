#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The league as it stood before each change (its league file bytes, or
// nothing for no league), newest last, and the state that was last read or
// saved, so that stepping back to it leaves nothing unsaved.
class undo_history {
public:
    // A league state: its league file bytes, or nullopt for no league at all.
    using snapshot = std::optional<std::vector<std::uint8_t>>;

    // Undo keeps at most this many steps, and at most this many bytes of
    // league files in each direction: a league of 100 seasons is about 10 MB.
    static constexpr std::size_t max_steps = 10;
    static constexpr std::size_t max_bytes = 64u << 20;

    // A change was made; before is the state it started from. Drops what
    // could be redone.
    void record(snapshot before);
    // A change was made that cannot be stepped back over.
    void record_without_way_back();

    // The state undo or redo would go to; null when there is none.
    const snapshot* next_undo() const noexcept { return m_undo.empty() ? nullptr : &m_undo.back(); }
    const snapshot* next_redo() const noexcept { return m_redo.empty() ? nullptr : &m_redo.back(); }
    // The state next_undo() (next_redo()) named was taken; now is the state
    // that was left, to go back to the other way.
    void undone(snapshot now);
    void redone(snapshot now);

    // The state now is the one in the league file.
    void mark_saved() noexcept { m_saved = m_position; }
    bool at_saved() const noexcept { return m_saved == m_position; }

private:
    std::vector<snapshot> m_undo;
    std::vector<snapshot> m_redo;
    // Changes made since the start, less those undone; the saved state's,
    // or nullopt once no step leads back to it.
    std::int64_t m_position = 0;
    std::optional<std::int64_t> m_saved = 0;
};
