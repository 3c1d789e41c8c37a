/*
 * Thins a line in one pass over its inner points, cutting them into runs that stay in one pixel
 * column. A line that comes back to a column later starts a new run there, so its path is kept.
 */
#include "chart/polyline_thinning.h"

#include <algorithm>
#include <cmath>

QPolygonF thin_polyline(const QPolygonF& line) {
    const qsizetype n = line.size();
    if (n <= 3)
        return line;
    QPolygonF thinned;
    thinned.reserve(n);
    auto keep = [&](qsizetype i) {
        if (thinned.isEmpty() || thinned.back() != line[i] || i == n - 1)
            thinned << line[i];
    };
    keep(0);
    qsizetype start = 1;
    while (start < n - 1) {
        const double column = std::floor(line[start].x());
        qsizetype end = start + 1;
        while (end < n - 1 && std::floor(line[end].x()) == column)
            ++end;
        if (end - start <= 2) {
            for (qsizetype i = start; i < end; ++i)
                keep(i);
        } else {
            qsizetype lowest = start;
            qsizetype highest = start;
            for (qsizetype i = start + 1; i < end; ++i) {
                if (line[i].y() < line[lowest].y())
                    lowest = i;
                if (line[i].y() > line[highest].y())
                    highest = i;
            }
            // Index order keeps the path's direction: heights 5, 9, 2, 7 leave 9, then 2. When all
            // heights are equal, both calls name one point and keep drops the second.
            keep(std::min(lowest, highest));
            keep(std::max(lowest, highest));
        }
        start = end;
    }
    thinned << line[n - 1];
    return thinned;
}
