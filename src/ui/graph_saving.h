#pragma once

#include <QString>

class chart_widget;

// Writes the chart as shown to path: an SVG drawing when path ends in
// ".svg", otherwise a PNG picture at twice the shown size. False when the
// file could not be written.
bool save_graph(chart_widget& chart, const QString& path);
