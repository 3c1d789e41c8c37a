/*
 * Draws a set of series with title, legend, axes and marks, and answers the mouse over them.
 * Painting, hit testing, tips and zooming all start from compute_layout, which works out every
 * position afresh from the current state, so what is clicked matches what is drawn. Setters only
 * store a value and, as a rule, call update(); the work happens at the next paint. The order of
 * m_series is shared state: a series' index there is at once its depth slot, its legend row and
 * its drawing order. Zooming just fixes or frees the range of the bottom axis.
 */
#include "chart/chart_widget.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {
constexpr double margin = 6;
constexpr double label_gap = 4;
} // namespace

chart_widget::chart_widget(QWidget* parent) : QWidget(parent) {
    title_font.setFamily("Arial");
    title_font.setPixelSize(11);
    // Qt no longer clears the widget before a paint, so draw_background has to cover the whole
    // area each time.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true); // for the tip of the point under the pointer
}

chart_widget::~chart_widget() {
    // The series die after this with the QObject children; they must not
    // reach back into a chart that is half gone.
    for (chart_series* s : m_series)
        s->m_parent_chart = nullptr;
    m_series.clear();
}

void chart_widget::set_title_lines(const QStringList& lines) {
    m_title_lines = lines;
    update();
}

// Only stores the maker: draw_background runs it once, at the first paint that follows, and then
// drops it, so a chart that is never painted never pays for the picture.
void chart_widget::set_background(std::function<QImage()> make) {
    m_make_background = std::move(make);
    m_background = QImage();
    m_background_scaled = QPixmap();
}

void chart_widget::set_background(const QImage& picture) {
    // A maker still waiting would otherwise replace this picture at the next paint.
    m_make_background = nullptr;
    m_background = picture;
    // draw_background compares only sizes, so without this reset a new picture would stay hidden
    // behind the old scaled copy.
    m_background_scaled = QPixmap();
    update();
}

void chart_widget::set_view_3d(bool on) {
    m_view.enabled = on;
    update();
}

void chart_widget::set_rotation(int degrees) {
    m_view.rotation = degrees;
    update();
}

void chart_widget::set_orthogonal(bool on) {
    m_view.orthogonal = on;
    update();
}

// Null and a series shown in another chart are ignored.
void chart_widget::remove_series(chart_series* series) {
    if (series != nullptr && series->parent_chart() == this)
        series->set_parent_chart(nullptr);
}

void chart_widget::attach(chart_series* series) {
    m_series.push_back(series);
    series_changed();
}

void chart_widget::detach(chart_series* series) {
    std::erase(m_series, series);
    series_changed();
}

// Has to run after every change to the series or their points. The cached bounds are stale then,
// and the hovered entry is an index that may now mean another series.
void chart_widget::series_changed() {
    m_bounds_valid = false;
    m_hovered_entry = -1;
    update();
}

// The pick is kept as a title, not a pointer, and looked up at each use. It may therefore be set
// before its series exists and outlives the series being deleted and made again; an empty title
// picks none.
void chart_widget::set_picked_title(const QString& title) {
    m_picked_title = title;
    update();
}

void chart_widget::set_hovered_entry(int entry) {
    // Each mouse move ends up here, so an unchanged entry must not cause a repaint.
    if (entry == m_hovered_entry)
        return;
    m_hovered_entry = entry;
    update();
}

// The legend row under the pointer wins over the picked title, and the title takes over again once
// the pointer leaves. Where several series share the title, the first one is picked.
const chart_series* chart_widget::picked_out() const {
    if (m_hovered_entry >= 0 && m_hovered_entry < series_count())
        return m_series[static_cast<std::size_t>(m_hovered_entry)];
    if (m_picked_title.isEmpty())
        return nullptr;
    for (const chart_series* s : m_series)
        if (s->title() == m_picked_title)
            return s;
    return nullptr;
}

