#pragma once

#include "chart/chart_series.h"

#include <QPen>

// Points joined by a line. Flat, the line is drawn in the series colour with
// the line pen's width, edged in the line pen's colour; in 3-D it is a ribbon
// of the series colour outlined with the line pen. A pen of width 0 draws a
// hairline.
class line_series : public chart_series {
public:
    explicit line_series(chart_widget* owner);

    QPen line_pen;

    void draw(QPainter& painter, const chart_geometry& geometry, int slot) const override;

private:
    void draw_flat(QPainter& painter, const QPolygonF& line) const;
    void draw_ribbon(QPainter& painter, const QPolygonF& line, QPointF depth) const;
    // A line with more points than pixels, drawn as the band it covers.
    void draw_dense(QPainter& painter, const QPolygonF& line, bool three_d, QPointF depth) const;
};
