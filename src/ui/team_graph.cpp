#include "ui/team_graph.h"

#include "model/grelt_statistics.h"
#include "ui/chart/chart_widget.h"
#include "ui/click_series.h"
#include "ui/display_text.h"
#include "ui/graph_drawing.h"
#include "views/graph_series.h"

#include <cstdlib>

void draw_team_graph(chart_widget& chart, const grelt_statistics* league, int tab,
                     bool season_graph, bool team_show_marks) {
    if (league == nullptr)
        return;
    remove_all_series(chart);
    const graph_lines graph = team_graph_lines(*league, tab, season_graph);
    for (const graph_line& line : graph.lines) {
        auto* series = new TClickSeries(&chart, from_windows1252(line.title));
        series->set_marks_visible(team_show_marks);
        fill_series(*series, line);
        series->line_pen.setWidth(chart.view_3d() ? 0 : 2);
        series->line_pen.setColor(Qt::white);
        // In a league of one or two weeks the divisor is -1 or 0: no division
        // is made and the label goes to the last visible point.
        series->label_index = label_index_for(std::rand(), line.label_divisor);
        series->set_parent_chart(&chart);
    }
    chart.set_title_lines({QString::fromStdString(graph.title)});
}

bool toggle_view_3d(chart_widget& chart) {
    chart.set_view_3d(!chart.view_3d());
    return chart.view_3d();
}

void rotate_left_step(chart_widget& chart) {
    chart.set_orthogonal(false);
    if (chart.rotation() > 270)
        chart.set_rotation(chart.rotation() - 10);
}

void rotate_right_step(chart_widget& chart) {
    chart.set_orthogonal(false);
    if (chart.rotation() < 360)
        chart.set_rotation(chart.rotation() + 10);
}
