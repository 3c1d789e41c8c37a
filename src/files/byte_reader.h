#pragma once

#include "files/little_endian.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// Reads little-endian fields from a buffer in memory. A read that would pass
// the end of the data fails, leaves its output alone and makes every later
// read fail too, so a record reader may check once at the end or after each
// field, as suits it.
class byte_reader {
public:
    enum class failure { none, end_of_data, bad_text_length };

    explicit byte_reader(std::span<const std::uint8_t> data) noexcept : m_data(data) {}

    // Inline: a large league is millions of these.
    bool read_u8(std::uint8_t& out) noexcept {
        return read(1, out, [](auto p) { return p[0]; });
    }
    bool read_i8(std::int8_t& out) noexcept {
        return read(1, out, [](auto p) { return static_cast<std::int8_t>(p[0]); });
    }
    bool read_i16(std::int16_t& out) noexcept { return read(2, out, load_i16_le); }
    bool read_i32(std::int32_t& out) noexcept { return read(4, out, load_i32_le); }
    bool read_u32(std::uint32_t& out) noexcept { return read(4, out, load_u32_le); }
    bool skip(std::size_t count) noexcept { return take(count) != nullptr; }
    // The next count bytes as they are, without copying them.
    bool read_bytes(std::size_t count, std::span<const std::uint8_t>& out) noexcept {
        return read(count, out, [count](auto p) { return std::span(p, count); });
    }

    // A text as an int32 byte count and that many bytes. A count below 0 or
    // above max_length fails as bad_text_length; field names the text in the
    // reason (it must outlive the reader).
    bool read_text(std::string& out, std::int32_t max_length, const char* field);

    bool failed() const noexcept { return m_failure != failure::none; }
    failure why() const noexcept { return m_failure; }
    // The refused text of a bad_text_length failure.
    const char* bad_text_field() const noexcept { return m_bad_field; }
    std::int32_t bad_text_length() const noexcept { return m_bad_length; }
    std::int32_t bad_text_limit() const noexcept { return m_bad_limit; }

    std::size_t position() const noexcept { return m_position; }
    std::size_t remaining() const noexcept { return m_data.size() - m_position; }

private:
    // The next count bytes, or null (and the reader failed) when they are not
    // all there.
    const std::uint8_t* take(std::size_t count) noexcept {
        if (failed())
            return nullptr;
        if (count > remaining()) {
            m_failure = failure::end_of_data;
            return nullptr;
        }
        const std::uint8_t* p = m_data.data() + m_position;
        m_position += count;
        return p;
    }
    template <class Value, class Load>
    bool read(std::size_t count, Value& out, Load load) noexcept {
        const std::uint8_t* p = take(count);
        if (p != nullptr)
            out = load(p);
        return p != nullptr;
    }

    std::span<const std::uint8_t> m_data;
    std::size_t m_position = 0;
    failure m_failure = failure::none;
    const char* m_bad_field = "";
    std::int32_t m_bad_length = 0;
    std::int32_t m_bad_limit = 0;
};
