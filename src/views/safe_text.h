#pragma once

#include <string>
#include <string_view>

// Windows-1252 texts (names, coaches, captions) made safe for the forms they
// are shared in, all as UTF-8. Every form writes a control character (which
// could move a terminal's cursor, ring its bell or start an escape sequence)
// the way the plain text form does: as U+FFFD, one sign per byte.

// The character one byte is shown as in every form: its code point, or
// U+FFFD for a control character.
char32_t shown_code_point(unsigned char windows1252_byte) noexcept;

// For the terminal: control characters as U+FFFD, the rest as it is. Every
// byte stays one character, so a cell's width on screen is its byte count.
std::string terminal_text(std::string_view windows1252);

// For a message that names it: control characters escaped as a shown file
// name's are (\n, \t, \xHH of the byte), so a name cannot move a terminal's
// cursor or forge a line; the rest as it is.
std::string message_text(std::string_view windows1252);

// For a markdown cell: HTML's '<', '>' and '&' as entities; the characters
// that open inline markup (\ ` * _ [ ] ! ~ |) behind a backslash, so no
// renderer sees a tag, a link, emphasis or a cell's end in a name (nor a
// bare "www.", "http://" or e-mail address it would make a link of); line
// breaks as spaces, so a name never breaks the table.
std::string markdown_text(std::string_view windows1252);

// For a forum post: '[' and ']' as their full-width twins (U+FF3B, U+FF3D),
// which no forum reads as a tag's bracket; line breaks as spaces.
std::string bbcode_text(std::string_view windows1252);
