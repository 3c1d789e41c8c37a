#pragma once

#include "files/little_endian.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

class background_sink;

// Appends little-endian fields to a growing buffer in memory, or with a
// sink, to a buffer that is handed on whenever its owner says.
class byte_writer {
public:
    using sink = std::function<bool(std::span<const std::uint8_t>)>;

    byte_writer() = default;
    explicit byte_writer(sink to) : m_sink(std::move(to)) {}
    // Handing on gives the buffer to a sink on another thread and goes on
    // filling a second one meanwhile.
    explicit byte_writer(background_sink& to) : m_background(&to) {}

    // A league is written a field at a time, millions of them: each is
    // stored straight into room made beforehand, not appended as a range.
    void write_u8(std::uint8_t value) { *room(1) = value; }
    void write_i8(std::int8_t value) { write_u8(static_cast<std::uint8_t>(value)); }
    void write_i16(std::int16_t value) { store_i16_le(room(2), value); }
    void write_i32(std::int32_t value) { store_i32_le(room(4), value); }
    void write_u32(std::uint32_t value) { store_u32_le(room(4), value); }
    void write_zeros(std::size_t count) { std::memset(room(count), 0, count); }
    void write_bytes(std::span<const std::uint8_t> bytes) {
        if (!bytes.empty())
            std::memcpy(room(bytes.size()), bytes.data(), bytes.size());
    }
    // An int32 byte count and the bytes; false (nothing written) for a text
    // too long for its count.
    bool write_text(std::string_view text);

    // Room for size bytes in all, made at once.
    void reserve(std::size_t size);
    // With a sink: hands on the buffer once it holds at least at_least bytes,
    // and empties it. False once the sink has refused.
    bool pass_on(std::size_t at_least = 0);
    std::span<const std::uint8_t> bytes() const noexcept { return {m_bytes.data(), m_used}; }
    std::vector<std::uint8_t> take() noexcept;

private:
    std::uint8_t* room(std::size_t count) {
        if (m_bytes.size() - m_used < count)
            grow(count);
        std::uint8_t* at = m_bytes.data() + m_used;
        m_used += count;
        return at;
    }
    void grow(std::size_t count);

    // Made as large as the room wanted so far; the bytes written are the
    // first m_used of them.
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_used = 0;
    sink m_sink;
    background_sink* m_background = nullptr;
    bool m_refused = false;
};
