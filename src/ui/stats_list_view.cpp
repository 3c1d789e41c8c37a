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
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Texts whose estimate comes this close to the widest are measured exactly:
// the estimate ignores kerning, which moves a text by a pixel or two.
constexpr int estimate_slack = 6;

// The narrowest a text column is cut to when the row does not fit.
constexpr int text_floor = 130;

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

// The cells of one column whose estimate comes near the widest so far.
struct column_scan {
    struct candidate {
        int estimate;
        std::size_t row;
        std::string text;
        bool picture;
    };
    int widest_estimate = -1;
    std::vector<candidate> near;
    std::size_t kept_after_last_trim = 0;

    void trim() {
        std::erase_if(near, [this](const candidate& c) {
            return c.estimate < widest_estimate - estimate_slack;
        });
        kept_after_last_trim = near.size();
    }
};

// For each column, the row of its widest cell (text and picture), or -1 when
// the table has no rows. Every text is estimated; only those near the widest
// are measured.
std::vector<int> widest_rows(const stats_table_model& model, const QFontMetrics& metrics,
                             const byte_widths& widths, int picture_room) {
    std::vector<column_scan> scans(static_cast<std::size_t>(model.columnCount()));
    model.for_each_distinct_cell(
        [&](std::size_t row, std::size_t column, std::string_view text, int image_index) {
            if (column >= scans.size())
                return;
            const bool picture = model.shows_picture(static_cast<int>(column), image_index);
            const int estimate = widths.estimate(text) + (picture ? picture_room : 0);
            column_scan& scan = scans[column];
            if (estimate < scan.widest_estimate - estimate_slack)
                return;
            scan.widest_estimate = std::max(scan.widest_estimate, estimate);
            scan.near.push_back({estimate, row, std::string(text), picture});
            if (scan.near.size() > 2 * scan.kept_after_last_trim + 64)
                scan.trim();
        });
    std::vector<int> widest(scans.size(), -1);
    for (std::size_t column = 0; column < scans.size(); ++column) {
        column_scan& scan = scans[column];
        scan.trim();
        std::set<std::pair<std::string_view, bool>> measured;
        int widest_width = -1;
        for (const column_scan::candidate& c : scan.near) {
            // Number columns repeat their texts; each once is enough.
            if (!measured.emplace(c.text, c.picture).second)
                continue;
            const int width = metrics.horizontalAdvance(from_windows1252(c.text)) +
                              (c.picture ? picture_room : 0);
            if (width > widest_width) {
                widest_width = width;
                widest[column] = static_cast<int>(c.row);
            }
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
    const std::vector<int> widest = widest_rows(model, metrics, widths, picture_room);
    m_widths.clear();
    for (int column = 0; column < model.columnCount(); ++column) {
        const int caption_width = header->sectionSizeHint(column);
        const int row = widest[static_cast<std::size_t>(column)];
        int cells_width = 0;
        if (row >= 0) {
            // The delegate knows the margins and the picture's place exactly.
            QStyleOptionViewItem option;
            initViewItemOption(&option);
            const QModelIndex index = model.index(row, column);
            cells_width =
                itemDelegateForIndex(index)->sizeHint(option, index).width() + (showGrid() ? 1 : 0);
        }
        const bool fit_cells = model.column(column).width == width_mode::fit_cells;
        const int width =
            fit_cells && row >= 0 ? cells_width : std::max(caption_width, cells_width);
        // Cells with pictures name a race or a team, short names read whole;
        // only the free names of players and coaches are cut.
        const bool may_cut =
            fit_cells && !(row >= 0 && model.index(row, column).data(Qt::DecorationRole).isValid());
        m_widths.push_back(
            {width, may_cut ? std::min(width, std::max(caption_width, text_floor)) : width});
    }
    apply_widths();
}

void stats_list_view::apply_widths() {
    // A long name is cut short (its whole text is the cell's tooltip) only as
    // far as the figures need to stay in sight: the widest texts first, each
    // down to its floor at most.
    int whole = 0;
    for (const column_width& w : m_widths)
        whole += w.natural;
    const int room = viewport()->width();
    int level = std::numeric_limits<int>::max();
    if (whole > room) {
        const auto row_width = [this](int cut_at) {
            int total = 0;
            for (const column_width& w : m_widths)
                total += std::max(w.floor, std::min(w.natural, cut_at));
            return total;
        };
        // The widest level at which the row fits, found by halving.
        int low = 0;
        int high = 0;
        for (const column_width& w : m_widths)
            high = std::max(high, w.natural);
        while (low < high) {
            const int middle = low + (high - low + 1) / 2;
            if (row_width(middle) <= room)
                low = middle;
            else
                high = middle - 1;
        }
        level = low;
    }
    QHeaderView* header = horizontalHeader();
    for (std::size_t column = 0; column < m_widths.size(); ++column) {
        const column_width& w = m_widths[column];
        header->resizeSection(static_cast<int>(column), std::max(w.floor, std::min(w.natural, level)));
    }
}

void stats_list_view::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    apply_widths();
}
