#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <unordered_map>

class chart_widget;
class chart_series;
struct graph_line;
struct graph_lines;

// The point labels of one drawing, each text made once and shared: the lines
// of thousands of players label the same few thousand weeks.
class shared_labels {
public:
    const QString& operator()(std::string_view label);

private:
    struct text_hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept {
            return std::hash<std::string_view>{}(text);
        }
    };
    std::unordered_map<std::string, QString, text_hash, std::equal_to<>> m_texts;
};

// What the team graphs, the player graphs and the profile's history graph
// share.

// The design settings of the graph charts: lime title and white axis labels
// in Arial 11 px, the white back wall with a clear brush, our background
// picture, a legend of the series, the flat view at a rotation of 345, and
// the title "Rushing Tiles" until the first drawing.
void apply_graph_design(chart_widget& chart);

// Takes every series off the chart and destroys it.
void remove_all_series(chart_widget& chart);

// Adds the line's points (x, y, label; the point colour left to the series)
// and sets its title (the legend text) and colour.
void fill_series(chart_series& series, const graph_line& line);
void fill_series(chart_series& series, const graph_line& line, shared_labels& labels);

// Makes one click series per line of graph, labelled with the line's title:
// marks shown as show_marks says, line pen 2 white (0 in 3-D), the label at
// a pseudo-random point (the C library's rand, never seeded, so every run
// draws the same sequence); then sets the chart title. Where a line's label
// divisor is 0 or negative (a league of one or two weeks) no division is
// made and the label goes to the last visible point.
void draw_click_lines(chart_widget& chart, const graph_lines& graph, bool show_marks);
