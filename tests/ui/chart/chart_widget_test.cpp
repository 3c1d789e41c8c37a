/*
 * Drives a real chart widget through its public methods, synthetic mouse clicks and drawings into
 * an image, and checks what it reports back. Apart from the axis arithmetic, which needs no
 * widget, the tests share a fixture that supplies a chart and a helper for putting lines on it.
 * Marks are a by-product of drawing, so they are read only after render() has run. Click positions
 * are asked of the chart itself, through point_pixel or legend_rect, just before they are used.
 */
#include "chart/chart_axis.h"
#include "chart/chart_render.h"
#include "chart/chart_widget.h"
#include "chart/line_series.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <set>

#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture for each test, so ranges, view settings and lines never carry
// over from one test to the next.
struct ChartWidget : ::testing::Test {
    ChartWidget() { chart.resize(600, 437); }

    // Returns a line the chart owns: a test may delete it early, and otherwise it dies with the
    // chart. Each point is labelled with its x value.
    line_series* add_line(const std::vector<std::pair<double, double>>& values) {
        auto* series = new line_series(&chart);
        for (auto [x, y] : values)
            series->add_point(x, y, QString::number(x));
        // Constructing with the chart only settles ownership; this call is what makes the line
        // count and be drawn.
        series->set_parent_chart(&chart);
        return series;
    }

    chart_widget chart;
};

} // namespace

TEST(ChartAxis, TicksAreRoundAndCoverTheRange) {
    struct row {
        double span;
        int max_ticks;
        double step;
    };
    // The step is the span divided by the tick limit, taken up to a round number: 3000 / 4 = 750
    // becomes 1000, and 0.9 / 5 = 0.18 becomes 0.2. A span of zero still gives a usable step of 1.
    for (const row r : {row{10, 5, 2}, row{100, 5, 20}, row{7, 10, 1}, row{0.9, 5, 0.2},
                        row{3000, 4, 1000}, row{0, 5, 1}}) {
        SCOPED_TRACE(r.span);
        EXPECT_DOUBLE_EQ(chart_axis::nice_step(r.span, r.max_ticks), r.step);
    }
    // Ticks are multiples of the step within the range, so they start at -2 rather than at the
    // lower end, -3.
    EXPECT_EQ(chart_axis::ticks(-3, 7, 2), (std::vector<double>{-2, 0, 2, 4, 6}));
    // The step decides the decimals, which hides floating-point noise in the value.
    EXPECT_EQ(chart_axis::format_tick(0.6000000001, 0.2), "0.6");
    EXPECT_EQ(chart_axis::format_tick(1500, 500), "1500");
    // 2 / 20 would allow a step of 0.1; the last argument keeps it from going below 1.
    EXPECT_DOUBLE_EQ(chart_axis::nice_step(2, 20, true), 1) << "counts step by whole numbers";
    EXPECT_DOUBLE_EQ(chart_axis::nice_step(50, 5, true), 10);
}

TEST_F(ChartWidget, CountsAreLabelledInWholeNumbersAndAveragesInFractions) {
    struct row {
        std::vector<std::pair<double, double>> values;
        QStringList labels;
    };
    // Lines of one constant value still need an axis with some height: all at -2 is labelled from
    // -3 to -1, while all at 0 starts at 0. The empty list marks the fractional case, where every
    // label must have a decimal point.
    for (const row& r : {row{{{0, 0}, {1, 1}, {2, 2}}, {"0", "1", "2"}},
                         row{{{0, 0}, {1, 0}}, {"0", "1"}},
                         row{{{0, -2}, {1, -2}}, {"-3", "-2", "-1"}},
                         row{{{0, 0}, {1, 0.5}}, {}}}) {
        line_series* line = add_line(r.values);
        const QStringList labels = chart.left_labels();
        if (r.labels.isEmpty())
            EXPECT_EQ(labels.filter(".").size(), labels.size()) << labels.join(' ').toStdString();
        else
            EXPECT_EQ(labels, r.labels);
        // Takes the line off the chart, so the next row's axis is fitted to its own values alone.
        delete line;
    }
}

