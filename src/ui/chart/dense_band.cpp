#include "ui/chart/dense_band.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace {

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

bool is_dense(const QPolygonF& line) {
    if (line.size() < 3)
        return false;
    const auto [left, right] = std::minmax_element(
        line.begin(), line.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
    return line.size() >= right->x() - left->x();
}

QPolygonF dense_band(const QPolygonF& line, double half_width, QPointF sweep) {
    if (line.isEmpty())
        return {};
    const auto [left, right] = std::minmax_element(
        line.begin(), line.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });
    const int reach = static_cast<int>(std::ceil(half_width));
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
            cover(std::min(to, column + 0.999), y_at(a, b, to));
        }
    };
    const bool swept = !sweep.isNull();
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

    QPolygonF band;
    band.reserve(static_cast<qsizetype>(4 * columns));
    for (std::size_t c = 0; c < columns; ++c)
        if (wide[c].covered()) {
            const double x = first_column + static_cast<double>(c);
            band << QPointF(x, wide[c].top) << QPointF(x + 1, wide[c].top);
        }
    for (std::size_t c = columns; c-- > 0;)
        if (wide[c].covered()) {
            const double x = first_column + static_cast<double>(c);
            band << QPointF(x + 1, wide[c].bottom) << QPointF(x, wide[c].bottom);
        }
    return band;
}
