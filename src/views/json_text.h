#pragma once

#include <string>
#include <string_view>

// Windows-1252 text as a quoted JSON string in UTF-8. '<', '>' and '&' are
// written as \u escapes too, so the string is safe inside an HTML <script>.
void append_json_text(std::string& out, std::string_view windows1252);
