#include "ui/chart/line_series.h"

#include "ui/chart/chart_geometry.h"
#include "ui/chart/polyline_thinning.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

double cross(QPointF a, QPointF b) {
    return a.x() * b.y() - a.y() * b.x();
}

// Pixels between two depth edges drawn along a ribbon; denser ones would
// only blur into the fill.
constexpr double edge_spacing = 6;

} // namespace

line_series::line_series(chart_widget* owner) : chart_series(owner), line_pen(Qt::white, 2) {}

void line_series::draw(QPainter& painter, const chart_geometry& geometry, int slot) const {
    // Points outside the horizontal range break the line.
    QPolygonF run;
    auto flush = [&] {
        if (run.isEmpty())
            return;
        const QPolygonF line = thin_polyline(run);
        if (geometry.three_d())
            draw_ribbon(painter, line, geometry.slot_depth_vector());
        else
            draw_flat(painter, line);
        run.clear();
    };
    for (const chart_point& p : points()) {
        if (geometry.x_visible(p.x))
            run << geometry.to_pixel(p.x, p.y, slot);
        else
            flush();
    }
    flush();
}

void line_series::draw_flat(QPainter& painter, const QPolygonF& line) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double width = line_pen.widthF();
    if (line.size() == 1) {
        painter.setPen(QPen(line_pen.color(), 1));
        painter.setBrush(color());
        const double radius = std::max(2.5, width + 1);
        painter.drawEllipse(line.front(), radius, radius);
    } else {
        if (width > 0) {
            painter.setPen(
                QPen(line_pen.color(), width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPolyline(line);
        }
        painter.setPen(QPen(color(), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(line);
    }
    painter.restore();
}

void line_series::draw_ribbon(QPainter& painter, const QPolygonF& line, QPointF depth) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen outline = line_pen;
    outline.setJoinStyle(Qt::RoundJoin);
    if (line.size() == 1) {
        painter.setPen(QPen(color(), 3));
        painter.drawLine(line.front(), line.front() + depth);
        painter.restore();
        return;
    }
    // Faces turned up and faces turned down get two shades. Each face goes in
    // with the same winding, so the nonzero rule fills their union.
    QPainterPath upper;
    QPainterPath lower;
    upper.setFillRule(Qt::WindingFill);
    lower.setFillRule(Qt::WindingFill);
    for (qsizetype i = 0; i + 1 < line.size(); ++i) {
        const QPointF a = line[i];
        const QPointF b = line[i + 1];
        const double turn = cross(b - a, depth);
        QPolygonF face;
        if (turn >= 0)
            face << a << b << b + depth << a + depth << a;
        else
            face << a << a + depth << b + depth << b << a;
        (turn >= 0 ? lower : upper).addPolygon(face);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(color());
    painter.drawPath(upper);
    painter.setBrush(color().darker(140));
    painter.drawPath(lower);

    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(line);
    painter.drawPolyline(line.translated(depth));
    QVector<QLineF> edges;
    double last_edge_x = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const bool end = i == 0 || i + 1 == line.size();
        if (end || std::abs(line[i].x() - last_edge_x) >= edge_spacing) {
            edges << QLineF(line[i], line[i] + depth);
            last_edge_x = line[i].x();
        }
    }
    painter.drawLines(edges);
    painter.restore();
}
