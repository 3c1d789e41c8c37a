/*
 * Converts Windows-1252 text to UTF-8 in two steps: each byte becomes a code point, by table or
 * unchanged, and that code point is appended as one to four bytes. The encoder stands apart from
 * the code page, so it also serves code points from elsewhere.
 */
#include "views/windows1252.h"

#include <array>

char32_t windows1252_code_point(unsigned char byte) noexcept {
    // 0x80..0x9F is where the code page differs from Latin-1.
    static constexpr std::array<char32_t, 32> high_controls = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    if (byte >= 0x80 && byte <= 0x9F)
        return high_controls[byte - 0x80U];
    return byte;
}

void append_utf8(std::string& out, char32_t code_point) {
    if (code_point < 0x80) {
        out += static_cast<char>(code_point);
    } else if (code_point < 0x800) {
        out += static_cast<char>(0xC0 | (code_point >> 6));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    } else if (code_point < 0x10000) {
        // The first byte carries the length mark and the top bits, each later one six more bits:
        // 0x20AC, from byte 0x80, gives E2 82 AC.
        out += static_cast<char>(0xE0 | (code_point >> 12));
        out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    } else {
        // Text from this code page never gets here: its highest code point is 0x2122.
        out += static_cast<char>(0xF0 | (code_point >> 18));
        out += static_cast<char>(0x80 | ((code_point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code_point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code_point & 0x3F));
    }
}

std::string windows1252_to_utf8(std::string_view text) {
    std::string out;
    // This is the least the result can need; ASCII text fits exactly, and other characters make
    // the string grow.
    out.reserve(text.size());
    for (char c : text)
        append_utf8(out, windows1252_code_point(static_cast<unsigned char>(c)));
    return out;
}
