#pragma once

#include <ostream>
#include <string>
#include <string_view>

// Windows-1252 text as a quoted JSON string in UTF-8: quotes, backslashes
// and control characters escaped (line breaks and tabs by their short
// forms). Inside an HTML <script> '<', '>' and '&' are written as \u escapes
// too, so no name can end the script.
enum class json_place { plain, html_script };
void append_json_text(std::string& out, std::string_view windows1252,
                      json_place place = json_place::html_script);

// The same, plain, to a stream.
void write_json_text(std::ostream& out, std::string_view windows1252);
