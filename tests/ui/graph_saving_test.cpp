/*
 * Builds small charts directly, without the main window, and checks what is written from them:
 * picture files through save_graph, where the name's ending selects PNG or SVG, and SVG text
 * through chart_svg. Each chart is sized and its series filled before set_parent_chart attaches
 * the series.
 */
#include "chart/chart_widget.h"
#include "chart/line_series.h"
#include "ui/file_names.h"
#include "ui/graph_saving.h"

#include "support/temp_folder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>

TEST(GraphSaving, SavedAsPngAtTwiceTheShownSizeAndAsSvg) {
    chart_widget chart;
    chart.resize(600, 437);
    auto* series = new line_series(&chart);
    series->set_title(QStringLiteral("Blitz"));
    for (int week = 0; week <= 40; ++week)
        series->add_point(week, week + 0.25, QStringLiteral("%1/1").arg(week));
    series->set_parent_chart(&chart);

    temp_folder folder;
    ASSERT_TRUE(save_graph(chart, QString::fromStdString(folder.file("graph.png"))));
    const QImage png(QString::fromStdString(folder.file("graph.png")));
    EXPECT_EQ(png.size(), QSize(1200, 874));
    ASSERT_TRUE(save_graph(chart, QString::fromStdString(folder.file("graph.svg"))));
    const auto svg = file_contents(folder.file("graph.svg"));
    const std::string text(svg.begin(), svg.end());
    EXPECT_NE(text.find("<svg"), std::string::npos);
    EXPECT_NE(text.find("Blitz"), std::string::npos);
    // The folder "missing" was never made, so the file cannot be created, and the reason must
    // carry the system's own error text.
    EXPECT_EQ(save_graph(chart, QString::fromStdString(folder.file("missing/graph.png"))).reason,
              "cannot be created (No such file or directory)");
#ifndef _WIN32
    // A name that is not UTF-8 (POSIX names are bytes) is saved under its
    // very bytes.
    const std::string latin1 = folder.file("gr\xe4ph.png");
    // The byte e4 followed by "p" is not valid UTF-8, so the name has to survive the trip through
    // QString. The same chart was saved as graph.png, so equal sizes show that a whole picture was
    // written.
    ASSERT_TRUE(save_graph(chart, qt_file_name(latin1)));
    EXPECT_EQ(file_contents(latin1).size(), file_contents(folder.file("graph.png")).size());
#endif
}

// The drawing Save graph writes where Qt has no SVG module.
TEST(GraphSaving, TheWebReportsWriterDrawsTheShownLines) {
    chart_widget chart;
    chart.resize(600, 437);
    chart.set_title_lines({QStringLiteral("rushing_tiles")});
    auto* series = new line_series(&chart);
    series->set_title(QStringLiteral("Bj\u00f6rn \u2020"));
    series->set_color(QColor(255, 0, 0));
    for (int week = 1; week <= 3; ++week)
        series->add_point(week, week * 10, QStringLiteral("%1/1").arg(week));
    series->set_parent_chart(&chart);

    const std::string svg = chart_svg(chart);
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the text begins with the XML declaration.
    EXPECT_EQ(svg.rfind("<?xml", 0), 0U);
    EXPECT_NE(svg.find("<svg xmlns=\"http://www.w3.org/2000/svg\""), std::string::npos);
    EXPECT_NE(svg.find("rushing_tiles"), std::string::npos);
    EXPECT_NE(svg.find("Bj\u00f6rn \u2020"), std::string::npos); // back to UTF-8 whole
    EXPECT_NE(svg.find("#ff0000"), std::string::npos);
    EXPECT_NE(svg.find("<polyline"), std::string::npos);
    // The third point's label, with the brackets of the tags around it, must be the whole text of
    // an element.
    EXPECT_NE(svg.find(">3/1<"), std::string::npos);
}