const chart_widget::data_bounds& chart_widget::bounds() const {
    if (m_bounds_valid)
        return m_bounds;
    m_bounds = {};
    for (const chart_series* s : m_series) {
        for (const chart_point& p : s->points()) {
            const bool whole = m_bounds.whole && p.y == std::floor(p.y);
            // The first point sets all four limits, so that the zeros of an empty bounds never
            // count as data.
            if (!m_bounds.any) {
                m_bounds = {true, p.x, p.x, p.y, p.y, whole};
                continue;
            }
            m_bounds.whole = whole;
            m_bounds.x_min = std::min(m_bounds.x_min, p.x);
            m_bounds.x_max = std::max(m_bounds.x_max, p.x);
            m_bounds.y_min = std::min(m_bounds.y_min, p.y);
            m_bounds.y_max = std::max(m_bounds.y_max, p.y);
        }
    }
    m_bounds_valid = true;
    return m_bounds;
}

// The x range in view: the zoomed or set one if there is one, else that of the data. Points that
// all lie at x = 5 give 4 to 6, because a range without width could not be mapped to pixels.
std::pair<double, double> chart_widget::horizontal_range() const {
    if (!m_bottom_axis.automatic())
        return {m_bottom_axis.minimum(), m_bottom_axis.maximum()};
    const data_bounds& b = bounds();
    if (!b.any)
        return {0, 1};
    if (b.x_min == b.x_max)
        return {b.x_min - 1, b.x_max + 1};
    return {b.x_min, b.x_max};
}

// One entry per series, in the order of m_series. picked_out relies on this when it uses a hovered
// legend row as an index into the list.
std::vector<chart_legend::entry> chart_widget::legend_entries() const {
    std::vector<chart_legend::entry> entries;
    entries.reserve(m_series.size());
    const chart_series* picked = picked_out();
    for (const chart_series* s : m_series)
        entries.push_back({s->title(), s->legend_color.isValid() ? s->legend_color : s->color(),
                           s->color(), picked != nullptr && s != picked, s == picked});
    return entries;
}

int chart_widget::slot_of(const chart_series& series) const {
    const auto found = std::find(m_series.begin(), m_series.end(), &series);
    return found == m_series.end() ? -1 : static_cast<int>(found - m_series.begin());
}

// Cuts the area down step by step, and the order matters: title and legend come off first, then
// the bottom labels, since the height that remains decides how many left ticks fit. Only then are
// the tick texts known, and with their widest the left edge. The geometry is built last, from the
// final plot box. It needs no painter and changes nothing visible, so mouse handlers can call it
// as well.
chart_widget::layout chart_widget::compute_layout(const QRect& area) const {
    layout l;
    l.inner = QRectF(area).adjusted(margin, margin, -margin, -margin);
    QRectF plot = l.inner;

    const QFontMetricsF title_metrics(title_font);
    if (!m_title_lines.isEmpty())
        plot.setTop(plot.top() + m_title_lines.size() * title_metrics.height() + label_gap);

    l.legend = m_legend.place(legend_entries(), plot);
    if (!l.legend.frame.isEmpty())
        plot.setRight(l.legend.frame.left() - 2 * label_gap);

    const data_bounds& b = bounds();
    l.any_data = b.any;
    const auto [x_min, x_max] = horizontal_range();

    const QFontMetricsF bottom_metrics(m_bottom_axis.label_font);
    if (m_bottom_axis.visible)
        plot.setBottom(plot.bottom() - bottom_metrics.height() - label_gap);

    // The left axis: round ticks about twice a label's height apart.
    double y_min = 0;
    double y_max = 1;
    const QFontMetricsF left_metrics(m_left_axis.label_font);
    if (!m_left_axis.automatic()) {
        y_min = m_left_axis.minimum();
        y_max = m_left_axis.maximum();
    } else if (b.any) {
        y_min = b.y_min;
        y_max = b.y_max;
        // A flat line in the middle; a figure that never goes below zero
        // gets no axis below it.
        if (y_min == y_max) {
            // A flat line at 7 gets an axis from 6 to 8, one at 0 gets 0 to 1, and one at -3 gets
            // -4 to -2.
            y_min = y_min >= 0 ? std::max(0.0, y_min - 1) : y_min - 1;
            y_max += 1;
        }
    }
    // A plot 300 pixels high with labels of 14 gives 300 / 28, so 10 ticks; a very low plot still
    // asks for 2.
    const int max_ticks =
        std::max(2, static_cast<int>(plot.height() / (2 * left_metrics.height())));
    // If all values are whole, the step is kept at 1 or more, so that no tick falls between two
    // counts. A range that was set by hand is not held to this.
    const bool counts = m_left_axis.automatic() && b.any && b.whole;
    l.y_step = chart_axis::nice_step(y_max - y_min, max_ticks, counts);
    // Widens an automatic range to whole steps, so that the top and bottom edges carry ticks.
    // Values from 3 to 47 with 10 ticks at most get step 5 and an axis from 0 to 50. A fixed range
    // stays exactly as set.
    if (m_left_axis.automatic() && b.any) {
        y_min = std::floor(y_min / l.y_step + 1e-9) * l.y_step;
        y_max = std::ceil(y_max / l.y_step - 1e-9) * l.y_step;
    }
    // Without data or with the left axis hidden there are no ticks, and so no grid lines either,
    // since draw_walls takes them from the same list.
    if (b.any && m_left_axis.visible) {
        l.y_ticks = chart_axis::ticks(y_min, y_max, l.y_step);
        double widest = 0;
        for (double tick : l.y_ticks)
            widest = std::max(widest, left_metrics.horizontalAdvance(chart_axis::format_tick(
                                          tick, l.y_step, m_left_axis.decimal_separator)));
        plot.setLeft(plot.left() + widest + label_gap);
    }
    // Room for the end labels of the bottom axis.
    plot.adjust(0, left_metrics.height() / 2, -label_gap, 0);
    l.geometry = chart_geometry(plot, x_min, x_max, y_min, y_max, m_view, series_count());
    return l;
}

