/*
 * Redraws a chart's team lines from the league's figures and steps its 3-D view. The view state
 * lives in the chart itself, so the same functions serve several charts.
 */
#include "ui/team_graph.h"

#include "chart/chart_widget.h"
#include "model/grelt_statistics.h"
#include "ui/graph_drawing.h"
#include "views/graph_series.h"

void draw_team_graph(chart_widget& chart, const grelt_statistics* league, int tab,
                     bool season_graph, bool team_show_marks, const season_weeks* season) {
    if (league == nullptr)
        return;
    remove_all_series(chart);
    const graph_lines graph = team_graph_lines(*league, tab, season_graph, season);
    draw_click_lines(chart, graph, team_show_marks);
}

bool toggle_view_3d(chart_widget& chart) {
    chart.set_view_3d(!chart.view_3d());
    return chart.view_3d();
}

void rotate_left_step(chart_widget& chart) {
    chart.set_orthogonal(false);
    // Tested before the step: 275 still turns to 265, and there it stops.
    if (chart.rotation() > 270)
        chart.set_rotation(chart.rotation() - 10);
}

void rotate_right_step(chart_widget& chart) {
    chart.set_orthogonal(false);
    // Likewise 355 still turns to 365, the last position.
    if (chart.rotation() < 360)
        chart.set_rotation(chart.rotation() + 10);
}
