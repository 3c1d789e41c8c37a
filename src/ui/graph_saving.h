#pragma once

#include "files/file_result.h"

#include <QString>

#include <string>

class chart_widget;

// Writes the chart as shown to path: an SVG drawing when path ends in
// ".svg", otherwise a PNG picture at twice the shown size. Fails, with the
// reason, when the file could not be written; it is then left as it was.
file_result save_graph(chart_widget& chart, const QString& path);

// The chart's title, lines and legend drawn by the web report's SVG writer,
// at the chart's shown size. Save graph writes this where Qt has no SVG
// module (the Windows build).
std::string chart_svg(const chart_widget& chart);
