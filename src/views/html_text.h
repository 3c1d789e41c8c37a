#pragma once

#include <string>
#include <string_view>

// Windows-1252 text as UTF-8 for HTML and SVG, with '<', '&' and '"'
// escaped, so it is safe both between tags and inside a quoted attribute;
// control characters as U+FFFD, as every form writes them (safe_text.h).
void append_html_text(std::string& out, std::string_view windows1252);
std::string html_text(std::string_view windows1252);

// UTF-8 text (such as a name given on the command line) for HTML and XML,
// escaped as above; control characters, U+FFFE, U+FFFF and bytes that are no
// UTF-8 become U+FFFD, so no text can break the page or the feed.
void append_html_utf8(std::string& out, std::string_view utf8);

// The same with '>' escaped too, for XML text (such as markup carried as the
// text of a feed), where "]]>" may not stand.
void append_xml_utf8(std::string& out, std::string_view utf8);