TEST_F(ChartWidget, SeriesAreDrawnFromTheirParentChartOnAndDieWithTheChart) {
    auto* series = new line_series(&chart);
    series->add_point(0, 1);
    EXPECT_EQ(chart.series_count(), 0) << "owned, but not yet drawn";
    series->set_parent_chart(&chart);
    ASSERT_EQ(chart.series_count(), 1);

    // A QPointer becomes null when its object is destroyed, which tells removal from destruction
    // without touching freed memory.
    QPointer<line_series> watched = series;
    chart.remove_series(series);
    EXPECT_EQ(chart.series_count(), 0);
    EXPECT_FALSE(watched.isNull()) << "removing does not destroy";
    delete series;
    EXPECT_TRUE(watched.isNull());

    auto* other_chart = new chart_widget;
    QPointer<line_series> survivor = new line_series(other_chart);
    survivor->set_parent_chart(other_chart);
    delete other_chart;
    EXPECT_TRUE(survivor.isNull());
}

TEST_F(ChartWidget, AClickOnAPointReportsItsIndexAndButton) {
    line_series* line = add_line({{0, 5}, {1, 8}, {2, 3}, {3, 9}});
    std::vector<std::pair<int, Qt::MouseButton>> clicks;
    line->on_click = [&](chart_series& sender, int index, Qt::MouseButton button,
                         Qt::KeyboardModifiers, QPoint) {
        EXPECT_EQ(&sender, line);
        clicks.emplace_back(index, button);
    };
    chart.show();
    const QPointF third = chart.point_pixel(*line, 2).value();
    // A click two pixels off in each direction still hits the point.
    QTest::mouseClick(&chart, Qt::RightButton, {}, (third + QPointF(2, -2)).toPoint());
    const QPointF first = chart.point_pixel(*line, 0).value();
    QTest::mouseClick(&chart, Qt::LeftButton, {}, (first + QPointF(0, -40)).toPoint());
    EXPECT_EQ(clicks, (std::vector<std::pair<int, Qt::MouseButton>>{{2, Qt::RightButton}}))
        << "the second click was far from any point";
}

TEST_F(ChartWidget, TheLegendReportsClicksWithTheirButton) {
    add_line({{0, 1}, {1, 2}})->set_title("Reds");
    QSignalSpy spy(&chart, &chart_widget::legend_clicked);
    chart.show();
    const QRectF legend = chart.legend_rect();
    ASSERT_FALSE(legend.isEmpty());
    QTest::mouseClick(&chart, Qt::RightButton, {}, legend.center().toPoint());
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<Qt::MouseButton>(), Qt::RightButton);
}

TEST_F(ChartWidget, MarkTextHookReplacesOrSuppressesEachMark) {
    line_series* line = add_line({{0, 5}, {1, 8}, {2, 3}});
    line->set_marks_visible(true);
    // The hook edits the text in place, and a mark left with empty text is not drawn, so only
    // index 1 remains.
    line->on_get_mark_text = [](chart_series&, int index, QString& text) {
        text = index == 1 ? QStringLiteral("middle") : QString();
    };
    render(chart);
    ASSERT_EQ(chart.drawn_marks().size(), 1u);
    const drawn_mark& mark = chart.drawn_marks()[0];
    EXPECT_EQ(mark.index, 1);
    EXPECT_EQ(mark.text, "middle");
    EXPECT_EQ(mark.anchor, chart.point_pixel(*line, 1).value());

    // A hook that reads the value gets it, unless it says it ignores it.
    QStringList passed;
    line->on_get_mark_text = [&](chart_series&, int, QString& text) { passed << text; };
    render(chart);
    EXPECT_EQ(passed, (QStringList{"5", "8", "3"}));
    passed.clear();
    // The hook is still called for each point, but with empty text instead of the value.
    line->mark_handler_ignores_value = true;
    render(chart);
    EXPECT_EQ(passed, (QStringList{"", "", ""}));

    // The flag above is still set, yet the values come back: it matters only while a hook is
    // installed.
    line->on_get_mark_text = nullptr;
    render(chart);
    EXPECT_EQ(chart.drawn_marks().size(), 3u) << "unhooked, every point shows its value";
    EXPECT_EQ(chart.drawn_marks()[1].text, "8");

    line->set_marks_visible(false);
    render(chart);
    EXPECT_TRUE(chart.drawn_marks().empty());
}

