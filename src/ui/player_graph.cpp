#include "ui/player_graph.h"

#include "model/grelt_player.h"
#include "ui/chart/chart_widget.h"
#include "ui/graph_drawing.h"
#include "views/graph_series.h"

void draw_player_graph(chart_widget& chart, const std::vector<grelt_player_ptr>& chosen, int tab,
                       bool season_graph, bool player_show_marks) {
    remove_all_series(chart);
    const graph_lines graph = player_graph_lines(chosen, tab, season_graph);
    draw_click_lines(chart, graph, player_show_marks);
}
