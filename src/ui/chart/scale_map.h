#pragma once

// Maps a value interval linearly onto a pixel interval (either may run
// backwards). An empty value interval maps everything to the middle.
class scale_map {
public:
    constexpr scale_map() = default;
    constexpr scale_map(double value1, double value2, double pixel1, double pixel2)
        : m_value1(value1), m_value2(value2), m_pixel1(pixel1), m_pixel2(pixel2) {}

    constexpr double transform(double value) const {
        if (m_value2 == m_value1)
            return (m_pixel1 + m_pixel2) / 2;
        return m_pixel1 + (value - m_value1) * (m_pixel2 - m_pixel1) / (m_value2 - m_value1);
    }
    constexpr double invert(double pixel) const {
        if (m_pixel2 == m_pixel1)
            return m_value1;
        return m_value1 + (pixel - m_pixel1) * (m_value2 - m_value1) / (m_pixel2 - m_pixel1);
    }

    constexpr double value1() const { return m_value1; }
    constexpr double value2() const { return m_value2; }
    constexpr double pixel1() const { return m_pixel1; }
    constexpr double pixel2() const { return m_pixel2; }

private:
    double m_value1 = 0;
    double m_value2 = 1;
    double m_pixel1 = 0;
    double m_pixel2 = 1;
};
