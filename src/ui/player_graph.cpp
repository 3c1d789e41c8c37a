/*
 * Rebuilds the chart from the chosen players' lines, then settles the line colours in a step that
 * also works alone on a chart already drawn.
 */
#include "ui/player_graph.h"

#include "chart/chart_widget.h"
#include "model/grelt_player.h"
#include "ui/graph_drawing.h"
#include "ui/model_colors.h"
#include "views/graph_series.h"

void draw_player_graph(chart_widget& chart, const std::vector<grelt_player_ptr>& chosen, int tab,
                       bool season_graph, bool player_show_marks, bool own_colors,
                       const season_weeks* season) {
    remove_all_series(chart);
    const graph_lines graph = player_graph_lines(chosen, tab, season_graph, season);
    draw_click_lines(chart, graph, player_show_marks);
    color_player_lines(chart, own_colors);
}

// A valid legend_color is taken as the team's colour, otherwise the series' own colour is. Looking
// there first lets the call be repeated: with own colours already on, series->color() would give
// the line's own colour and the team's would be lost.
void color_player_lines(chart_widget& chart, bool own_colors) {
    for (int i = 0; i < chart.series_count(); ++i) {
        chart_series* series = chart.series(i);
        // The team's colour stays in the legend's swatch while the line has its own.
        const QColor team = series->legend_color.isValid() ? series->legend_color : series->color();
        series->legend_color = own_colors ? team : QColor();
        series->set_color(own_colors ? to_qcolor(own_line_color(static_cast<std::size_t>(i)))
                                     : team);
    }
}
