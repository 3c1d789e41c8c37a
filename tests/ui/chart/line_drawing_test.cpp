/*
 * Checks two shortcuts for lines with many points per pixel column: dropping points that add
 * nothing to a column's extent, and filling the covered area as one band. Thinning is compared
 * with an exact result, the band by drawing it and looking at pixels. The last test pits two forms
 * of the band, polygon and rectangles, against each other on made-up lines.
 */
#include "chart/dense_band.h"
#include "chart/polyline_thinning.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

TEST(ThinPolyline, KeepsTheEndsAndEachColumnsExtremesInOrder) {
    QPolygonF line;
    line << QPointF(0.1, 5) << QPointF(1.1, 9) << QPointF(1.3, 2) << QPointF(1.5, 7)
         << QPointF(1.7, 1) << QPointF(1.9, 4) << QPointF(2.5, 6) << QPointF(3.2, 3);
    const QPolygonF thinned = thin_polyline(line);
    // Column 1 holds five points. The highest value, 9 at 1.1, and the lowest, 1 at 1.7, stay in
    // that order; the three others go.
    EXPECT_EQ(thinned, (QPolygonF{QPointF(0.1, 5), QPointF(1.1, 9), QPointF(1.7, 1),
                                  QPointF(2.5, 6), QPointF(3.2, 3)}));
    // Too few points to thin.
    const QPolygonF short_line{QPointF(0, 0), QPointF(0.2, 9), QPointF(0.4, 1)};
    EXPECT_EQ(thin_polyline(short_line), short_line);
}

TEST(DenseBand, FillsWhatTheZigzagCoversColumnByColumn) {
    // Forty points over ten pixel columns, bouncing between 10 and 30.
    QPolygonF zigzag;
    // Steps of 0.25 put four points in each pixel column, which makes the line dense; three points
    // over ten pixels are not.
    for (int i = 0; i < 40; ++i)
        zigzag << QPointF(20 + i * 0.25, i % 2 == 0 ? 10 : 30);
    ASSERT_TRUE(is_dense(zigzag));
    EXPECT_FALSE(is_dense(QPolygonF{QPointF(0, 0), QPointF(5, 5), QPointF(10, 0)}));

    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawPolygon(dense_band(zigzag, 1));
    painter.end();
    auto lit = [&](int x, int y) { return image.pixel(x, y) == qRgb(255, 255, 255); };
    for (int x = 20; x < 30; ++x)
        for (int y = 10; y < 30; ++y)
            ASSERT_TRUE(lit(x, y)) << x << "," << y;
    EXPECT_TRUE(lit(19, 20)) << "widened sideways by the pen";
    EXPECT_TRUE(lit(25, 9)) << "and upwards";
    EXPECT_FALSE(lit(25, 7));
    EXPECT_FALSE(lit(32, 20));
}

// The rects are what filling the band takes, pixel for pixel.
TEST(DenseBand, ItsPixelsAreThoseTheFilledPolygonTakes) {
    // A fixed seed makes each run draw the same 40 lines. next returns multiples of 1/64 from 0 up
    // to, but not including, limit.
    std::uint32_t seed = 7;
    const auto next = [&seed](int limit) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<double>((seed >> 8) % static_cast<std::uint32_t>(limit * 64)) / 64;
    };
    for (int trial = 0; trial < 40; ++trial) {
        QPolygonF line;
        double x = 3 + next(4);
        const int points = 20 + static_cast<int>(next(200));
        for (int i = 0; i < points; ++i, x += next(2) / 2)
            line << QPointF(x, 5 + next(50));
        // Trials vary pen and sweep separately: every third has half width 0.5, every fourth a
        // sweep, and trial 0 has both.
        const double half_width = trial % 3 == 0 ? 0.5 : 1 + next(2);
        const QPointF sweep = trial % 4 == 0 ? QPointF(6, -4) : QPointF();
        const auto draw = [&](auto fill) {
            QImage image(200, 80, QImage::Format_RGB32);
            image.fill(Qt::black);
            QPainter painter(&image);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Qt::white);
            fill(painter);
            return image;
        };
        const QImage polygon =
            draw([&](QPainter& p) { p.drawPolygon(dense_band(line, half_width, sweep)); });
        const QImage rects =
            draw([&](QPainter& p) { p.drawRects(dense_band_pixels(line, half_width, sweep)); });
        ASSERT_EQ(polygon, rects) << "trial " << trial;
    }
}
