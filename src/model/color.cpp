/*
 * Maps a colour code to a 0x00BBGGRR value through a fixed switch, with no state and no failure
 * result. Code 1, for example, gives 254 | 140 << 8 | 14 << 16, which is 0x000E8CFE.
 */
#include "model/color.h"

color_value color_from_code(std::int8_t code) noexcept {
    switch (code) {
    case 0:
        return make_color(255, 0, 0);
    case 1:
        return make_color(254, 140, 14);
    case 2:
        return make_color(216, 185, 61);
    case 3:
        return make_color(255, 255, 0);
    case 5:
        return make_color(0, 255, 0);
    case 7:
        return make_color(0, 255, 255);
    case 9:
        return make_color(0, 0, 128);
    case 11:
        return make_color(128, 0, 128);
    case 12:
        return make_color(242, 176, 244);
    case 13:
        return make_color(0, 128, 0);
    case 14:
        return make_color(255, 0, 255);
    case 17:
        return make_color(159, 68, 45);
    case 18:
        return make_color(0, 0, 255);
    case 19:
        return make_color(0, 0, 0);
    case 21:
        return make_color(255, 255, 255);
    case 26:
        return make_color(240, 219, 179);
    case 28:
        return make_color(183, 135, 115);
    case 29:
        return make_color(102, 68, 53);
    // Code 4 gives 0x00000004, the same value as make_color(4, 0, 0), so a caller cannot tell it
    // from a real colour; negative codes set the top byte, which make_color leaves at zero.
    default:
        // No colour of its own: the code itself, sign-extended.
        return static_cast<color_value>(static_cast<std::int32_t>(code));
    }
}
