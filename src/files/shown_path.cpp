/*
 * Copies a path byte by byte, turning control bytes into visible escapes; a file name holding the
 * byte 0x1B shows "\x1B".
 */
#include "files/shown_path.h"

#include <cstdio>

std::string shown_path(const std::string& path) {
    std::string shown;
    for (const char c : path) {
        // Through unsigned char, since a signed char would make bytes from 0x80 up negative and so
        // count them as below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n')
            shown += "\\n";
        else if (c == '\t')
            shown += "\\t";
        else if (byte < 0x20 || byte == 0x7F) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        } else
            shown += c;
    }
    return shown;
}
