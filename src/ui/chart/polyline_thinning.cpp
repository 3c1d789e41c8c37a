#include "ui/chart/polyline_thinning.h"

#include <cmath>
#include <set>

QPolygonF thin_polyline(const QPolygonF& line) {
    const qsizetype n = line.size();
    if (n <= 4)
        return line;
    QPolygonF thinned;
    thinned.reserve(n);
    qsizetype start = 0;
    while (start < n) {
        const double column = std::floor(line[start].x());
        qsizetype end = start + 1;
        while (end < n && std::floor(line[end].x()) == column)
            ++end;
        if (end - start <= 4) {
            for (qsizetype i = start; i < end; ++i)
                thinned << line[i];
        } else {
            qsizetype lowest = start;
            qsizetype highest = start;
            for (qsizetype i = start + 1; i < end; ++i) {
                if (line[i].y() < line[lowest].y())
                    lowest = i;
                if (line[i].y() > line[highest].y())
                    highest = i;
            }
            for (qsizetype i : std::set<qsizetype>{start, lowest, highest, end - 1})
                thinned << line[i];
        }
        start = end;
    }
    return thinned;
}
