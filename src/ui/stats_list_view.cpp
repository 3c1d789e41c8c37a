#include "stats_list_view.h"

#include "display_text.h"
#include "image_list.h"
#include "stats_table_model.h"
#include "views/windows1252.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionHeader>

#include <array>
#include <unordered_set>

namespace {

// Texts whose estimate comes this close to the widest are measured exactly:
// the estimate ignores kerning, which moves a text by a pixel or two.
constexpr int estimate_slack = 6;

// The widest a text column is made.
constexpr int text_cap = 130;

// The width of every Windows-1252 byte in one font, so a text's width can be
// estimated without shaping it: a fill measures tens of thousands of cells.
class byte_widths {
public:
    explicit byte_widths(const QFontMetrics& metrics) {
        for (int byte = 0; byte < 256; ++byte)
            m_widths[static_cast<std::size_t>(byte)] = metrics.horizontalAdvance(QChar(
                static_cast<char16_t>(windows1252_code_point(static_cast<unsigned char>(byte)))));
    }
    int estimate(std::string_view text) const noexcept {
        int width = 0;
        for (char byte : text)
            width += m_widths[static_cast<unsigned char>(byte)];
        return width;
    }

private:
    std::array<int, 256> m_widths{};
};

// The row of the widest cell of a column (text and picture), or -1 when the
// table has no rows.
int widest_row(const stats_table_model& model, int column, const QFontMetrics& metrics,
               const byte_widths& widths, int picture_room) {
    const table& contents = model.contents();
    const int rows = model.rowCount();
    std::vector<int> estimates(static_cast<std::size_t>(rows));
    int widest_estimate = -1;
    for (int row = 0; row < rows; ++row) {
        const int estimate = widths.estimate(contents.rows[static_cast<std::size_t>(row)].text(
                                 static_cast<std::size_t>(column))) +
                             (model.picture_of(row, column) >= 0 ? picture_room : 0);
        estimates[static_cast<std::size_t>(row)] = estimate;
        widest_estimate = std::max(widest_estimate, estimate);
    }
    std::unordered_set<std::string_view> measured[2]; // without and with a picture
    int widest = -1;
    int widest_width = -1;
    for (int row = 0; row < rows; ++row) {
        if (estimates[static_cast<std::size_t>(row)] < widest_estimate - estimate_slack)
            continue;
        const std::string& text =
            contents.rows[static_cast<std::size_t>(row)].text(static_cast<std::size_t>(column));
        const bool picture = model.picture_of(row, column) >= 0;
        // Number columns repeat their texts; each once is enough.
        if (!measured[picture ? 1 : 0].insert(text).second)
            continue;
        const int width =
            metrics.horizontalAdvance(from_windows1252(text)) + (picture ? picture_room : 0);
        if (width > widest_width) {
            widest_width = width;
            widest = row;
        }
    }
    return widest;
}

// Qt draws the arrow of an ascending sort pointing down; the list shows it
// the other way round, pointing the way the values grow: down for the largest
// on top.
class sort_arrow_style : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_IndicatorHeaderArrow) {
            if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option)) {
                QStyleOptionHeader turned(*header);
                if (header->sortIndicator == QStyleOptionHeader::SortUp)
                    turned.sortIndicator = QStyleOptionHeader::SortDown;
                else if (header->sortIndicator == QStyleOptionHeader::SortDown)
                    turned.sortIndicator = QStyleOptionHeader::SortUp;
                QProxyStyle::drawPrimitive(element, &turned, painter, widget);
                return;
            }
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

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
    auto* arrows = new sort_arrow_style;
    arrows->setParent(header);
    header->setStyle(arrows);
}

void stats_list_view::start_fresh() {
    QHeaderView* header = horizontalHeader();
    for (int logical = 0; logical < header->count(); ++logical)
        if (header->visualIndex(logical) != logical)
            header->moveSection(header->visualIndex(logical), logical);
    header->setSortIndicatorShown(false);
    horizontalScrollBar()->setValue(0);
}

void stats_list_view::fit_columns(const stats_table_model& model) {
    const QFontMetrics metrics(font());
    const byte_widths widths(metrics);
    const int picture_room = iconSize().width() + 4;
    QHeaderView* header = horizontalHeader();
    const table& contents = model.contents();
    for (int column = 0; column < model.columnCount(); ++column) {
        const int caption_width = header->sectionSizeHint(column);
        const int row = widest_row(model, column, metrics, widths, picture_room);
        int cells_width = 0;
        if (row >= 0) {
            // The delegate knows the margins and the picture's place exactly.
            QStyleOptionViewItem option;
            initViewItemOption(&option);
            const QModelIndex index = model.index(row, column);
            cells_width =
                itemDelegateForIndex(index)->sizeHint(option, index).width() + (showGrid() ? 1 : 0);
        }
        const bool fit_cells =
            contents.columns[static_cast<std::size_t>(column)].width == width_mode::fit_cells;
        const int width =
            fit_cells && row >= 0 ? cells_width : std::max(caption_width, cells_width);
        // A long name is cut short (its whole text is the cell's tooltip), so
        // the figures stay in sight at the window's first size.
        header->resizeSection(column, fit_cells ? std::min(width, std::max(caption_width, text_cap))
                                                : width);
    }
}
