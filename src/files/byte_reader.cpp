/*
 * Reads a text behind its byte count, checking the count against the limit before taking bytes;
 * out changes only once the whole text is there.
 */
#include "files/byte_reader.h"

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
    // take() has already recorded end_of_data.
    if (p == nullptr)
        return false;
    out.assign(p, p + length);
    return true;
}
