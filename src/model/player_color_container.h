#pragma once

#include "model/color.h"
#include "model/model_pointers.h"

#include <array>
#include <cstdint>

// The 32 x 32 picture of a team's two colours shown beside a player: a disc
// of the outer colour with a smaller disc of the inner colour, each with a
// one-pixel black outline, on black.
class player_color_container : public reference_count {
public:
    static constexpr int bitmap_size = 32;
    using picture = std::array<color_value, bitmap_size * bitmap_size>; // row-major

    player_color_container(color_value outer, color_value inner);

    color_value pixel(int x, int y) const { return bitmap[y * bitmap_size + x]; }

    std::int32_t image_index = -1; // set by the window's image list rebuild
    color_value outer_color;
    color_value inner_color;
    picture bitmap;
};
