#include "model/player_color_container.h"

namespace {

constexpr color_value black = 0;

// A pixel belongs to the ellipse bounded by (left, top)-(right, bottom) when
// its centre lies inside or on it. Worked in doubled coordinates so the test
// is exact in integers.
bool inside(int x, int y, int left, int top, int right, int bottom) {
    if (x < 0 || y < 0 || x >= player_color_container::bitmap_size ||
        y >= player_color_container::bitmap_size)
        return false;
    const long long width = right - left, height = bottom - top;
    const long long dx = 2 * x + 1 - (left + right), dy = 2 * y + 1 - (top + bottom);
    return dx * dx * height * height + dy * dy * width * width <= width * width * height * height;
}

// Paints the disc in fill with a one-pixel black outline: an inside pixel
// with a 4-neighbour outside is outline.
void draw_disc(player_color_container::picture& bitmap, color_value fill, int left, int top,
               int right, int bottom) {
    constexpr int size = player_color_container::bitmap_size;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            if (!inside(x, y, left, top, right, bottom))
                continue;
            const bool edge = !inside(x - 1, y, left, top, right, bottom) ||
                              !inside(x + 1, y, left, top, right, bottom) ||
                              !inside(x, y - 1, left, top, right, bottom) ||
                              !inside(x, y + 1, left, top, right, bottom);
            bitmap[static_cast<std::size_t>(y * size + x)] = edge ? black : fill;
        }
}

} // namespace

player_color_container::player_color_container(color_value outer, color_value inner)
    : outer_color(outer), inner_color(inner) {
    bitmap.fill(black);
    draw_disc(bitmap, outer_color, 0, 0, bitmap_size, bitmap_size);
    draw_disc(bitmap, inner_color, 6, 6, 26, 26);
}
