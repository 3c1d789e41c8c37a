#include "model/color_pixels.h"

#include <map>
#include <mutex>
#include <utility>

namespace {

constexpr int size = color_pixels::size;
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

std::shared_ptr<color_pixels::pixels> draw(color_value outer, color_value inner) {
    auto pixels = std::make_shared<color_pixels::pixels>();
    const color_value colors[] = {black, outer, inner};
    for (std::size_t i = 0; i < pixels->size(); ++i)
        (*pixels)[i] = colors[picture_layout[i]];
    return pixels;
}

// The pixels drawn so far, by colour pair; held weakly, so a pair no picture
// uses any more costs only its entry.
std::shared_ptr<const color_pixels::pixels> shared_pixels(color_value outer, color_value inner) {
    static std::mutex guard;
    static std::map<std::pair<color_value, color_value>, std::weak_ptr<const color_pixels::pixels>>
        drawn;
    const std::lock_guard lock(guard);
    std::weak_ptr<const color_pixels::pixels>& entry = drawn[{outer, inner}];
    std::shared_ptr<const color_pixels::pixels> pixels = entry.lock();
    if (!pixels) {
        pixels = draw(outer, inner);
        entry = pixels;
    }
    return pixels;
}

} // namespace

color_pixels::color_pixels(const color_pixels& other)
    : m_outer(other.m_outer), m_inner(other.m_inner), m_pixels(other.m_pixels), m_own(other.m_own) {
    if (m_own)
        m_pixels = std::make_shared<const pixels>(*other.m_pixels);
}

color_pixels& color_pixels::operator=(const color_pixels& other) {
    if (this != &other) {
        const color_pixels copy(other);
        m_outer = copy.m_outer;
        m_inner = copy.m_inner;
        m_pixels = copy.m_pixels;
        m_own = copy.m_own;
    }
    return *this;
}

const color_pixels::pixels& color_pixels::drawn() const {
    if (!m_pixels)
        m_pixels = shared_pixels(m_outer, m_inner);
    return *m_pixels;
}

color_pixels::pixels& color_pixels::own() {
    if (!m_own) {
        m_pixels = std::make_shared<const pixels>(drawn());
        m_own = true;
    }
    // Made by this picture alone, above, from a non-const array.
    return const_cast<pixels&>(*m_pixels);
}

bool operator==(const color_pixels& a, const color_pixels& b) {
    const color_pixels::pixels& left = a.drawn();
    const color_pixels::pixels& right = b.drawn();
    return &left == &right || left == right;
}
