#pragma once

#include "views/graph_series.h"

#include <string>
#include <string_view>

struct svg_graph_style {
    int width = 640; // of the plot and its axes; the legend adds rows below
    int height = 300;
    char decimal_separator = '.';  // in the vertical axis's numbers
    std::string_view id = "graph"; // unique within the page: names the lines drawn twice
    bool legend = true;            // false: the page shows the legend itself
};

// Draws graph lines as an <svg> element to put inside an HTML page: a title
// (title, or the lines' own chart title when empty), both axes with round
// numbers, the bottom axis showing the points' labels, one polyline per line
// in its colour (a line of one point as a dot), and a legend. The graph is
// named by its title for readers that do not see it. Texts are Windows-1252 bytes, written as
// UTF-8. The same lines give the same bytes.
std::string graph_svg(const graph_lines& lines, const svg_graph_style& style = {},
                      std::string_view title = {});
