/*
 * Manages the buffer behind the inline writers: m_bytes.size() is the room made, m_used the part
 * written. Fields collect there until pass_on hands them to a sink and starts again from the
 * front, or take moves them out.
 */
#include "files/byte_writer.h"

#include "files/background_sink.h"

#include <algorithm>
#include <limits>

bool byte_writer::write_text(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        return false;
    write_i32(static_cast<std::int32_t>(text.size()));
    write_bytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    return true;
}

void byte_writer::reserve(std::size_t size) {
    if (size > m_bytes.size())
        m_bytes.resize(size);
}

// With 200 of 256 bytes used, a count of 300 needs 500 and gets 512.
void byte_writer::grow(std::size_t count) {
    // Doubling, as a vector grows: appending stays linear.
    m_bytes.resize(std::max({m_used + count, 2 * m_bytes.size(), std::size_t{256}}));
}

bool byte_writer::pass_on(std::size_t at_least) {
    if (m_refused)
        return false;
    // Without a sink this is still a success: the bytes stay for take.
    if ((!m_sink && m_background == nullptr) || m_used == 0 || m_used < at_least)
        return true;
    if (m_background != nullptr) {
        const std::size_t room_made = m_bytes.size();
        m_refused = !m_background->hand_on(m_bytes, m_used);
        // The buffer given back is filled next: as much room, made once.
        reserve(room_made);
    } else {
        m_refused = !m_sink(bytes());
    }
    // Emptied even on a refusal, which m_refused keeps for later calls.
    m_used = 0;
    return !m_refused;
}

std::vector<std::uint8_t> byte_writer::take() noexcept {
    // Cuts off the spare room, so the vector's size is the bytes written.
    m_bytes.resize(m_used);
    m_used = 0;
    return std::move(m_bytes);
}
