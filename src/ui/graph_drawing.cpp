/*
 * Sets up a chart's look and fills it with series made from graph_lines. draw_click_lines builds a
 * series per line, passes it through fill_series for points, title and colour, and then attaches
 * it to the chart. One shared_labels cache serves the whole drawing.
 */
#include "ui/graph_drawing.h"

#include "chart/chart_widget.h"
#include "ui/art_pictures.h"
#include "ui/click_series.h"
#include "ui/display_text.h"
#include "ui/model_colors.h"
#include "views/graph_series.h"

#include <cstdlib>

void apply_graph_design(chart_widget& chart) {
    // Rendered once, larger than the chart, and stretched by the chart; not
    // before a chart is first painted, as the window starts with its table.
    chart.set_background([] {
        // Static, so the charts set up here share one rendering.
        static const QImage background =
            render_art("chart_background", QSize(1200, 874)).toImage();
        return background;
    });
    chart.title_color = QColor(0, 255, 0);
    chart.back_wall_color = Qt::white;
    chart.left_axis().label_color = Qt::white;
    chart.bottom_axis().label_color = Qt::white;
    chart.left_axis().decimal_separator = QLatin1Char(table_decimal_separator());
    chart.legend().visible = true;
    chart.set_view_3d(false);
    chart.set_rotation(345);
    // Until a graph is drawn, the caption of the team graphs' first tab.
    chart.set_title_lines({from_windows1252(team_graph_captions().front())});
}

void remove_all_series(chart_widget& chart) {
    while (chart.series_count() > 0) {
        // Index 0 each time, since the remaining series move up; the series leaves the chart
        // before it is deleted.
        chart_series* first = chart.series(0);
        chart.remove_series(first);
        delete first;
    }
}

const QString& shared_labels::operator()(std::string_view label) {
    // The transparent hash and comparison look up the view directly; a std::string is built only
    // for a new label.
    const auto found = m_texts.find(label);
    if (found != m_texts.end())
        return found->second;
    // The returned reference stays valid while the map grows, as rehashing does not move its
    // elements.
    return m_texts
        .emplace(std::string(label), QString::fromUtf8(label.data(), qsizetype(label.size())))
        .first->second;
}

void fill_series(chart_series& series, const graph_line& line) {
    shared_labels labels;
    fill_series(series, line, labels);
}

void fill_series(chart_series& series, const graph_line& line, shared_labels& labels) {
    // Points are appended, so the room counts those already there: 10 held and 5 coming reserve
    // 15.
    series.reserve(series.count() + static_cast<int>(line.points.size()));
    for (const graph_point& p : line.points)
        series.add_point(p.x, p.y, labels(p.label));
    series.set_title(from_windows1252(line.title));
    series.set_color(to_qcolor(line.color));
}

// Adds to the series already on the chart; remove_all_series has to run first where a fresh
// drawing is wanted.
void draw_click_lines(chart_widget& chart, const graph_lines& graph, bool show_marks) {
    shared_labels labels;
    for (const graph_line& line : graph.lines) {
        auto* series = new TClickSeries(&chart, from_windows1252(line.title));
        series->set_marks_visible(show_marks);
        fill_series(*series, line, labels);
        // The width is chosen for the view at this moment, so a switch between flat and 3-D needs
        // a new drawing.
        series->line_pen.setWidth(chart.view_3d() ? 0 : 2);
        series->line_pen.setColor(Qt::white);
        series->label_index = label_index_for(std::rand(), line.label_divisor);
        series->set_parent_chart(&chart);
    }
    chart.set_title_lines({QString::fromStdString(graph.title)});
}
