/*
 * Keeps a series' points and look, draws its value marks and finds the point nearest to a
 * position. Adding or clearing points and setting the title, colour or mark visibility end in
 * changed(), which makes the parent chart drop its cached data bounds and paint again. The parent
 * chart passes in its geometry and the series' depth slot, so pixel positions here agree with
 * those the chart computes. Joining and leaving a chart goes through set_parent_chart(), which
 * keeps the series' pointer and the chart's list in step.
 */
#include "chart/chart_series.h"

#include "chart/chart_geometry.h"
#include "chart/chart_widget.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

chart_series::chart_series(chart_widget* owner) : QObject(owner) {
    marks_font.setFamily("Arial");
    marks_font.setPixelSize(11);
}

// Takes the series out of the chart's list, which would otherwise keep a dangling pointer. When
// the chart dies first it has already cleared m_parent_chart, so this does nothing.
chart_series::~chart_series() {
    set_parent_chart(nullptr);
}

// Leaves the old chart before joining the new one, so a series is listed in one chart at a time.
// The early return keeps a repeated call from moving the series to the end of the list.
void chart_series::set_parent_chart(chart_widget* chart) {
    if (chart == m_parent_chart)
        return;
    if (m_parent_chart != nullptr)
        m_parent_chart->detach(this);
    m_parent_chart = chart;
    if (chart != nullptr)
        chart->attach(this);
}

void chart_series::set_title(const QString& title) {
    m_title = title;
    changed();
}

void chart_series::set_color(const QColor& color) {
    m_color = color;
    changed();
}

void chart_series::set_marks_visible(bool visible) {
    m_marks_visible = visible;
    changed();
}

int chart_series::add_point(double x, double y, const QString& label, const QColor& color) {
    m_points.push_back({x, y, label, color});
    changed();
    return count() - 1;
}

void chart_series::clear_points() {
    m_points.clear();
    changed();
}

// Walks back from the point added last, so "last" means order of adding, not greatest x. Both ends
// of the range count as inside.
int chart_series::last_visible_index() const {
    if (m_parent_chart == nullptr)
        return -1;
    const auto [min, max] = m_parent_chart->horizontal_range();
    for (int i = count() - 1; i >= 0; --i) {
        const double x = m_points[static_cast<std::size_t>(i)].x;
        if (x >= min && x <= max)
            return i;
    }
    return -1;
}

void chart_series::repaint() {
    if (m_parent_chart != nullptr)
        m_parent_chart->update();
}

void chart_series::changed() {
    if (m_parent_chart != nullptr)
        m_parent_chart->series_changed();
}

QString chart_series::mark_text(int index) {
    QString text;
    const double y = point(index).y;
    // The 1e15 limit keeps the cast within qint64 and sends infinities to the general form. So
    // 12.0 becomes "12", 2.5 stays "2.5" and 1234567.5 becomes "1.23457e+06".
    if (!(on_get_mark_text && mark_handler_ignores_value)) {
        // Whole numbers are the common case and much quicker to write.
        text = y == std::floor(y) && std::abs(y) < 1e15 ? QString::number(static_cast<qint64>(y))
                                                        : QString::number(y, 'g', 6);
    }
    if (on_get_mark_text)
        on_get_mark_text(*this, index, text);
    return text;
}

void chart_series::draw_marks(QPainter& painter, const chart_geometry& geometry, int slot,
                              const QRectF& bounds, std::vector<drawn_mark>& drawn) {
    if (!m_marks_visible)
        return;
    // A series with no point in range is still asked for its last point's
    // mark (never drawn), so its hook learns that nothing is visible.
    if (count() > 0 && last_visible_index() < 0) {
        mark_text(count() - 1);
        return;
    }
    const QFontMetricsF metrics(marks_font);
    painter.save();
    painter.setFont(marks_font);
    for (int i = 0; i < count(); ++i) {
        if (!geometry.x_visible(m_points[static_cast<std::size_t>(i)].x))
            continue;
        const QString text = mark_text(i);
        if (text.isEmpty())
            continue;
        // Looked up only after the hook has run, since a hook that adds points can move the
        // vector's storage.
        const chart_point& p = m_points[static_cast<std::size_t>(i)];
        const QPointF anchor = geometry.to_pixel(p.x, p.y, slot);
        // A box above the point on a short stalk, kept inside the chart.
        constexpr double stalk = 10;
        constexpr double padding = 3;
        const QSizeF size(metrics.horizontalAdvance(text) + 2 * padding,
                          metrics.height() + padding);
        QRectF box(QPointF(anchor.x() - size.width() / 2, anchor.y() - stalk - size.height()),
                   size);
        // Too close to the top, the box flips to the same distance below the point.
        if (box.top() < bounds.top())
            box.moveTop(anchor.y() + stalk);
        // The left edge wins when the box is wider than bounds, a case std::clamp does not allow.
        box.moveLeft(std::max(bounds.left(), std::min(box.left(), bounds.right() - box.width())));
        painter.setPen(QPen(Qt::white, 1));
        // The stalk ends on the edge facing the point, and its end slides along when the box was
        // pushed sideways.
        painter.drawLine(anchor, QPointF(std::clamp(anchor.x(), box.left(), box.right()),
                                         box.top() > anchor.y() ? box.top() : box.bottom()));
        painter.setPen(QPen(QColor(40, 40, 40), 1));
        painter.setBrush(QColor(255, 255, 225));
        painter.drawRect(box);
        painter.setPen(Qt::black);
        painter.drawText(box, Qt::AlignCenter, text);
        drawn.push_back({this, i, text, box, anchor});
    }
    painter.restore();
}

// Measures straight pixel distance, so both axes weigh the same. On a tie the earlier point stays.
// With no visible point the distance is set to 0, so callers must check the index first.
int chart_series::closest_point(QPointF pos, const chart_geometry& geometry, int slot,
                                double* distance) const {
    int best = -1;
    double best_distance = 0;
    for (int i = 0; i < count(); ++i) {
        const chart_point& p = m_points[static_cast<std::size_t>(i)];
        if (!geometry.x_visible(p.x))
            continue;
        const QPointF pixel = geometry.to_pixel(p.x, p.y, slot);
        const double d = std::hypot(pixel.x() - pos.x(), pixel.y() - pos.y());
        if (best < 0 || d < best_distance) {
            best = i;
            best_distance = d;
        }
    }
    if (distance != nullptr)
        *distance = best_distance;
    return best;
}

void chart_series::click(int index, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
                         QPoint position) {
    if (on_click)
        on_click(*this, index, button, modifiers, position);
}
