/*
 * Saves a chart as SVG or PNG. save_graph draws into a memory buffer and hands the finished bytes
 * to replace_file, so a drawing failure returns before the target is touched. With GRELT_QT_SVG
 * the chart paints itself through QSvgGenerator; otherwise chart_svg rebuilds graph_lines from the
 * chart's series and passes them to graph_svg.
 */
#include "graph_saving.h"

#include "chart/chart_series.h"
#include "chart/chart_widget.h"
#include "files/atomic_file.h"
#include "ui/display_text.h"
#include "ui/file_names.h"
#include "views/svg_graph.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#ifdef GRELT_QT_SVG
#include <QSvgGenerator>
#endif

#include <cstdint>
#include <span>

namespace {

// A chart without a width or height, such as one not yet laid out, falls back to its size hint.
QSize shown_size(const chart_widget& chart) {
    return chart.size().isEmpty() ? chart.sizeHint() : chart.size();
}

#ifdef GRELT_QT_SVG
bool write_svg(chart_widget& chart, QIODevice& file) {
    const QSize shown = shown_size(chart);
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(shown);
    // The view box matches the size, so one drawing unit is one pixel of the shown chart.
    svg.setViewBox(QRect(QPoint(0, 0), shown));
    svg.setTitle(chart.title_lines().join(QLatin1Char(' ')));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    chart.paint_chart(painter, QRect(QPoint(0, 0), shown));
    // Ending the painter makes the generator write out the document, so it must happen before the
    // buffer is used.
    painter.end();
    return true;
}
#else
bool write_svg(chart_widget& chart, QIODevice& file) {
    const std::string svg = chart_svg(chart);
    // A short write counts as failure, as does the -1 of an error.
    return file.write(svg.data(), static_cast<qint64>(svg.size())) ==
           static_cast<qint64>(svg.size());
}
#endif

} // namespace

std::string chart_svg(const chart_widget& chart) {
    graph_lines lines;
    for (int s = 0; s < chart.series_count(); ++s) {
        const chart_series& series = *chart.series(s);
        graph_line line;
        // The reverse of fill_series, which decodes the line's title from Windows-1252.
        line.title = to_windows1252(series.title());
        // Converted to RGB first, since a QColor may hold another model such as HSV.
        const QColor color = series.color().toRgb();
        line.color = make_color(static_cast<std::uint8_t>(color.red()),
                                static_cast<std::uint8_t>(color.green()),
                                static_cast<std::uint8_t>(color.blue()));
        line.points.reserve(series.points().size());
        for (const chart_point& point : series.points())
            line.points.push_back({point.x, point.y, to_windows1252(point.label)});
        lines.lines.push_back(std::move(line));
    }
    const QSize shown = shown_size(chart);
    svg_graph_style style;
    style.width = shown.width();
    style.height = shown.height();
    style.decimal_separator = table_decimal_separator();
    // Title lines become one: "Rushing Tiles" and "Season 3" give "Rushing Tiles Season 3".
    const std::string title = to_windows1252(chart.title_lines().join(QLatin1Char(' ')));
    std::string svg = graph_svg(lines, style, title);
    // A file of its own, where the writer's output otherwise sits in a page.
    return R"(<?xml version="1.0" encoding="UTF-8"?>)" "\n" +
           svg.insert(svg.find("<svg") + 4, R"( xmlns="http://www.w3.org/2000/svg")");
}

file_result save_graph(chart_widget& chart, const QString& path) {
    // Drawn in memory first, then saved as leagues are: a failed save leaves
    // the old file, and the name reaches the system as every other does.
    QByteArray drawn;
    // The buffer writes into drawn, which is declared first and so outlives it.
    QBuffer buffer(&drawn);
    buffer.open(QIODevice::WriteOnly);
    // Only the last suffix counts, in either case: "a.SVG" is drawn as SVG, while "a.svg.png" and
    // a name without a suffix give PNG.
    if (QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0) {
        if (!write_svg(chart, buffer))
            return file_result::failure(file_problem::cannot_write,
                                        "the graph cannot be drawn as SVG");
    } else if (!chart.to_image(shown_size(chart) * 2).save(&buffer, "PNG")) {
        return file_result::failure(file_problem::cannot_write,
                                    "the graph cannot be drawn as a PNG picture");
    }
    // The span only views the bytes of drawn, which stays unchanged during the call.
    return replace_file(file_system_path(path),
                        std::span(reinterpret_cast<const std::uint8_t*>(drawn.constData()),
                                  static_cast<std::size_t>(drawn.size())));
}
