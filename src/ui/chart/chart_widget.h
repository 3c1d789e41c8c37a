#pragma once

#include "chart/chart_axis.h"
#include "chart/chart_geometry.h"
#include "chart/chart_legend.h"
#include "chart/chart_series.h"
#include "chart/view_3d_options.h"

#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include <functional>

#include <optional>
#include <utility>
#include <vector>

// A chart of line series over a background picture: a title of several
// lines, a back wall, a left axis with round number labels, a bottom axis
// showing the points' labels, a legend, and a flat or 3-D view.
//
// Series are created with the chart as their owner and drawn from the moment
// their parent chart is set (chart_series::set_parent_chart) until they are
// removed or destroyed. Clicks reach the clicked series' on_click; a click on
// the legend emits legend_clicked.
class chart_widget : public QWidget {
    Q_OBJECT

public:
    explicit chart_widget(QWidget* parent = nullptr);
    ~chart_widget() override;

    const QStringList& title_lines() const { return m_title_lines; }
    void set_title_lines(const QStringList& lines);
    QFont title_font;
    QColor title_color = QColor(0, 255, 0);

    // Stretched over the whole chart; black when there is none.
    void set_background(const QImage& picture);
    // The same, made by make when the chart is first painted: a chart that is
    // never shown never pays for its picture.
    void set_background(std::function<QImage()> make);
    // The frame of the back wall; its brush is clear.
    QColor back_wall_color = Qt::white;

    chart_axis& left_axis() { return m_left_axis; }
    chart_axis& bottom_axis() { return m_bottom_axis; }
    chart_legend& legend() { return m_legend; }
    // Said over the plot when the legend cannot name every series: %1 the
    // number of series, %2 how many the legend names. Empty says nothing.
    QString legend_overflow_notice =
        QStringLiteral("Showing %1 lines; the legend names the first %2");
    // The notice at the widget's current size; empty when the legend names all.
    QString overflow_notice() const;
    // The left axis' labels at the widget's current size, from the bottom up.
    QStringList left_labels() const;

    bool view_3d() const { return m_view.enabled; }
    void set_view_3d(bool on);
    int rotation() const { return m_view.rotation; }
    void set_rotation(int degrees);
    bool orthogonal() const { return m_view.orthogonal; }
    void set_orthogonal(bool on);
    const view_3d_options& view_options() const { return m_view; }

    // The series drawn in this chart, in the order their parent was set.
    int series_count() const { return static_cast<int>(m_series.size()); }
    chart_series* series(int index) const { return m_series.at(static_cast<std::size_t>(index)); }
    // Stops drawing the series; it stays owned by its chart until deleted.
    void remove_series(chart_series* series);

    // One line picked out: drawn over the others, which are dimmed, with its
    // legend row in bold. The line is named by its title, so the choice
    // outlives a drawing that makes the series anew; "" picks none. While the
    // pointer rests on a row of the legend, that row's line is picked out
    // instead, for as long as it stays there.
    const QString& picked_title() const { return m_picked_title; }
    void set_picked_title(const QString& title);
    // The series picked out at this moment; null when none is.
    const chart_series* picked_out() const;

    // The current range of the bottom axis (automatic: that of the drawn
    // points; a single value gets one unit either side).
    std::pair<double, double> horizontal_range() const;

    // Draws the whole chart into bounds (used for the screen and for images).
    void paint_chart(QPainter& painter, const QRect& bounds);
    // Where point index of a drawn series lies at the widget's current size.
    std::optional<QPointF> point_pixel(const chart_series& series, int index) const;
    // The legend's frame at the widget's current size (empty when hidden).
    QRectF legend_rect() const;
    // The marks placed by the last drawing.
    const std::vector<drawn_mark>& drawn_marks() const { return m_drawn_marks; }

    // Pixels around a point that still count as a click on it.
    static constexpr double hit_tolerance = 5;
    // Pixels around a point within which the pointer shows its tip.
    static constexpr double tip_tolerance = 12;

    // The point nearest to pos within tolerance pixels, at the widget's
    // current size; later series win ties, as they are drawn on top.
    struct point_hit {
        chart_series* series = nullptr;
        int index = -1;
    };
    point_hit point_at(QPointF pos, double tolerance) const;
    // What the pointer shows over a point: the series, the point's label and
    // its value ("Blitz, Ltd\n12: 345").
    QString point_tip(const chart_series& series, int index) const;

    // The wheel's zoom: the bottom axis narrowed (factor below 1) or widened
    // around the value at pixel column x; back to the whole range once it
    // reaches it. reset_zoom shows the whole range again.
    void zoom_horizontally(double x, double factor);
    void reset_zoom();

    // The chart as a picture of size (its contents laid out for the shown
    // size, then magnified): for saving as PNG.
    QImage to_image(QSize size);

    QSize sizeHint() const override { return {600, 437}; }

Q_SIGNALS:
    void legend_clicked(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    friend class chart_series;
    void attach(chart_series* series);
    void detach(chart_series* series);
    void series_changed();

    struct data_bounds {
        bool any = false;
        double x_min = 0, x_max = 0, y_min = 0, y_max = 0;
        bool whole = true; // every value a whole number: a count
    };
    struct layout {
        QRectF inner;
        chart_legend::placement legend;
        chart_geometry geometry;
        std::vector<double> y_ticks;
        double y_step = 1;
        bool any_data = false;
    };
    const data_bounds& bounds() const;
    layout compute_layout(const QRect& area) const;
    std::vector<chart_legend::entry> legend_entries() const;
    int slot_of(const chart_series& series) const;

    void draw_background(QPainter& painter, const QRect& area);
    void draw_title(QPainter& painter, const QRectF& inner) const;
    void draw_walls(QPainter& painter, const layout& l) const;
    void draw_left_labels(QPainter& painter, const layout& l) const;
    void draw_bottom_labels(QPainter& painter, const layout& l) const;
    QString overflow_notice(const layout& l) const;
    void draw_overflow_notice(QPainter& painter, const layout& l) const;
    void set_hovered_entry(int entry);

    QStringList m_title_lines;
    QImage m_background;
    std::function<QImage()> m_make_background;
    QPixmap m_background_scaled;
    chart_axis m_left_axis;
    chart_axis m_bottom_axis;
    chart_legend m_legend;
    view_3d_options m_view;
    std::vector<chart_series*> m_series;
    std::vector<drawn_mark> m_drawn_marks;
    mutable data_bounds m_bounds;
    mutable bool m_bounds_valid = false;
    QString m_picked_title;
    // The legend row under the pointer; -1 for none.
    int m_hovered_entry = -1;
};
