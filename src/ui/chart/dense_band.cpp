/*
 * Fills a crowded line as a shape by finding, for each pixel column, how high and how low the line
 * reaches. band_of first collects the bare spans of the line and its swept copy, then widens them.
 * dense_band walks the result into one polygon, while dense_band_pixels rounds it to pixel rows
 * and merges equal neighbours into rects. is_dense uses none of this and only compares the point
 * count with the width.
 */
#include "chart/dense_band.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

namespace {

// Starts inside out, so the first height covered sets both ends and an untouched column fails
// covered().
struct column_span {
    double top = std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();
    bool covered() const { return top <= bottom; }
};

double y_at(QPointF a, QPointF b, double x) {
    if (b.x() == a.x())
        return a.y();
    return a.y() + (x - a.x()) * (b.y() - a.y()) / (b.x() - a.x());
}

} // namespace

// Both extremes are searched for because x may run backwards. Between x = 10 and x = 310, 300
// points are just dense and 299 are not.
bool is_dense(const QPolygonF& line) {
    if (line.size() < 3)
        return false;
    const auto [left, right] = std::minmax_element(
        line.begin(), line.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
    return line.size() >= right->x() - left->x();
}

namespace {

// The span of the band in each pixel column, from first_column on.
struct band_columns {
    double first_column = 0;
    std::vector<column_span> spans;
};

band_columns band_of(const QPolygonF& line, double half_width, QPointF sweep) {
    const auto [left, right] = std::minmax_element(
        line.begin(), line.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
    const int reach = static_cast<int>(std::ceil(half_width));
    // Leaves room for the widening, and for the sweep on the side it points to, so that cover
    // stays inside the vector. With x from 10.2 to 19.7, half_width 0.5 and no sweep, the columns
    // are 9 to 20.
    const double first_column = std::floor(left->x() + std::min(0.0, sweep.x())) - reach;
    const auto columns =
        static_cast<std::size_t>(std::floor(right->x() + std::max(0.0, sweep.x())) - first_column) +
        1 + static_cast<std::size_t>(reach);
    std::vector<column_span> spans(columns);
    auto cover = [&](double x, double y) {
        column_span& span = spans[static_cast<std::size_t>(std::floor(x) - first_column)];
        span.top = std::min(span.top, y);
        span.bottom = std::max(span.bottom, y);
    };
    // The piece of a segment in each column it crosses.
    auto cover_segment = [&](QPointF a, QPointF b) {
        if (a.x() > b.x())
            std::swap(a, b);
        for (double column = std::floor(a.x()); column <= std::floor(b.x()); ++column) {
            const double from = std::max(a.x(), column);
            const double to = std::min(b.x(), column + 1);
            cover(from, y_at(a, b, from));
            // The right end of a piece may lie on the next column's edge, so it is filed just
            // short of it. From (10.5, 0) to (12.5, 4), column 10 gets heights 0 to 1, column 11
            // gets 1 to 3 and column 12 gets 3 to 4.
            cover(std::min(to, column + 0.999), y_at(a, b, to));
        }
    };
    const bool swept = !sweep.isNull();
    // A line of one point has no segments, so this alone gives it a span.
    cover(line.front().x(), line.front().y());
    for (qsizetype i = 0; i + 1 < line.size(); ++i) {
        cover_segment(line[i], line[i + 1]);
        // Each face of a ribbon is convex: its edges give its span.
        if (swept)
            cover_segment(line[i] + sweep, line[i + 1] + sweep);
    }
    if (swept)
        for (QPointF p : line)
            cover_segment(p, p + sweep);

    // Widen sideways as a pen would, then up and down.
    std::vector<column_span> wide(columns);
    const auto count = static_cast<std::ptrdiff_t>(columns);
    // Reads spans and writes wide: widening in place would spread each column on into the next.
    for (std::ptrdiff_t c = 0; c < count; ++c)
        for (std::ptrdiff_t n = std::max<std::ptrdiff_t>(0, c - reach);
             n < std::min(count, c + reach + 1); ++n) {
            const column_span& near = spans[static_cast<std::size_t>(n)];
            column_span& span = wide[static_cast<std::size_t>(c)];
            if (near.covered()) {
                span.top = std::min(span.top, near.top - half_width);
                span.bottom = std::max(span.bottom, near.bottom + half_width);
            }
        }

    return {first_column, std::move(wide)};
}

} // namespace

QPolygonF dense_band(const QPolygonF& line, double half_width, QPointF sweep) {
    if (line.isEmpty())
        return {};
    const band_columns band = band_of(line, half_width, sweep);
    const std::vector<column_span>& wide = band.spans;
    const std::size_t columns = wide.size();
    QPolygonF outline;
    outline.reserve(static_cast<qsizetype>(4 * columns));
    // The top edge runs left to right and the bottom edge comes back, so the outline closes
    // without crossing itself.
    for (std::size_t c = 0; c < columns; ++c)
        if (wide[c].covered()) {
            const double x = band.first_column + static_cast<double>(c);
            outline << QPointF(x, wide[c].top) << QPointF(x + 1, wide[c].top);
        }
    for (std::size_t c = columns; c-- > 0;)
        if (wide[c].covered()) {
            const double x = band.first_column + static_cast<double>(c);
            outline << QPointF(x + 1, wide[c].bottom) << QPointF(x, wide[c].bottom);
        }
    return outline;
}

QList<QRect> dense_band_pixels(const QPolygonF& line, double half_width, QPointF sweep) {
    QList<QRect> pixels;
    if (line.isEmpty())
        return pixels;
    const band_columns band = band_of(line, half_width, sweep);
    pixels.reserve(static_cast<qsizetype>(band.spans.size()));
    for (std::size_t c = 0; c < band.spans.size(); ++c) {
        const column_span& span = band.spans[c];
        if (!span.covered())
            continue;
        // The rows whose pixel centres the band holds, as the rasterizer
        // takes them: edges in 64ths of a pixel, a centre on the top edge
        // left out and one on the bottom edge taken.
        const int x = static_cast<int>(band.first_column) + static_cast<int>(c);
        // A span from 10.5 to 12.5 gives top 11 and bottom 13, which fills rows 11 and 12: bottom
        // is one past the last row.
        const auto row = [](double y) {
            return static_cast<int>(std::floor(std::round(y * 64) / 64 + 0.5));
        };
        const int top = row(span.top);
        const int bottom = row(span.bottom);
        if (bottom <= top)
            continue;
        // QRect counts right() and bottom() as inside the rect, hence both subtractions of 1.
        if (!pixels.isEmpty() && pixels.back().right() == x - 1 && pixels.back().top() == top &&
            pixels.back().bottom() == bottom - 1)
            pixels.back().setRight(x);
        else
            pixels.append(QRect(x, top, 1, bottom - top));
    }
    return pixels;
}
