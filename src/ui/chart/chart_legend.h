#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

// The list of series beside the plot: one row per series, a swatch of its
// colour and its title. Rows that do not fit end in a "+N more" row.
class chart_legend {
public:
    struct entry {
        QString text;
        QColor color; // of the swatch
        QColor line;  // drawn across the swatch when the line has a colour of its own
        bool dimmed = false;      // another line is picked out
        bool picked_out = false;  // this line is
    };
    struct placement {
        QRectF frame; // empty when nothing is shown
        std::vector<QRectF> rows;
        int hidden = 0; // entries left out for lack of room
    };

    chart_legend();

    // How strongly the lines and legend rows that are not picked out still show.
    static constexpr double dimmed_opacity = 0.25;

    bool visible = true;
    QFont font;
    QColor text_color = Qt::white;
    QColor frame_color = Qt::white;
    QColor fill = QColor(0, 0, 0, 150);

    // Places the rows at the top right of area, using at most a share of
    // its width.
    placement place(const std::vector<entry>& entries, const QRectF& area) const;
    void draw(QPainter& painter, const std::vector<entry>& entries, const placement& where) const;
    // The entry whose row holds pos, or -1 (the "+N more" row is none).
    static int entry_at(const placement& where, QPointF pos);
};
