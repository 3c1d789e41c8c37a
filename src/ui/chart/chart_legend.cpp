/*
 * Lays out, paints and hit-tests the box of series names in the top right corner of an area. place
 * computes the frame and one rectangle per row, and both draw and entry_at work from that
 * placement, so what is clicked matches what is painted. Row i stands for entry i, except that
 * when entries are left out the last row holds their count. draw needs the same entries that place
 * was given.
 */
#include "chart/chart_legend.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace {
constexpr double padding = 4;
constexpr double swatch_width = 14;
constexpr double max_width_share = 0.35;

// Shared by measuring and painting, so that the width fits the text.
QString more_text(int hidden) {
    return QStringLiteral("+%1 more").arg(hidden);
}
} // namespace

chart_legend::chart_legend() {
    font.setFamily("Arial");
    font.setPixelSize(11);
}

chart_legend::placement chart_legend::place(const std::vector<entry>& entries,
                                            const QRectF& area) const {
    placement where;
    // The empty placement returned here makes draw paint nothing and entry_at find nothing.
    if (!visible || entries.empty() || area.isEmpty())
        return where;
    const QFontMetricsF metrics(font);
    const double row_height = metrics.height() + 2;
    // At least one row is kept, even in an area too low for it.
    const int room = std::max(1, static_cast<int>((area.height() - 2 * padding) / row_height));
    const int total = static_cast<int>(entries.size());
    // With 10 entries and room for 6 rows, 6 rows are used and hidden is 10 - 6 + 1 = 5: five
    // names and "+5 more".
    int rows = std::min(total, room);
    if (rows < total) {
        // The last row tells how many were left out.
        where.hidden = total - rows + 1;
    }
    // Room for a three-digit count is kept even when nothing is hidden, so short names do not make
    // the frame narrower than that.
    double text_width = metrics.horizontalAdvance(more_text(std::max(999, where.hidden)));
    for (const entry& e : entries)
        text_width = std::max(text_width, metrics.horizontalAdvance(e.text));
    // The cap stops long names from taking more than 35 percent of the area; draw shortens them to
    // fit.
    const double width =
        std::min(area.width() * max_width_share, 2 * padding + swatch_width + padding + text_width);
    const QRectF frame(area.right() - width, area.top(), width, 2 * padding + rows * row_height);
    where.frame = frame;
    for (int i = 0; i < rows; ++i)
        where.rows.emplace_back(frame.left() + padding, frame.top() + padding + i * row_height,
                                width - 2 * padding, row_height);
    return where;
}

void chart_legend::draw(QPainter& painter, const std::vector<entry>& entries,
                        const placement& where) const {
    if (where.frame.isEmpty())
        return;
    painter.save();
    painter.setPen(QPen(frame_color, 1));
    painter.setBrush(fill);
    painter.drawRect(where.frame);
    painter.setFont(font);
    const int shown = static_cast<int>(where.rows.size());
    for (int i = 0; i < shown; ++i) {
        const QRectF row = where.rows[static_cast<std::size_t>(i)];
        // Must agree with entry_at, which leaves this row out.
        const bool more_row = where.hidden > 0 && i == shown - 1;
        const QRectF text_rect = row.adjusted(swatch_width + padding, 0, 0, 0);
        painter.setPen(text_color);
        if (more_row) {
            painter.drawText(text_rect, Qt::AlignLeft | Qt::AlignVCenter, more_text(where.hidden));
            continue;
        }
        const entry& e = entries[static_cast<std::size_t>(i)];
        painter.setOpacity(e.dimmed ? dimmed_opacity : 1.0);
        const QRectF swatch(row.left(), row.center().y() - 4, swatch_width, 8);
        painter.setPen(QPen(Qt::white, 1));
        painter.setBrush(e.color);
        painter.drawRect(swatch);
        // The line colour is drawn across the swatch only where it would stand out from the fill.
        if (e.line.isValid() && e.line != e.color) {
            painter.setPen(QPen(e.line, 3));
            painter.drawLine(QPointF(swatch.left() + 1, swatch.center().y()),
                             QPointF(swatch.right() - 1, swatch.center().y()));
        }
        painter.setPen(text_color);
        QFont row_font = font;
        row_font.setBold(e.picked_out);
        painter.setFont(row_font);
        // Widths were measured in the plain font, so a bold name can be too wide even without the
        // cap; it is shortened using the bold metrics.
        painter.drawText(text_rect, Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(row_font).elidedText(e.text, Qt::ElideRight,
                                                            text_rect.width()));
        // Font and opacity go back to normal for the next row, since the row with the count sets
        // neither.
        painter.setFont(font);
        painter.setOpacity(1.0);
    }
    painter.restore();
}

// Gives the index into the entries, or -1 for the padding, the row with the count and anywhere
// outside.
int chart_legend::entry_at(const placement& where, QPointF pos) {
    const int shown = static_cast<int>(where.rows.size()) - (where.hidden > 0 ? 1 : 0);
    for (int i = 0; i < shown; ++i)
        if (where.rows[static_cast<std::size_t>(i)].contains(pos))
            return i;
    return -1;
}
