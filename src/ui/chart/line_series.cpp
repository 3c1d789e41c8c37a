#include "chart/line_series.h"

#include "chart/chart_geometry.h"
#include "chart/dense_band.h"
#include "chart/polyline_thinning.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

double cross(QPointF a, QPointF b) {
    return a.x() * b.y() - a.y() * b.x();
}

// Pixels between two depth edges drawn along a ribbon; denser ones would
// only blur into the fill.
constexpr double edge_spacing = 6;

// Segments stroked in one go.
constexpr qsizetype stroke_piece = 8;

// Among more lines than this no single line's smooth edges show, while
// stroking each of them takes seconds: they are all drawn as dense lines are.
constexpr int crowded_lines = 200;

} // namespace

line_series::line_series(chart_widget* owner) : chart_series(owner), line_pen(Qt::white, 2) {}

void line_series::draw(QPainter& painter, const chart_geometry& geometry, int slot) const {
    // Points outside the horizontal range break the line.
    QPolygonF run;
    auto flush = [&] {
        if (run.isEmpty())
            return;
        if (is_dense(run) || geometry.depth_slots() > crowded_lines)
            draw_dense(painter, run, geometry.three_d(), geometry.slot_depth_vector());
        else if (geometry.three_d())
            draw_ribbon(painter, thin_polyline(run), geometry.slot_depth_vector());
        else
            draw_flat(painter, thin_polyline(run));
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

void line_series::draw_dense(QPainter& painter, const QPolygonF& line, bool three_d,
                             QPointF depth) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    // On whole device pixels the band's pixels are filled as rects, which
    // the raster engine does many times faster than the same polygon.
    const QTransform device = painter.deviceTransform();
    const bool whole_pixels = device.type() <= QTransform::TxTranslate &&
                              device.dx() == std::floor(device.dx()) &&
                              device.dy() == std::floor(device.dy());
    const auto fill_band = [&](const QColor& colour, double half_width, QPointF sweep = {}) {
        painter.setBrush(colour);
        if (whole_pixels)
            painter.drawRects(dense_band_pixels(line, half_width, sweep));
        else
            painter.drawPolygon(dense_band(line, half_width, sweep));
    };
    const double width = line_pen.widthF();
    if (!three_d) {
        if (width > 0)
            fill_band(line_pen.color(), width / 2 + 1);
        fill_band(color(), std::max(0.5, width / 2));
        painter.restore();
        return;
    }
    // The ribbon in the darker shade, its front face over it in the lighter.
    const QPolygonF front = dense_band(line, 0.5);
    fill_band(color().darker(140), 0.5, depth);
    fill_band(color(), 0.5);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(line_pen);
    painter.drawPolygon(front.translated(depth));
    painter.drawPolygon(front);
    painter.restore();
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
        painter.restore();
        return;
    }
    // Wide lines are stroked in short pieces: the stroker slows down badly
    // on long lines that cross themselves.
    auto stroke = [&](const QColor& colour, double pen_width) {
        painter.setPen(QPen(colour, pen_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (pen_width <= 1) {
            painter.drawPolyline(line);
            return;
        }
        for (qsizetype i = 0; i + 1 < line.size(); i += stroke_piece)
            painter.drawPolyline(line.constData() + i,
                                 static_cast<int>(std::min(stroke_piece + 1, line.size() - i)));
    };
    if (width > 0)
        stroke(line_pen.color(), width + 2);
    stroke(color(), width);
    painter.restore();
}

void line_series::draw_ribbon(QPainter& painter, const QPolygonF& line, QPointF depth) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (line.size() == 1) {
        painter.setPen(QPen(color(), 3));
        painter.drawLine(line.front(), line.front() + depth);
        painter.restore();
        return;
    }
    // One face per segment; faces turned down are darker and go first, so
    // the faces turned up lie over them.
    std::vector<std::array<QPointF, 4>> upper;
    std::vector<std::array<QPointF, 4>> lower;
    upper.reserve(static_cast<std::size_t>(line.size()));
    for (qsizetype i = 0; i + 1 < line.size(); ++i) {
        const QPointF a = line[i];
        const QPointF b = line[i + 1];
        (cross(b - a, depth) >= 0 ? lower : upper).push_back({a, b, b + depth, a + depth});
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(color().darker(140));
    for (const auto& face : lower)
        painter.drawConvexPolygon(face.data(), 4);
    painter.setBrush(color());
    for (const auto& face : upper)
        painter.drawConvexPolygon(face.data(), 4);

    QPen outline = line_pen;
    outline.setJoinStyle(Qt::RoundJoin);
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
