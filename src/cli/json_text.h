#pragma once

#include <ostream>
#include <string_view>

// A Windows-1252 text as a JSON string in UTF-8: quoted, with quotes,
// backslashes and control characters escaped.
void write_json_string(std::ostream& out, std::string_view windows1252);
