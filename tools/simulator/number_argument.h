#pragma once

#include <charconv>
#include <string_view>

// A whole command-line number within [low, high]; false for anything else.
inline bool parse_number(std::string_view text, long long low, long long high, long long& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() && number >= low &&
           number <= high;
}
