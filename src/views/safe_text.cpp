/*
 * Turns Windows-1252 bytes into UTF-8 for a terminal, a message, markdown or a forum post. Three
 * of the four forms share one loop, which settles control characters and line breaks itself and
 * hands the other characters to a small writer that escapes what its form reads as markup. The
 * message form has its own loop because it spells control characters out instead of replacing
 * them. Markdown takes a second pass over the converted text, since a bare address shows only
 * across several characters.
 */
#include "views/safe_text.h"

#include "views/windows1252.h"

namespace {

constexpr char32_t replacement_character = 0xFFFD;

// Calls write(out, code_point) for each character that is not a control
// character; control characters become U+FFFD, line breaks spaces where asked.
template <typename Write>
std::string convert(std::string_view windows1252, bool breaks_as_spaces, Write write) {
    std::string out;
    out.reserve(windows1252.size());
    for (const char byte : windows1252) {
        const char32_t code_point = shown_code_point(static_cast<unsigned char>(byte));
        // Line breaks are control characters too, so they are tested first or they would become
        // U+FFFD. A "\r\n" gives two spaces, one per byte.
        if (breaks_as_spaces && (byte == '\n' || byte == '\r'))
            out += ' ';
        else if (code_point == replacement_character)
            append_utf8(out, code_point);
        else
            write(out, code_point);
    }
    return out;
}

// Renderers make a link of a bare "www.", "http://" (any "SCHEME://") or an
// e-mail address, even inside a word: a backslash before the '.', the ':' or
// the '@' keeps such a name text.
std::string without_autolinks(const std::string& markdown) {
    const auto is_w = [](char c) { return c == 'w' || c == 'W'; };
    std::string out;
    out.reserve(markdown.size());
    for (std::size_t i = 0; i < markdown.size(); ++i) {
        const char c = markdown[i];
        const bool after_www = c == '.' && i >= 3 && is_w(markdown[i - 3]) &&
                               is_w(markdown[i - 2]) && is_w(markdown[i - 1]);
        // A ':' at the very end is fine: compare may start at size() and then finds an empty
        // piece, which is not "//".
        if (after_www || c == '@' || (c == ':' && markdown.compare(i + 1, 2, "//") == 0))
            out += '\\';
        out += c;
    }
    return out;
}

} // namespace

char32_t shown_code_point(unsigned char windows1252_byte) noexcept {
    const char32_t code_point = windows1252_code_point(windows1252_byte);
    // The test is on the code point, not the byte: byte 0x80 is the euro sign, U+20AC, and stays,
    // though 0x80 itself lies in the control range.
    const bool control = code_point < 0x20 || (code_point >= 0x7F && code_point <= 0x9F);
    return control ? replacement_character : code_point;
}

std::string terminal_text(std::string_view windows1252) {
    return convert(windows1252, false, append_utf8);
}

std::string message_text(std::string_view windows1252) {
    std::string out;
    out.reserve(windows1252.size());
    for (const char byte : windows1252) {
        const auto code = static_cast<unsigned char>(byte);
        if (shown_code_point(code) != replacement_character) {
            append_utf8(out, windows1252_code_point(code));
        } else if (byte == '\n') {
            out += "\\n";
        } else if (byte == '\t') {
            out += "\\t";
        } else {
            constexpr char digits[] = "0123456789ABCDEF";
            out += "\\x";
            // High half first, so byte 0x1B becomes \x1B. code is unsigned, which keeps both
            // indexes within 0 to 15 for bytes from 0x80 up.
            out += digits[code >> 4];
            out += digits[code & 0xF];
        }
    }
    return out;
}

std::string markdown_text(std::string_view windows1252) {
    return without_autolinks(convert(windows1252, true, [](std::string& out, char32_t code_point) {
        switch (code_point) {
        case '<':
            out += "&lt;";
            return;
        case '>':
            out += "&gt;";
            return;
        case '&':
            out += "&amp;";
            return;
        case '\\':
        case '`':
        case '*':
        case '_':
        case '[':
        case ']':
        case '!':
        case '~':
        case '|':
            // The backslash goes out here and the character follows after the switch; the entity
            // cases return instead, as the entity replaces the character.
            out += '\\';
            break;
        default:
            break;
        }
        append_utf8(out, code_point);
    }));
}

std::string bbcode_text(std::string_view windows1252) {
    return convert(windows1252, true, [](std::string& out, char32_t code_point) {
        if (code_point == '[')
            code_point = 0xFF3B;
        else if (code_point == ']')
            code_point = 0xFF3D;
        append_utf8(out, code_point);
    });
}
