#pragma once

#include <string>

// A path or file name as the programs show it: control characters escaped
// (\n, \t, \xHH), so a file name cannot move the cursor, clear the screen or
// forge a line.
std::string shown_path(const std::string& path);