void chart_widget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint_chart(painter, rect());
}

// Paints the layers from back to front for both the widget and to_image. It is not const: it
// rebuilds m_drawn_marks and may create the background on the way. One layout serves the whole
// pass, so the lines, marks and labels agree with each other.
void chart_widget::paint_chart(QPainter& painter, const QRect& area) {
    const layout l = compute_layout(area);
    m_drawn_marks.clear();
    painter.save();
    painter.setClipRect(area);
    draw_background(painter, area);
    draw_title(painter, l.inner);
    draw_walls(painter, l);
    if (l.any_data) {
        draw_left_labels(painter, l);
        draw_bottom_labels(painter, l);
    }

    // The flat view keeps lines inside the wall (with room for a line lying on
    // it); in 3-D they stay in the chart.
    painter.save();
    if (!m_view.enabled)
        painter.setClipRect(l.geometry.front_rect().adjusted(-4, -4, 4, 4), Qt::IntersectClip);
    // A line picked out is drawn last when flat, so it lies over the others;
    // in 3-D each line keeps its depth.
    const chart_series* picked = picked_out();
    const int count = series_count();
    for (int i = 0; i < count; ++i) {
        // With three series and the back to be painted first, the slots run 2, 1, 0, so nearer
        // lines cover those further back.
        const int slot = l.geometry.back_slots_first() ? count - 1 - i : i;
        const chart_series* s = m_series[static_cast<std::size_t>(slot)];
        if (s == picked && !m_view.enabled)
            continue;
        painter.setOpacity(picked != nullptr && s != picked ? chart_legend::dimmed_opacity : 1.0);
        s->draw(painter, l.geometry, slot);
    }
    // Back to full strength, as the last series of the loop may have left the painter dimmed.
    painter.setOpacity(1.0);
    if (picked != nullptr && !m_view.enabled)
        picked->draw(painter, l.geometry, slot_of(*picked));
    painter.restore();

    // Marks go over every line, clear of the legend. A mark hook may change
    // the series list, so walk a copy.
    const std::vector<chart_series*> drawn = m_series;
    QRectF mark_area = l.inner;
    if (!l.legend.frame.isEmpty())
        mark_area.setRight(l.legend.frame.left() - label_gap);
    for (std::size_t slot = 0; slot < drawn.size(); ++slot) {
        painter.setOpacity(picked != nullptr && drawn[slot] != picked
                               ? chart_legend::dimmed_opacity
                               : 1.0);
        drawn[slot]->draw_marks(painter, l.geometry, static_cast<int>(slot), mark_area,
                                m_drawn_marks);
    }
    painter.setOpacity(1.0);

    m_legend.draw(painter, legend_entries(), l.legend);
    draw_overflow_notice(painter, l);
    painter.restore();
}

