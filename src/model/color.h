#pragma once

#include <cstdint>

// Colour values are 0x00BBGGRR: red in the low byte, blue in the third.
using color_value = std::uint32_t;

constexpr color_value make_color(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return color_value(red) | color_value(green) << 8 | color_value(blue) << 16;
}
constexpr std::uint8_t color_red(color_value c) {
    return c & 0xFF;
}
constexpr std::uint8_t color_green(color_value c) {
    return (c >> 8) & 0xFF;
}
constexpr std::uint8_t color_blue(color_value c) {
    return (c >> 16) & 0xFF;
}

// The game's colour code as a colour value; codes without a colour of their
// own come back unchanged, widened with their sign (-1 gives 0xFFFFFFFF).
color_value color_from_code(std::int8_t code) noexcept;
