#pragma once

#include <string_view>

// Compares two texts byte by byte with only the letters a-z folded to A-Z
// (no locale, bytes above 0x7F as they are); a text that is the start of the
// other comes first. Negative, zero or positive like strcmp.
int compare_folded(std::string_view a, std::string_view b) noexcept;