QString chart_widget::overflow_notice() const {
    return overflow_notice(compute_layout(rect()));
}

// The texts of all left ticks, including those that draw_left_labels skips when they stand too
// close together.
QStringList chart_widget::left_labels() const {
    const layout l = compute_layout(rect());
    QStringList labels;
    for (double tick : l.y_ticks)
        labels << chart_axis::format_tick(tick, l.y_step, m_left_axis.decimal_separator);
    return labels;
}

// Fills the notice with the number of all series and then the number listed: 40 series with 12
// hidden give 40 and 28. It stays empty when every entry fits or no notice text is set.
QString chart_widget::overflow_notice(const layout& l) const {
    if (l.legend.hidden <= 0 || legend_overflow_notice.isEmpty())
        return {};
    const int total = series_count();
    const QLocale locale;
    return legend_overflow_notice.arg(locale.toString(total),
                                      locale.toString(total - l.legend.hidden));
}

void chart_widget::draw_overflow_notice(QPainter& painter, const layout& l) const {
    const QString text = overflow_notice(l);
    if (text.isEmpty())
        return;
    // A dark box at the top of the plot, clear of the legend, so it reads
    // over any lines and background.
    QRectF room = l.geometry.front_rect().adjusted(2, 2, -2, -2);
    room.setRight(std::min(room.right(), l.legend.frame.left() - label_gap));
    QFont font = m_legend.font;
    font.setBold(true);
    const QFontMetricsF metrics(font);
    constexpr double padding = 4;
    // Text too long for the room is cut with an ellipsis; the lower limit of zero covers a plot
    // narrower than the padding.
    const QString shown =
        metrics.elidedText(text, Qt::ElideRight, std::max(0.0, room.width() - 2 * padding));
    const QRectF box(room.left(), room.top(),
                     std::min(room.width(), metrics.horizontalAdvance(shown) + 2 * padding),
                     metrics.height() + 2 * padding);
    painter.save();
    painter.setPen(QPen(m_legend.frame_color, 1));
    painter.setBrush(QColor(0, 0, 0, 190));
    painter.drawRect(box);
    painter.setFont(font);
    painter.setPen(m_legend.text_color);
    painter.drawText(box.adjusted(padding, 0, -padding, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     shown);
    painter.restore();
}

void chart_widget::draw_background(QPainter& painter, const QRect& area) {
    // The maker is cleared after its one call, so later paints use the stored picture. If it gives
    // a null image, the chart falls back to black.
    if (m_make_background) {
        m_background = m_make_background();
        m_make_background = nullptr;
    }
    if (m_background.isNull()) {
        painter.fillRect(area, Qt::black);
        return;
    }
    // Smooth scaling is costly, so the result is kept and made again only when the painted size
    // changes or a new picture has emptied it.
    if (m_background_scaled.size() != area.size())
        m_background_scaled = QPixmap::fromImage(
            m_background.scaled(area.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.drawPixmap(area.topLeft(), m_background_scaled);
}

void chart_widget::draw_title(QPainter& painter, const QRectF& inner) const {
    const QFontMetricsF metrics(title_font);
    painter.setFont(title_font);
    painter.setPen(title_color);
    double top = inner.top();
    for (const QString& line : m_title_lines) {
        painter.drawText(QRectF(inner.left(), top, inner.width(), metrics.height()),
                         Qt::AlignHCenter | Qt::AlignVCenter, line);
        // Each line moves down by the font height, the same height per line that compute_layout
        // reserves above the plot; the two must stay in step.
        top += metrics.height();
    }
}

void chart_widget::draw_walls(QPainter& painter, const layout& l) const {
    const chart_geometry& g = l.geometry;
    const double w = g.width();
    const double h = g.height();
    const double d = g.depth();
    // Turns corners in world coordinates (x, y, z in pixels of the box) into a screen polygon. As
    // every wall goes through the same projection, the walls meet at their edges whatever the
    // rotation.
    auto face = [&](std::initializer_list<std::array<double, 3>> corners) {
        QPolygonF polygon;
        for (const auto& c : corners)
            polygon << g.project(c[0], c[1], c[2]);
        return polygon;
    };
    QColor grid = back_wall_color;
    grid.setAlpha(70);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, g.three_d());
    if (g.three_d()) {
        QColor side = back_wall_color;
        side.setAlpha(110);
        QColor side_fill = back_wall_color;
        side_fill.setAlpha(25);
        painter.setPen(QPen(side, 1));
        painter.setBrush(side_fill);
        painter.drawPolygon(face({{0, 0, 0}, {w, 0, 0}, {w, 0, d}, {0, 0, d}}));
        painter.drawPolygon(face({{0, 0, 0}, {0, 0, d}, {0, h, d}, {0, h, 0}}));
    }
    painter.setPen(QPen(grid, 1, Qt::DotLine));
    for (double tick : l.y_ticks) {
        const double y = g.y_map().transform(tick);
        // The grid line runs along the back wall; in 3-D it is carried on along the left wall to
        // the front edge, where the labels stand.
        painter.drawLine(g.project(0, y, d), g.project(w, y, d));
        if (g.three_d())
            painter.drawLine(g.project(0, y, 0), g.project(0, y, d));
    }
    painter.setPen(QPen(back_wall_color, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(face({{0, 0, d}, {w, 0, d}, {w, h, d}, {0, h, d}}));
    if (g.three_d()) {
        // The two axis edges at the front.
        painter.drawLine(g.project(0, 0, 0), g.project(0, h, 0));
        painter.drawLine(g.project(0, 0, 0), g.project(w, 0, 0));
    }
    painter.restore();
}

void chart_widget::draw_left_labels(QPainter& painter, const layout& l) const {
    if (!m_left_axis.visible)
        return;
    const QFontMetricsF metrics(m_left_axis.label_font);
    painter.setFont(m_left_axis.label_font);
    painter.setPen(m_left_axis.label_color);
    // Infinity lets the first, lowest label through. With labels 14 high and ticks 10 pixels
    // apart, the second would overlap the first and is skipped, and the third is drawn.
    double last_top = std::numeric_limits<double>::infinity();
    for (double tick : l.y_ticks) {
        const QPointF at = l.geometry.project(0, l.geometry.y_map().transform(tick), 0);
        const QString text = chart_axis::format_tick(tick, l.y_step, m_left_axis.decimal_separator);
        const double width = metrics.horizontalAdvance(text);
        const QRectF box(at.x() - label_gap - width, at.y() - metrics.height() / 2, width,
                         metrics.height());
        // Ticks run upwards: skip a label that would touch the one below.
        if (box.bottom() > last_top)
            continue;
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, text);
        last_top = box.top();
    }
}

void chart_widget::draw_bottom_labels(QPainter& painter, const layout& l) const {
    if (!m_bottom_axis.visible)
        return;
    // One candidate per pixel column, the first series to label it winning;
    // then from left to right every label that keeps clear of the last one.
    const QRectF& area = l.inner;
    // One column more than the width, for a point right on the edge: a width of 200 gives columns
    // 0 to 200. Filing labels by column puts them in order from left to right without a sort and
    // merges the labels that many series share at the same x.
    const auto columns = static_cast<std::size_t>(std::max(0.0, std::ceil(area.width())) + 1);
    // The candidates point at the labels inside the series instead of copying them, which holds
    // because nothing changes the series during this function.
    std::vector<std::pair<const QString*, double>> candidates(columns, {nullptr, 0.0});
    for (const chart_series* s : m_series)
        for (const chart_point& p : s->points()) {
            if (p.label.isEmpty() || !l.geometry.x_visible(p.x))
                continue;
            const double x = l.geometry.project(l.geometry.x_map().transform(p.x), 0, 0).x();
            const double column = std::floor(x - area.left());
            // Tested while still a double, because converting a negative or far too large value to
            // an index would be undefined.
            if (column < 0 || column >= static_cast<double>(columns))
                continue;
            auto& slot = candidates[static_cast<std::size_t>(column)];
            if (slot.first == nullptr)
                slot = {&p.label, x};
        }

    const QFontMetricsF metrics(m_bottom_axis.label_font);
    const double y = l.geometry.project(0, 0, 0).y() + label_gap;
    painter.setFont(m_bottom_axis.label_font);
    painter.setPen(m_bottom_axis.label_color);
    double last_right = -std::numeric_limits<double>::infinity();
    for (const auto& [text, x] : candidates) {
        // A label centred on the last one's text cannot fit; measuring it
        // would cost more than all the rest.
        if (text == nullptr || x < last_right + label_gap)
            continue;
        const double width = metrics.horizontalAdvance(*text);
        const QRectF box(x - width / 2, y, width, metrics.height());
        // If the last label ended at 100, this one has to start at 104 or later: 30 wide and
        // centred on 117 it starts at 102 and is dropped, centred on 119 it fits.
        if (box.left() < last_right + label_gap)
            continue;
        painter.drawText(box, Qt::AlignCenter, *text);
        last_right = box.right();
    }
}

void chart_widget::mousePressEvent(QMouseEvent* event) {
    const QPointF pos = event->position();
    const layout l = compute_layout(rect());
    // The legend is asked first, so a click on it never reaches a point that lies near or beneath
    // it.
    if (l.legend.frame.contains(pos)) {
        Q_EMIT legend_clicked(event->button());
        return;
    }
    const point_hit hit = point_at(pos, hit_tolerance);
    if (hit.series != nullptr)
        hit.series->click(hit.index, event->button(), event->modifiers(),
                          event->position().toPoint());
    event->accept();
}

// Gives nothing for a series that is not in this chart or for an index out of range. It does not
// test the zoom, so a point outside the current x range still gets a position.
std::optional<QPointF> chart_widget::point_pixel(const chart_series& series, int index) const {
    const int slot = slot_of(series);
    if (slot < 0 || index < 0 || index >= series.count())
        return std::nullopt;
    const layout l = compute_layout(rect());
    const chart_point& p = series.point(index);
    return l.geometry.to_pixel(p.x, p.y, slot);
}

QRectF chart_widget::legend_rect() const {
    return compute_layout(rect()).legend.frame;
}

chart_widget::point_hit chart_widget::point_at(QPointF pos, double tolerance) const {
    const layout l = compute_layout(rect());
    point_hit hit;
    // Starts at the tolerance and shrinks with every hit, so only an equal or nearer point can
    // replace the last one. With a tolerance of 6 and distances of 5, 3 and 3, the third series
    // wins.
    double hit_distance = tolerance;
    for (std::size_t slot = 0; slot < m_series.size(); ++slot) {
        double distance = 0;
        const int index =
            m_series[slot]->closest_point(pos, l.geometry, static_cast<int>(slot), &distance);
        // Ties go to the later series, which is drawn on top when flat.
        if (index >= 0 && distance <= hit_distance) {
            hit = {m_series[slot], index};
            hit_distance = distance;
        }
    }
    return hit;
}

// Two lines: the series title, then the point's label and value. The index must be valid, since
// point() throws otherwise. A value such as 3.14159 is shown as 3.1416, with the left axis's
// decimal separator.
QString chart_widget::point_tip(const chart_series& series, int index) const {
    const chart_point& p = series.point(index);
    return series.title() + QLatin1Char('\n') + p.label + QStringLiteral(": ") +
           chart_axis::format_value(p.y, m_left_axis.decimal_separator);
}

void chart_widget::mouseMoveEvent(QMouseEvent* event) {
    // Passing over a legend row picks out its series; anywhere else entry_at gives -1, which ends
    // the highlight.
    set_hovered_entry(chart_legend::entry_at(compute_layout(rect()).legend, event->position()));
    const point_hit hit = point_at(event->position(), tip_tolerance);
    if (hit.series == nullptr)
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPosition().toPoint(), point_tip(*hit.series, hit.index),
                           this);
    QWidget::mouseMoveEvent(event);
}

void chart_widget::leaveEvent(QEvent* event) {
    // No more moves arrive once the pointer is outside, so without this the last hovered series
    // would stay picked out.
    set_hovered_entry(-1);
    QWidget::leaveEvent(event);
}

// Scales the x range around the value under the pointer, which keeps its place on the screen. With
// 0 to 20 in view, the pointer a quarter of the way across and factor 0.8, centre is 5 and the new
// range 1 to 17, where 5 is again a quarter of the way. Factors below 1 zoom in. Without data, or
// with a factor that is zero, negative or not a number, nothing happens.
void chart_widget::zoom_horizontally(double x, double factor) {
    const data_bounds& b = bounds();
    if (!b.any || !(factor > 0))
        return;
    const auto [low, high] = horizontal_range();
    const QRectF front = compute_layout(rect()).geometry.front_rect();
    // Clamped, so a pointer beside the plot zooms around the nearer end; a plot without width
    // zooms around its middle.
    const double share =
        front.width() > 0 ? std::clamp((x - front.left()) / front.width(), 0.0, 1.0) : 0.5;
    const double centre = low + share * (high - low);
    double new_low = centre - (centre - low) * factor;
    double new_high = centre + (high - centre) * factor;
    // Never closer than one step of the weeks, never wider than the data.
    constexpr double narrowest = 2;
    // The range is laid around centre in the same proportion, so the value under the pointer holds
    // still here too: centre 5 and share 0.25 give 4.5 to 6.5.
    if (new_high - new_low < narrowest) {
        new_low = centre - narrowest * share;
        new_high = new_low + narrowest;
    }
    // Once all the data is in view the axis becomes automatic again rather than fixed at the same
    // limits, so that points added later widen it.
    if (new_low <= b.x_min && new_high >= b.x_max) {
        reset_zoom();
        return;
    }
    // At most one unit of empty space is left beyond either end of the data.
    m_bottom_axis.set_range(std::max(new_low, b.x_min - 1), std::min(new_high, b.x_max + 1));
    update();
}

void chart_widget::reset_zoom() {
    m_bottom_axis.set_automatic();
    update();
}

void chart_widget::wheelEvent(QWheelEvent* event) {
    // Qt reports 120 for one notch of a common wheel, and less for finer devices, which then zoom
    // by a fraction of a notch.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0) {
        // A purely sideways scroll is left for the parent widget.
        event->ignore();
        return;
    }
    // One notch up shows 0.8 of the range and one down 1.25 of it, so equal turns up and down
    // cancel out as long as no limit was reached.
    zoom_horizontally(event->position().x(), std::pow(0.8, notches));
    event->accept();
}

void chart_widget::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second click still counts as a click (on the legend, on a point).
    const bool on_legend = legend_rect().contains(event->position());
    // The legend was tested beforehand because the click's handlers may change the series, and the
    // legend with them. A double click on a point both reports the click and resets the zoom.
    mousePressEvent(event);
    if (!on_legend)
        reset_zoom();
}

// Paints the chart at its size on the screen and lets the painter scale it, so text and lines grow
// with the picture: 800 by 400 drawn to 1600 by 800 doubles everything. Width and height scale
// separately, so another aspect ratio stretches the chart. A widget that has no size yet is laid
// out at its size hint.
QImage chart_widget::to_image(QSize size) {
    const QSize shown = this->size().isEmpty() ? sizeHint() : this->size();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(double(size.width()) / shown.width(), double(size.height()) / shown.height());
    paint_chart(painter, QRect(QPoint(0, 0), shown));
    return image;
}
