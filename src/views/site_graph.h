#pragma once

#include "views/svg_graph.h"

#include <string>
#include <string_view>

// A graph on a page of the site: the SVG drawing with its legend as HTML
// below it, which wraps to the page's width and stays readable on a phone.
std::string site_graph(const graph_lines& lines, svg_graph_style style,
                       std::string_view title = {});
