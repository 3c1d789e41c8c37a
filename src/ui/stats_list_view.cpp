#include "stats_list_view.h"

#include "display_text.h"
#include "image_list.h"
#include "stats_table_model.h"

#include <QFontMetrics>
#include <QHeaderView>

#include <unordered_map>

namespace {

// The row of the widest cell of a column, measured once per distinct text
// (number columns repeat their texts a lot) plus the room of a picture.
int widest_row(const stats_table_model& model, int column, const QFontMetrics& metrics,
               int picture_room) {
    std::unordered_map<std::string_view, int> text_widths;
    int widest = -1;
    int widest_width = -1;
    const table& contents = model.contents();
    for (int row = 0; row < model.rowCount(); ++row) {
        const std::string& text =
            contents.rows[static_cast<std::size_t>(row)].text(static_cast<std::size_t>(column));
        auto [entry, fresh] = text_widths.try_emplace(text, 0);
        if (fresh)
            entry->second = metrics.horizontalAdvance(from_windows1252(text));
        const int width = entry->second + (model.picture_of(row, column) >= 0 ? picture_room : 0);
        if (width > widest_width) {
            widest_width = width;
            widest = row;
        }
    }
    return widest;
}

} // namespace

stats_list_view::stats_list_view(QWidget* parent) : QTableView(parent) {
    setObjectName("ListView1");
    QFont list_font(QStringLiteral("Arial"));
    list_font.setPixelSize(19);
    list_font.setBold(true);
    setFont(list_font);

    QPalette colors = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colors.setColor(group, QPalette::Base, Qt::black);
        colors.setColor(group, QPalette::AlternateBase, Qt::black);
        colors.setColor(group, QPalette::Text, QColor(0, 255, 0));
    }
    setPalette(colors);

    setIconSize(QSize(image_list::picture_size, image_list::picture_size));
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setSortingEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(image_list::picture_size + 2);

    QHeaderView* header = horizontalHeader();
    header->setSectionsMovable(true);
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setStretchLastSection(true);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSortIndicatorShown(false);
}

void stats_list_view::fit_columns(const stats_table_model& model) {
    const QFontMetrics metrics(font());
    const int picture_room = iconSize().width() + 4;
    QHeaderView* header = horizontalHeader();
    const table& contents = model.contents();
    for (int column = 0; column < model.columnCount(); ++column) {
        const int caption_width = header->sectionSizeHint(column);
        const int row = widest_row(model, column, metrics, picture_room);
        int cells_width = 0;
        if (row >= 0) {
            QStyleOptionViewItem option;
            initViewItemOption(&option);
            cells_width = itemDelegateForIndex(model.index(row, column))
                              ->sizeHint(option, model.index(row, column))
                              .width() +
                          (showGrid() ? 1 : 0);
        }
        const bool fit_cells =
            contents.columns[static_cast<std::size_t>(column)].width == width_mode::fit_cells;
        const int width =
            fit_cells && row >= 0 ? cells_width : std::max(caption_width, cells_width);
        header->resizeSection(column, width);
    }
}
