#include "views/json_text.h"

#include "views/windows1252.h"

void append_json_text(std::string& out, std::string_view windows1252) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    for (const char byte : windows1252) {
        const char32_t code_point = windows1252_code_point(static_cast<unsigned char>(byte));
        if (code_point == U'"' || code_point == U'\\') {
            out += '\\';
            out += byte;
        } else if (code_point < 0x20 || code_point == U'<' || code_point == U'>' ||
                   code_point == U'&' || (code_point >= 0x7F && code_point <= 0x9F)) {
            out += "\\u00";
            out += hex[code_point >> 4];
            out += hex[code_point & 0xF];
        } else {
            append_utf8(out, code_point);
        }
    }
    out += '"';
}
