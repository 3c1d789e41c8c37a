/*
 * Escapes text for HTML and XML by one of two routes. Windows-1252 input is walked byte by byte,
 * with each byte mapped to a code point and written as UTF-8. UTF-8 input is walked sequence by
 * sequence: utf8_sequence checks and measures the next one, then append_escaped_utf8 replaces,
 * escapes or copies it.
 */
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

namespace {

// The length of the valid UTF-8 sequence at the start of text, 0 if none.
std::size_t utf8_sequence(std::string_view text) noexcept {
    // The cast matters where char is signed: bytes from 0x80 up would be negative and fail the
    // range tests below. The text must not be empty, as byte(0) is read unchecked.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2
                               : lead >= 0xE0 && lead <= 0xEF               ? 3
                               : lead >= 0xF0 && lead <= 0xF4               ? 4
                                                                            : 0;
    // Tested before the loop, so a sequence cut short by the end of the text is never read past
    // it.
    if (length == 0 || length > text.size())
        return 0;
    // Continuation bytes have the top bits 10: 0xA9 >> 6 is 2, 0x41 >> 6 is 1.
    for (std::size_t i = 1; i < length; ++i)
        if (byte(i) >> 6 != 2)
            return 0;
    // No overlong forms, surrogates or code points past U+10FFFF.
    if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) > 0x9F) ||
        (lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) > 0x8F))
        return 0;
    return length;
}

} // namespace

namespace {

void append_escaped_utf8(std::string& out, std::string_view utf8, bool escape_closing) {
    while (!utf8.empty()) {
        const std::size_t length = utf8_sequence(utf8);
        const unsigned char lead = static_cast<unsigned char>(utf8.front());
        // A bad byte costs only itself, so C3 41 gives U+FFFD and then 'A'. Carriage return is
        // replaced too.
        if (length == 0 || (length == 1 && lead < 0x20 && lead != '\t' && lead != '\n') ||
            lead == 0x7F) {
            append_utf8(out, 0xFFFD);
            utf8.remove_prefix(1);
            continue;
        }
        // U+FFFE and U+FFFF are no characters: XML refuses them, a feed
        // holding one is unreadable.
        if (length == 3 && lead == 0xEF && utf8[1] == '\xBF' &&
            static_cast<unsigned char>(utf8[2]) >= 0xBE) {
            append_utf8(out, 0xFFFD);
            utf8.remove_prefix(3);
            continue;
        }
        if (lead == '<')
            out += "&lt;";
        else if (lead == '&')
            out += "&amp;";
        else if (lead == '"')
            out += "&quot;";
        else if (lead == '>' && escape_closing)
            out += "&gt;";
        else
            out.append(utf8.substr(0, length));
        utf8.remove_prefix(length);
    }
}

} // namespace

void append_html_utf8(std::string& out, std::string_view utf8) {
    append_escaped_utf8(out, utf8, false);
}

void append_xml_utf8(std::string& out, std::string_view utf8) {
    append_escaped_utf8(out, utf8, true);
}
