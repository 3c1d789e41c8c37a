#pragma once

#include "chart/chart_widget.h"

#include <QImage>
#include <QPainter>

// Draws the chart at its own size, as the screen would.
inline QImage render(chart_widget& chart) {
    QImage image(chart.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    chart.paint_chart(painter, chart.rect());
    return image;
}