TEST_F(ChartWidget, TheLegendRowOfTheLeftOutNamesItsCountInFull) {
    // Far more entries than the chart has room for, so the count in the last row runs to five
    // digits.
    const chart_legend::placement where = chart.legend().place(
        std::vector<chart_legend::entry>(12000, {QStringLiteral("a"), Qt::red, {}}),
        QRectF(chart.rect()));
    ASSERT_GT(where.hidden, 11000);
    const QString more = QStringLiteral("+%1 more").arg(where.hidden);
    EXPECT_GE(where.rows.back().width(),
              14 + 4 + QFontMetricsF(chart.legend().font).horizontalAdvance(more));
}

// Hundreds of lines are drawn as pixel columns, not smoothed one by one: the
// picture then holds only the wall's, the pens' and the lines' own colours.
TEST_F(ChartWidget, CrowdedLinesAreDrawnWithoutSmoothing) {
    // Keeps the legend's own drawing out of the colours counted.
    chart.legend().visible = false;
    const auto colours_drawn = [&](int lines) {
        for (int i = 0; i < lines; ++i) {
            // Few points far apart: no line is dense.
            line_series* line = add_line({{0, i % 7}, {50, 20 - i % 5}, {100, i % 3}});
            line->set_color(i % 2 == 0 ? Qt::red : Qt::blue);
        }
        const QImage picture = render(chart);
        std::set<QRgb> colours;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                colours.insert(picture.pixel(x, y));
        // Deleting a series also removes it from the chart, which ends this loop and gives the
        // next call an empty chart.
        while (chart.series_count() > 0)
            delete chart.series(0);
        return colours;
    };
    // Smoothing blends a line's edge with what lies behind it, so even three lines yield many
    // shades.
    EXPECT_GT(colours_drawn(3).size(), 20u) << "a few lines are smoothed";
    const std::set<QRgb> crowded = colours_drawn(300);
    // Equal red and green admits the greys; red blended into a grey has more red than green and
    // fails.
    for (const QRgb colour : crowded)
        EXPECT_TRUE(colour == qRgb(255, 0, 0) || colour == qRgb(0, 0, 255) ||
                    colour == qRgb(255, 255, 255) || qRed(colour) == qGreen(colour))
            << std::hex << colour;
}

TEST_F(ChartWidget, LastVisibleIndexFollowsTheHorizontalRange) {
    line_series* line = add_line({{0, 1}, {1, 1}, {2, 1}, {3, 1}});
    EXPECT_EQ(line->last_visible_index(), 3);
    // Only x = 1 and x = 2 lie within this range, so the last visible index is 2.
    chart.bottom_axis().set_range(0.5, 2.5);
    EXPECT_EQ(line->last_visible_index(), 2);
    chart.bottom_axis().set_range(10, 20);
    EXPECT_EQ(line->last_visible_index(), -1);
    chart.remove_series(line);
    // With the range automatic again, the -1 can't be put down to the points lying outside it.
    chart.bottom_axis().set_automatic();
    EXPECT_EQ(line->last_visible_index(), -1) << "in no chart";
}

TEST_F(ChartWidget, TurningTheThreeDimensionalViewMovesThePoints) {
    line_series* line = add_line({{0, 0}, {10, 10}});
    line->line_pen.setWidth(0);
    const QPointF flat = chart.point_pixel(*line, 1).value();
    const QImage flat_image = render(chart);

    chart.set_view_3d(true);
    const QPointF slanted = chart.point_pixel(*line, 1).value();
    chart.set_orthogonal(false);
    chart.set_rotation(265);
    const QPointF side_on = chart.point_pixel(*line, 1).value();
    chart.set_rotation(365);
    const QPointF turned = chart.point_pixel(*line, 1).value();
    const QImage turned_image = render(chart);

    EXPECT_NE(flat, slanted);
    EXPECT_GT(std::abs(side_on.x() - turned.x()), 50) << side_on.x() << " vs " << turned.x();
    EXPECT_NE(flat_image, turned_image);
    // Every point stays inside the chart, however it is turned.
    for (int rotation = 265; rotation <= 365; rotation += 10) {
        chart.set_rotation(rotation);
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(QRectF(chart.rect()).contains(chart.point_pixel(*line, i).value()))
                << rotation;
    }
}
