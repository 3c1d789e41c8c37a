#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPoint>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <functional>
#include <vector>

class chart_geometry;
class chart_widget;
class QPainter;

// One value of a series. An invalid colour means: the series' colour.
struct chart_point {
    double x = 0;
    double y = 0;
    QString label;
    QColor color;
};

// A mark as the last drawing placed it.
struct drawn_mark {
    const class chart_series* series = nullptr;
    int index = -1;
    QString text;
    QRectF rect;
    QPointF anchor; // the point the mark belongs to
};

// Base of every series: its points, title, colour, marks and the two
// notifications. The chart that creates it owns it (it dies with the chart,
// or earlier by delete); it is drawn only while its parent chart is set.
class chart_series : public QObject {
public:
    // The clicked point's index, with the button, keys and mouse position.
    using click_handler = std::function<void(chart_series& sender, int index, Qt::MouseButton,
                                             Qt::KeyboardModifiers, QPoint)>;
    // May replace the text of point index's mark; an empty text draws none.
    using mark_text_handler = std::function<void(chart_series& sender, int index, QString& text)>;

    explicit chart_series(chart_widget* owner);
    ~chart_series() override;

    chart_widget* parent_chart() const { return m_parent_chart; }
    // Shows the series in chart (after the ones already there), or in none.
    void set_parent_chart(chart_widget* chart);

    const QString& title() const { return m_title; }
    void set_title(const QString& title);
    const QColor& color() const { return m_color; }
    void set_color(const QColor& color);
    // The legend's swatch; invalid (the default) shows the series colour.
    QColor legend_color;
    bool marks_visible() const { return m_marks_visible; }
    void set_marks_visible(bool visible);
    QFont marks_font;

    // Appends a point and returns its index.
    int add_point(double x, double y, const QString& label = {}, const QColor& color = {});
    void clear_points();
    // Makes room for count points in all.
    void reserve(int count) { m_points.reserve(static_cast<std::size_t>(std::max(0, count))); }
    int count() const { return static_cast<int>(m_points.size()); }
    const chart_point& point(int index) const {
        return m_points.at(static_cast<std::size_t>(index));
    }
    const std::vector<chart_point>& points() const { return m_points; }

    // The last point inside the parent chart's current horizontal range;
    // -1 when none is, or when the series is in no chart.
    int last_visible_index() const;
    // Asks the parent chart to draw again.
    void repaint();

    click_handler on_click;
    mark_text_handler on_get_mark_text;
    // Set when on_get_mark_text always writes the text without reading it:
    // the point's value is then not written out for it, a saving that counts
    // when thousands of lines ask for the marks of all their points.
    bool mark_handler_ignores_value = false;

    // For the chart. Paints the series in its depth slot.
    virtual void draw(QPainter& painter, const chart_geometry& geometry, int slot) const = 0;
    // Paints the marks of the visible points, asking each one's text, and
    // records where they went. With none visible, the last point's text is
    // asked all the same (and not drawn).
    void draw_marks(QPainter& painter, const chart_geometry& geometry, int slot,
                    const QRectF& bounds, std::vector<drawn_mark>& drawn);
    // The text of a point's mark: its value, unless the hook changes it.
    QString mark_text(int index);
    // The visible point nearest to pos, or -1; its distance in pixels.
    int closest_point(QPointF pos, const chart_geometry& geometry, int slot,
                      double* distance) const;
    // Reports a click on point index.
    void click(int index, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint position);

private:
    void changed();

    chart_widget* m_parent_chart = nullptr;
    QString m_title;
    QColor m_color = Qt::red;
    bool m_marks_visible = false;
    std::vector<chart_point> m_points;

    friend class chart_widget; // clears m_parent_chart when the chart goes first
};
