#pragma once

#include "model/color.h"

#include <QColor>

class chart_widget;
class chart_series;
struct graph_line;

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

// A model colour value (0x00BBGGRR) for the screen.
QColor to_qcolor(color_value color);
