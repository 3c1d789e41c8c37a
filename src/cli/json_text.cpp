/*
 * Writes text as a quoted JSON string, turning each byte into its code point and then into an
 * escape or UTF-8.
 */
#include "cli/json_text.h"

#include "views/windows1252.h"

#include <cstdio>

void write_json_string(std::ostream& out, std::string_view bytes) {
    out << '"';
    for (char byte : bytes) {
        const char32_t code_point = windows1252_code_point(static_cast<unsigned char>(byte));
        switch (code_point) {
        case U'"':
            out << "\\\"";
            break;
        case U'\\':
            out << "\\\\";
            break;
        case U'\n':
            out << "\\n";
            break;
        case U'\r':
            out << "\\r";
            break;
        case U'\t':
            out << "\\t";
            break;
        default:
            if (code_point < 0x20 || (code_point >= 0x7F && code_point <= 0x9F)) {
                // An escape takes six characters and the closing null, which fits in eight.
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04X",
                              static_cast<unsigned>(code_point));
                out << escaped;
            } else {
                std::string utf8;
                append_utf8(utf8, code_point);
                out << utf8;
            }
        }
    }
    out << '"';
}
