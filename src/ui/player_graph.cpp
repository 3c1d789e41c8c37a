#include "ui/player_graph.h"

#include "model/grelt_player.h"
#include "ui/chart/chart_widget.h"
#include "ui/click_series.h"
#include "ui/display_text.h"
#include "ui/graph_drawing.h"
#include "views/graph_series.h"

#include <cstdlib>

void draw_player_graph(chart_widget& chart, const std::vector<grelt_player_ptr>& chosen, int tab,
                       bool season_graph, bool player_show_marks) {
    remove_all_series(chart);
    const graph_lines graph = player_graph_lines(chosen, tab, season_graph);
    for (const graph_line& line : graph.lines) {
        auto* series = new TClickSeries(&chart, from_windows1252(line.title));
        series->set_marks_visible(player_show_marks);
        fill_series(*series, line);
        series->line_pen.setWidth(chart.view_3d() ? 0 : 2);
        series->line_pen.setColor(Qt::white);
        // A player of one record in week 0 gives a divisor of 0: no division
        // is made and the label goes to the last visible point.
        series->label_index = label_index_for(std::rand(), line.label_divisor);
        series->set_parent_chart(&chart);
    }
    chart.set_title_lines({QString::fromStdString(graph.title)});
}
