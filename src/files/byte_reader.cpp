#include "files/byte_reader.h"

#include "files/little_endian.h"

const std::uint8_t* byte_reader::take(std::size_t count) noexcept {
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

bool byte_reader::read_u8(std::uint8_t& out) noexcept {
    const std::uint8_t* p = take(1);
    if (p != nullptr)
        out = p[0];
    return p != nullptr;
}

bool byte_reader::read_i8(std::int8_t& out) noexcept {
    const std::uint8_t* p = take(1);
    if (p != nullptr)
        out = static_cast<std::int8_t>(p[0]);
    return p != nullptr;
}

bool byte_reader::read_i16(std::int16_t& out) noexcept {
    const std::uint8_t* p = take(2);
    if (p != nullptr)
        out = load_i16_le(p);
    return p != nullptr;
}

bool byte_reader::read_i32(std::int32_t& out) noexcept {
    const std::uint8_t* p = take(4);
    if (p != nullptr)
        out = load_i32_le(p);
    return p != nullptr;
}

bool byte_reader::read_u32(std::uint32_t& out) noexcept {
    const std::uint8_t* p = take(4);
    if (p != nullptr)
        out = load_u32_le(p);
    return p != nullptr;
}

bool byte_reader::skip(std::size_t count) noexcept {
    return take(count) != nullptr;
}

bool byte_reader::read_text(std::string& out, std::int32_t max_length, const char* field) {
    std::int32_t length = 0;
    if (!read_i32(length))
        return false;
    if (length < 0 || length > max_length) {
        m_failure = failure::bad_text_length;
        m_bad_field = field;
        m_bad_length = length;
        m_bad_limit = max_length;
        return false;
    }
    // The bytes must be there before anything is allocated for them.
    const std::uint8_t* p = take(static_cast<std::size_t>(length));
    if (p == nullptr)
        return false;
    out.assign(p, p + length);
    return true;
}
