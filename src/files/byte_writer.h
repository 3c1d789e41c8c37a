#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

// Appends little-endian fields to a growing buffer in memory, or with a
// sink, to a buffer that is handed on whenever its owner says.
class byte_writer {
public:
    using sink = std::function<bool(std::span<const std::uint8_t>)>;

    byte_writer() = default;
    explicit byte_writer(sink to) : m_sink(std::move(to)) {}

    void write_u8(std::uint8_t value);
    void write_i8(std::int8_t value) { write_u8(static_cast<std::uint8_t>(value)); }
    void write_i16(std::int16_t value);
    void write_i32(std::int32_t value);
    void write_u32(std::uint32_t value);
    void write_zeros(std::size_t count) { m_bytes.insert(m_bytes.end(), count, 0); }
    void write_bytes(std::span<const std::uint8_t> bytes) {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
    }
    // An int32 byte count and the bytes; false (nothing written) for a text
    // too long for its count.
    bool write_text(std::string_view text);

    void reserve(std::size_t size) { m_bytes.reserve(size); }
    // With a sink: hands on the buffer once it holds at least at_least bytes,
    // and empties it. False once the sink has refused.
    bool pass_on(std::size_t at_least = 0);
    const std::vector<std::uint8_t>& bytes() const noexcept { return m_bytes; }
    std::vector<std::uint8_t> take() noexcept { return std::move(m_bytes); }

private:
    std::vector<std::uint8_t> m_bytes;
    sink m_sink;
    bool m_refused = false;
};
