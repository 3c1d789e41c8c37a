/*
 * Checks which point of a clickable series carries its label. The fixture's chart is drawn by
 * labelled_point, which reads back the marks of that drawing, so a label_index of 0 is resolved
 * only when a test asks for the mark. The tests then compare the index left in the series with the
 * mark drawn, after setting the index directly, changing the axis range or clicking.
 */
#include "chart/chart_widget.h"
#include "graph_fixture.h"
#include "ui/click_series.h"

#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

struct ClickSeries : ::testing::Test {
    ClickSeries() { chart.resize(600, 437); }

    // Each point's x equals its index, so axis ranges in the tests can be read as indices: 0.5 to
    // 2.5 holds points 1 and 2.
    TClickSeries* add_series(int points) {
        auto* series = new TClickSeries(&chart, "Reds");
        for (int x = 0; x < points; ++x)
            series->add_point(x, 10 * x, QString::number(x));
        series->set_marks_visible(true);
        series->set_parent_chart(&chart);
        return series;
    }

    // The index of the one mark the next drawing shows, if any.
    std::optional<int> labelled_point() {
        // The marks describe a drawing, so the chart has to be drawn before they are read.
        render(chart);
        const auto& marks = chart.drawn_marks();
        EXPECT_LE(marks.size(), 1u);
        if (marks.empty())
            return std::nullopt;
        EXPECT_EQ(marks[0].text, "Reds");
        return marks[0].index;
    }

    chart_widget chart;
};

} // namespace

TEST_F(ClickSeries, LabelIndexRulesAtTheFirstDrawing) {
    struct row {
        const char* name;
        int points;
        int label_index;
        std::optional<std::pair<double, double>> range;
        int index_after;
        std::optional<int> mark;
    };
    const row rows[] = {
        {"0 takes the last visible point", 5, 0, std::nullopt, 4, 4},
        {"0 within a narrower range", 5, 0, std::pair{0.5, 2.5}, 2, 2},
        {"a chosen point keeps its label", 5, 3, std::nullopt, 3, 3},
        {"beyond the last point shows none", 5, 9, std::nullopt, 9, std::nullopt},
        {"no visible point gives -1", 5, 0, std::pair{100.0, 200.0}, -1, std::nullopt},
        {"a line of one point", 1, 0, std::nullopt, 0, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        TClickSeries* series = add_series(r.points);
        series->label_index = r.label_index;
        if (r.range)
            chart.bottom_axis().set_range(r.range->first, r.range->second);
        else
            chart.bottom_axis().set_automatic();
        // Drawing comes before the check of label_index, because the drawing is what replaces 0:
        // with five points and a range of 0.5 to 2.5 the index becomes 2.
        EXPECT_EQ(labelled_point(), r.mark);
        EXPECT_EQ(series->label_index, r.index_after);
        // The chart is shared by all rows; a series left on it would add its own mark to the next
        // row's drawing.
        delete series;
    }
}

TEST_F(ClickSeries, TheFirstDrawnIndexStaysWhenTheRangeChanges) {
    TClickSeries* series = add_series(5);
    EXPECT_EQ(labelled_point(), 4);
    chart.bottom_axis().set_range(0, 2);
    // The first drawing turned 0 into 4, which now counts as a chosen point. Point 4 lies outside
    // 0 to 2, so no label is drawn and the index is kept.
    EXPECT_EQ(labelled_point(), std::nullopt);
    EXPECT_EQ(series->label_index, 4);
}

TEST_F(ClickSeries, ClickingTheFirstPointSendsTheLabelToTheLastVisiblePoint) {
    TClickSeries* series = add_series(5);
    series->label_index = 2;
    chart.bottom_axis().set_range(0, 3);
    // Clicking point 0 stores index 0, the same value that asks for the last visible point, so the
    // next drawing labels point 3 and not the clicked one.
    series->series_click(*series, 0, Qt::LeftButton, {}, {});
    EXPECT_EQ(series->label_index, 0);
    EXPECT_EQ(labelled_point(), 3);
}

TEST_F(ClickSeries, AMouseClickOnAPointMovesTheLabelThere) {
    TClickSeries* series = add_series(5);
    series->label_index = 9; // no label until a point is clicked
    chart.show();
    EXPECT_EQ(labelled_point(), std::nullopt);
    QTest::mouseClick(&chart, Qt::LeftButton, {}, chart.point_pixel(*series, 2)->toPoint());
    EXPECT_EQ(series->label_index, 2);
    EXPECT_EQ(labelled_point(), 2);

    // Hidden marks draw nothing, but clicks still choose the point.
    series->set_marks_visible(false);
    QTest::mouseClick(&chart, Qt::LeftButton, {}, chart.point_pixel(*series, 1)->toPoint());
    EXPECT_EQ(series->label_index, 1);
    EXPECT_EQ(labelled_point(), std::nullopt);
}
