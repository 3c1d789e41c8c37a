#include "graph_saving.h"

#include "ui/chart/chart_widget.h"

#include <QFileInfo>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

bool save_graph(chart_widget& chart, const QString& path) {
    const QSize shown = chart.size().isEmpty() ? chart.sizeHint() : chart.size();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(shown);
        svg.setViewBox(QRect(QPoint(0, 0), shown));
        svg.setTitle(chart.title_lines().join(QLatin1Char(' ')));
        QPainter painter;
        if (!painter.begin(&svg))
            return false;
        chart.paint_chart(painter, QRect(QPoint(0, 0), shown));
        painter.end();
    } else if (!chart.to_image(shown * 2).save(&file, "PNG")) {
        return false;
    }
    return file.commit();
}
