#pragma once

#include <string>
#include <string_view>
#include <vector>

// Names compared as a person counts: runs of digits by their number
// (week_2 before week_10, leading zeros aside), the rest letter by letter
// with case not counting.
bool natural_less(std::string_view a, std::string_view b);

// Paths in the natural order of their file names, keeping the given order
// among names that compare equal.
void sort_by_natural_file_name(std::vector<std::string>& paths);
