#include "chart_render.h"
#include "chart/chart_widget.h"
#include "chart/line_series.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Three flat lines far apart in bright colours on a black chart, so what
// each pixel shows tells which line is drawn there and how strongly.
struct LinePicking : ::testing::Test {
    LinePicking() {
        chart.resize(600, 437);
        const struct {
            const char* title;
            QColor color;
            double y;
        } lines[] = {{"Reds", Qt::red, 10}, {"Greens", Qt::green, 20}, {"Blues", Qt::blue, 30}};
        for (const auto& line : lines) {
            auto* series = new line_series(&chart);
            series->set_title(QString::fromLatin1(line.title));
            series->set_color(line.color);
            series->line_pen = QPen(line.color, 2);
            for (int week = 0; week <= 10; ++week)
                series->add_point(week, line.y);
            series->set_parent_chart(&chart);
        }
    }

    // How much of a line's own colour shows half way along it: its channel
    // above the other two, so white (a grid line, the wall) counts nothing.
    int strength(int series) {
        const QImage image = render(chart);
        const QPoint at = chart.point_pixel(*chart.series(series), 5)->toPoint();
        const QColor seen = image.pixelColor(at);
        const QColor own = chart.series(series)->color();
        const int channels[] = {seen.red(), seen.green(), seen.blue()};
        const int mine = own.red() > 0 ? 0 : own.green() > 0 ? 1 : 2;
        return channels[mine] - std::max(channels[(mine + 1) % 3], channels[(mine + 2) % 3]);
    }

    void move_to(QPointF at) {
        QMouseEvent move(QEvent::MouseMove, at, chart.mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&chart, &move);
    }

    chart_widget chart;
};

} // namespace

TEST_F(LinePicking, APickedLineStaysBrightWhileTheOthersAreDimmed) {
    const int bright = strength(0);
    ASSERT_GT(bright, 200);
    EXPECT_EQ(chart.picked_out(), nullptr);

    chart.set_picked_title(QStringLiteral("Greens"));
    EXPECT_EQ(chart.picked_out(), chart.series(1));
    EXPECT_EQ(strength(1), bright);
    EXPECT_LT(strength(0), bright / 2);
    EXPECT_LT(strength(2), bright / 2);

    // The choice is by name: a drawing that makes the lines anew keeps it.
    chart_series* greens = chart.series(1);
    chart.remove_series(greens);
    greens->set_parent_chart(&chart);
    EXPECT_EQ(chart.picked_out(), greens);

    // A name no line has picks none out.
    chart.set_picked_title(QStringLiteral("Purples"));
    EXPECT_EQ(chart.picked_out(), nullptr);
    EXPECT_EQ(strength(0), bright);
}

TEST_F(LinePicking, ThePointerOnALegendRowPicksItsLineOutUntilItLeaves) {
    chart.set_picked_title(QStringLiteral("Reds"));
    const QRectF legend = chart.legend_rect();
    ASSERT_FALSE(legend.isEmpty());
    // Rows from the top: Reds, Greens, Blues.
    const double row = (legend.height() - 8) / 3;
    move_to(QPointF(legend.center().x(), legend.top() + 4 + 2.5 * row));
    EXPECT_EQ(chart.picked_out(), chart.series(2));
    EXPECT_LT(strength(0), strength(2) / 2);

    move_to(QPointF(10, 10)); // off the legend: the picked line again
    EXPECT_EQ(chart.picked_out(), chart.series(0));
    move_to(QPointF(legend.center().x(), legend.top() + 4 + 1.5 * row));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&chart, &leave);
    EXPECT_EQ(chart.picked_out(), chart.series(0));

    // A click on the legend still says so, whatever the pointer picked out.
    QSignalSpy clicks(&chart, &chart_widget::legend_clicked);
    QTest::mouseClick(&chart, Qt::LeftButton, Qt::NoModifier, legend.center().toPoint());
    EXPECT_EQ(clicks.count(), 1);
}
