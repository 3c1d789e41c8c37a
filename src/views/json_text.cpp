/*
 * Builds the quoted JSON string in memory byte by byte, choosing the escape by code point, and the
 * stream form writes it out whole, leaving markup as it is.
 */
#include "views/json_text.h"

#include "views/windows1252.h"

void append_json_text(std::string& out, std::string_view windows1252, json_place place) {
    static constexpr char hex[] = "0123456789ABCDEF";
    out += '"';
    for (const char byte : windows1252) {
        const char32_t code_point = windows1252_code_point(static_cast<unsigned char>(byte));
        const bool markup = code_point == U'<' || code_point == U'>' || code_point == U'&';
        if (code_point == U'"' || code_point == U'\\') {
            // The byte itself can go out, since quote and backslash are ASCII and the same in
            // UTF-8.
            out += '\\';
            out += byte;
        } else if (code_point == U'\n') {
            out += "\\n";
        } else if (code_point == U'\r') {
            out += "\\r";
        } else if (code_point == U'\t') {
            out += "\\t";
        } else if (code_point < 0x20 || (code_point >= 0x7F && code_point <= 0x9F) ||
                   (markup && place == json_place::html_script)) {
            out += "\\u00";
            out += hex[code_point >> 4];
            out += hex[code_point & 0xF];
        } else {
            append_utf8(out, code_point);
        }
    }
    out += '"';
}

void write_json_text(std::ostream& out, std::string_view windows1252) {
    std::string text;
    append_json_text(text, windows1252, json_place::plain);
    out << text;
}
