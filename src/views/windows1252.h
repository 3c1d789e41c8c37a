#pragma once

#include <string>
#include <string_view>

// The Unicode code point of one Windows-1252 byte. The five bytes the code
// page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep their own value,
// so every byte maps to exactly one code point and back.
char32_t windows1252_code_point(unsigned char byte) noexcept;

// Windows-1252 text as UTF-8.
std::string windows1252_to_utf8(std::string_view text);

// Appends one code point as UTF-8.
void append_utf8(std::string& out, char32_t code_point);
