#include "views/html_text.h"

#include "views/safe_text.h"
#include "views/windows1252.h"

void append_html_text(std::string& out, std::string_view windows1252) {
    for (char byte : windows1252) {
        switch (byte) {
        case '<':
            out += "&lt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            append_utf8(out, shown_code_point(static_cast<unsigned char>(byte)));
        }
    }
}

std::string html_text(std::string_view windows1252) {
    std::string out;
    out.reserve(windows1252.size());
    append_html_text(out, windows1252);
    return out;
}
