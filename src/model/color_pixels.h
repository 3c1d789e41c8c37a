#pragma once

#include "model/color.h"

#include <array>
#include <cstddef>
#include <memory>

// The 32 x 32 picture of a team's two colours: a disc of the outer colour
// with a smaller disc of the inner colour, each with a one-pixel black
// outline, on black (row-major pixels).
//
// Leagues hold tens of thousands of players in a few dozen colour pairs, so
// the pixels are drawn when first looked at and shared by every picture of
// the same two colours; a picture written to gets pixels of its own first.
class color_pixels {
public:
    static constexpr int size = 32;
    using pixels = std::array<color_value, size * size>;

    color_pixels(color_value outer, color_value inner) noexcept : m_outer(outer), m_inner(inner) {}
    // A copy of a picture that was written to gets its own pixels too.
    color_pixels(const color_pixels& other);
    color_pixels& operator=(const color_pixels& other);

    color_value operator[](std::size_t i) const { return drawn()[i]; }
    color_value& operator[](std::size_t i) { return own()[i]; }
    const color_value* data() const { return drawn().data(); }
    static constexpr std::size_t count() noexcept { return size * size; }

    // Equal when every pixel is.
    friend bool operator==(const color_pixels& a, const color_pixels& b);

private:
    const pixels& drawn() const;
    pixels& own();

    color_value m_outer;
    color_value m_inner;
    mutable std::shared_ptr<const pixels> m_pixels; // null until first looked at
    bool m_own = false;                             // m_pixels is this picture's alone
};
