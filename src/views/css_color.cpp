/*
 * Turns each channel into two lower-case hex digits, high half first: 230 becomes "e6".
 */
#include "views/css_color.h"

std::string css_color(color_value color) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text = "#";
    for (const std::uint8_t part : {color_red(color), color_green(color), color_blue(color)}) {
        text += digits[part >> 4];
        text += digits[part & 0xF];
    }
    return text;
}
