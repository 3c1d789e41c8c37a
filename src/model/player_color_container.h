#pragma once

#include "model/color.h"
#include "model/color_pixels.h"
#include "model/model_pointers.h"
#include "model/record_pool.h"

#include <cstdint>

// The picture of a team's two colours shown beside a player (see
// color_pixels), with its place in the window's image list.
class player_color_container : public reference_count {
public:
    static constexpr int bitmap_size = color_pixels::size;

    player_color_container(color_value outer, color_value inner) noexcept
        : outer_color(outer), inner_color(inner), bitmap(outer, inner) {}

    // One for each player of a league.
    static void* operator new(std::size_t size) {
        return record_pool<player_color_container>::allocate(size);
    }
    static void operator delete(void* p, std::size_t size) noexcept {
        record_pool<player_color_container>::free(p, size);
    }

    color_value pixel(int x, int y) const {
        return bitmap[static_cast<std::size_t>(y * bitmap_size + x)];
    }

    std::int32_t image_index = -1; // set by the window's image list rebuild
    color_value outer_color;
    color_value inner_color;
    color_pixels bitmap;
};
