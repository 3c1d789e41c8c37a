/*
 * Collects encoded fields in one vector, which pass_on() empties into the sink if there is one.
 * Signed 32-bit values and text counts go through write_u32(), so they share one encoding. A
 * refusal by the sink is remembered and fails each later pass_on().
 */
#include "files/byte_writer.h"

#include "files/little_endian.h"

#include <limits>

void byte_writer::write_u8(std::uint8_t value) {
    m_bytes.push_back(value);
}

void byte_writer::write_i16(std::int16_t value) {
    std::uint8_t bytes[2];
    store_i16_le(bytes, value);
    m_bytes.insert(m_bytes.end(), bytes, bytes + 2);
}

void byte_writer::write_i32(std::int32_t value) {
    write_u32(static_cast<std::uint32_t>(value));
}

void byte_writer::write_u32(std::uint32_t value) {
    std::uint8_t bytes[4];
    store_u32_le(bytes, value);
    m_bytes.insert(m_bytes.end(), bytes, bytes + 4);
}

bool byte_writer::write_text(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        return false;
    write_i32(static_cast<std::int32_t>(text.size()));
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
    return true;
}

bool byte_writer::pass_on(std::size_t at_least) {
    if (m_refused)
        return false;
    // Too few bytes is no failure: they stay buffered for a later call.
    if (!m_sink || m_bytes.empty() || m_bytes.size() < at_least)
        return true;
    m_refused = !m_sink(m_bytes);
    m_bytes.clear();
    return !m_refused;
}
