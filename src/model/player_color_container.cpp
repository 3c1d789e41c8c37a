#include "model/player_color_container.h"

#include <cstddef>

namespace {

constexpr int size = player_color_container::bitmap_size;
constexpr color_value black = 0;

// A pixel belongs to the ellipse bounded by (left, top)-(right, bottom) when
// its centre lies inside or on it. Worked in doubled coordinates so the test
// is exact in integers.
constexpr bool inside(int x, int y, int left, int top, int right, int bottom) {
    if (x < 0 || y < 0 || x >= size || y >= size)
        return false;
    const long long width = right - left, height = bottom - top;
    const long long dx = 2 * x + 1 - (left + right), dy = 2 * y + 1 - (top + bottom);
    return dx * dx * height * height + dy * dy * width * width <= width * width * height * height;
}

enum paint : unsigned char { paint_black, paint_outer, paint_inner };
using layout = std::array<paint, size * size>;

// Draws a disc into the layout with a one-pixel black outline: an inside
// pixel with a 4-neighbour outside is outline.
constexpr void draw_disc(layout& pixels, paint fill, int left, int top, int right, int bottom) {
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            if (!inside(x, y, left, top, right, bottom))
                continue;
            const bool edge = !inside(x - 1, y, left, top, right, bottom) ||
                              !inside(x + 1, y, left, top, right, bottom) ||
                              !inside(x, y - 1, left, top, right, bottom) ||
                              !inside(x, y + 1, left, top, right, bottom);
            pixels[static_cast<std::size_t>(y * size + x)] = edge ? paint_black : fill;
        }
}

// Every picture has the same shape, only its two colours differ: black fill,
// the outer disc over (0,0)-(32,32), the inner one over (6,6)-(26,26).
constexpr layout make_layout() {
    layout pixels{};
    draw_disc(pixels, paint_outer, 0, 0, size, size);
    draw_disc(pixels, paint_inner, 6, 6, 26, 26);
    return pixels;
}

constexpr layout picture_layout = make_layout();

} // namespace

player_color_container::player_color_container(color_value outer, color_value inner)
    : outer_color(outer), inner_color(inner) {
    const color_value colors[] = {black, outer_color, inner_color};
    for (std::size_t i = 0; i < bitmap.size(); ++i)
        bitmap[i] = colors[picture_layout[i]];
}
