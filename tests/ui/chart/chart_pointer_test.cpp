/*
 * Plays the mouse to a chart with two lines and checks the tip, the zoom and the reset. Pixel
 * positions are asked of the chart itself, so the tests don't depend on its margins. Events go
 * straight to the widget and have been handled when the call returns. The last test checks number
 * formatting without a pointer.
 */
#include "chart/chart_axis.h"
#include "chart/chart_widget.h"
#include "chart/line_series.h"

#include <QImage>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// A chart of two lines over weeks 0 to 40, as the pointer meets it.
struct ChartPointer : ::testing::Test {
    ChartPointer() {
        chart.resize(600, 437);
        for (const auto& [title, scale] : {std::pair{"Blitz", 1.0}, std::pair{"Kings", 0.5}}) {
            auto* series = new line_series(&chart);
            series->set_title(QString::fromLatin1(title));
            for (int week = 0; week <= 40; ++week)
                series->add_point(week, week * scale + 0.25, QStringLiteral("%1/1").arg(week));
            // Being a child of the chart is not enough; this call is what gets the series drawn.
            series->set_parent_chart(&chart);
        }
    }

    void wheel(QPointF at, int notches) {
        // Qt counts 120 units to a wheel notch; positive notches zoom in here, negative ones out.
        QWheelEvent event(at, chart.mapToGlobal(at), QPoint(), QPoint(0, 120 * notches),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&chart, &event);
    }

    chart_widget chart;
};

TEST_F(ChartPointer, ThePointUnderThePointerNamesSeriesLabelAndValue) {
    const QPointF at = *chart.point_pixel(*chart.series(0), 10);
    // About 3.6 pixels off the point, which has to be within tip_tolerance.
    const chart_widget::point_hit hit = chart.point_at(at + QPointF(3, 2), chart.tip_tolerance);
    ASSERT_EQ(hit.series, chart.series(0));
    EXPECT_EQ(hit.index, 10);
    EXPECT_EQ(chart.point_tip(*hit.series, hit.index), "Blitz\n10/1: 10.25");
    chart.left_axis().decimal_separator = QLatin1Char(',');
    EXPECT_EQ(chart.point_tip(*chart.series(1), 4), "Kings\n4/1: 2,25");
    EXPECT_EQ(chart.point_at(QPointF(2, 2), chart.tip_tolerance).series, nullptr);
}

TEST_F(ChartPointer, TheWheelZoomsAroundThePointerAndADoubleClickResets) {
    const QPointF week_30 = *chart.point_pixel(*chart.series(0), 30);
    wheel(week_30, 2);
    const auto [low, high] = chart.horizontal_range();
    // Each notch keeps 0.8 of the range, so two keep 0.64: 40 weeks become 25.6.
    EXPECT_NEAR(high - low, 40 * 0.64, 1e-6);
    // The week under the pointer stays where it was.
    EXPECT_NEAR(chart.point_pixel(*chart.series(0), 30)->x(), week_30.x(), 1.0);
    EXPECT_GT(low, 0);

    // Twenty more notches would leave about 0.3 weeks, so the range stops at its minimum of 2.
    wheel(week_30, 20);
    EXPECT_NEAR(chart.horizontal_range().second - chart.horizontal_range().first, 2, 1e-6);
    wheel(week_30, -30);
    EXPECT_TRUE(chart.bottom_axis().automatic()) << "zoomed out to the whole range";

    wheel(week_30, 3);
    EXPECT_FALSE(chart.bottom_axis().automatic());
    QTest::mouseDClick(&chart, Qt::LeftButton, Qt::NoModifier, QPoint(300, 200));
    EXPECT_TRUE(chart.bottom_axis().automatic());
    EXPECT_EQ(chart.horizontal_range(), (std::pair<double, double>{0, 40}));
}

TEST_F(ChartPointer, AxisLabelsUseTheGivenDecimalSeparator) {
    EXPECT_EQ(chart_axis::format_tick(0.5, 0.1, QLatin1Char(',')), "0,5");
    // Trailing zeros are dropped and at most four decimals kept.
    EXPECT_EQ(chart_axis::format_value(3, QLatin1Char(',')), "3");
    EXPECT_EQ(chart_axis::format_value(2.33333, QLatin1Char(',')), "2,3333");
}

} // namespace
