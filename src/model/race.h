#pragma once

#include <string_view>

constexpr int race_count = 8;

// Name of a race index; "unknown" for any index outside 0..7, so no caller
// can read past the table.
std::string_view race_name(int race) noexcept;
