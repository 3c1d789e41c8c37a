/*
 * Serves a statistics table to Qt views and makes a row's texts only when they are asked for.
 * refill takes the source and sizes the storage; row then makes single rows, while contents and
 * sort_by first make all that are left. Until then shown rows and source rows have the same
 * numbers. Sorting moves the rows, their check marks and m_order together, and m_order gives the
 * source row behind each shown row, which lets made_again rebuild the table in the order shown.
 */
#include "stats_table_model.h"

#include "display_text.h"
#include "image_list.h"
#include "model/race.h"
#include "views/table_pictures.h"

#include <algorithm>
#include <numeric>

stats_table_model::stats_table_model(const image_list& images, QObject* parent)
    : QAbstractTableModel(parent), m_images(images) {}

void stats_table_model::refill(table_source source) {
    beginResetModel();
    m_player_rows = source.player_rows();
    m_table.columns = source.columns();
    // Rows kept from the last table keep their storage for the new texts.
    m_table.rows.resize(source.row_count());
    // Kept rows still hold the last table's texts, so a row may be read only through row or after
    // make_all.
    m_made.assign(m_table.rows.size(), 0);
    m_unmade = m_table.rows.size();
    m_source.reset();
    // The source is moved only after the last read from it. An empty table keeps none, and
    // made_again then returns just the columns.
    if (m_unmade > 0)
        m_source.emplace(std::move(source));
    m_order.resize(m_table.rows.size());
    std::iota(m_order.begin(), m_order.end(), std::size_t{0});
    m_checked.assign(m_table.rows.size(), 0);
    endResetModel();
}

// Fills the row on first use, although const. at throws for an index out of range, a negative one
// included, since it becomes a huge unsigned number. m_unmade is tested first because make_all and
// sort_by leave m_made out of date.
const table_row& stats_table_model::row(int index) const {
    const auto r = static_cast<std::size_t>(index);
    table_row& found = m_table.rows.at(r);
    if (m_unmade > 0 && m_made[r] == 0) {
        m_source->make_row(r, found);
        m_made[r] = 1;
        --m_unmade;
    }
    return found;
}

void stats_table_model::make_all() const {
    if (m_unmade == 0)
        return;
    for (std::size_t r = 0; r < m_table.rows.size(); ++r)
        if (m_made[r] == 0)
            m_source->make_row(r, m_table.rows[r]);
    // The flags in m_made are not updated: with the count at zero nobody reads them before the
    // next refill.
    m_unmade = 0;
}

const table& stats_table_model::contents() const {
    make_all();
    return m_table;
}

table stats_table_model::made_again(char decimal_separator) const {
    table result;
    result.columns = m_table.columns;
    if (!m_source)
        return result;
    const table_source source = m_source->with_decimal_separator(decimal_separator);
    result.rows.resize(m_order.size());
    // After a sort with m_order {2, 0, 1}, the first row of the result is made from source row 2.
    // m_table itself is not touched.
    for (std::size_t r = 0; r < m_order.size(); ++r)
        source.make_row(m_order[r], result.rows[r]);
    return result;
}

const table_cell& stats_table_model::cell(int row_index, int column) const {
    const table_row& r = row(row_index);
    // Column n is sub_items[n - 1]. The column is not checked here, so callers compare it with the
    // row's length first.
    return column == 0 ? r.caption : r.sub_items[static_cast<std::size_t>(column - 1)];
}

bool stats_table_model::shows_picture(int column, int image_index) const {
    if (column == 0) {
        // The row picture of a player is the race itself: a race the game
        // does not know has no picture, rather than borrowing another one.
        return m_player_rows ? (image_index >= 0 && image_index < race_count)
                             : image_index == table_images::team_emblem;
    }
    return m_images.contains(image_index);
}

int stats_table_model::picture_of(int row_index, int column) const {
    if (row_index < 0 || row_index >= rowCount() || column < 0 || column >= columnCount())
        return -1;
    // A row may be shorter than the column list: with three sub items, columns 0 to 3 exist and
    // column 4 has no picture.
    if (static_cast<std::size_t>(column) > row(row_index).sub_items.size())
        return -1;
    const int index = cell(row_index, column).image_index;
    return shows_picture(column, index) ? index : -1;
}

// While rows are unmade the source is asked instead, so measuring columns does not fill m_table.
// Once all are made every cell is visited, repeats included, so a visitor must cope with the same
// text twice.
void stats_table_model::for_each_distinct_cell(const table_source::cell_visitor& visit) const {
    if (m_unmade > 0) {
        m_source->for_each_distinct_cell(visit);
        return;
    }
    for (std::size_t r = 0; r < m_table.rows.size(); ++r) {
        const table_row& cells = m_table.rows[r];
        visit(r, 0, cells.caption.text, cells.caption.image_index);
        for (std::size_t c = 0; c < cells.sub_items.size(); ++c)
            visit(r, c + 1, cells.sub_items[c].text, cells.sub_items[c].image_index);
    }
}

void stats_table_model::sort_by(const sort_request& request) {
    if (request.column < 0 || request.column >= columnCount())
        return;
    make_all();
    const sort_kind kind = m_table.columns[static_cast<std::size_t>(request.column)].kind;
    std::vector<table_row>& rows = m_table.rows;

    // order[i] is the old row to be shown at i. It has to be complete before the loop below moves
    // the rows out.
    const std::vector<std::size_t> order = sorted_order(rows, request, kind);

    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<table_row> sorted;
    sorted.reserve(rows.size());
    std::vector<char> checked(rows.size());
    std::vector<int> new_position(rows.size());
    std::vector<std::size_t> source_rows(rows.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        sorted.push_back(std::move(rows[order[i]]));
        checked[i] = m_checked[order[i]];
        source_rows[i] = m_order[order[i]];
        // This is the inverse of order: {2, 0, 1} gives {1, 2, 0}, so old row 0 is now row 1.
        new_position[order[i]] = static_cast<int>(i);
    }
    rows.swap(sorted);
    m_checked.swap(checked);
    m_order.swap(source_rows);

    // Views hold selections and the current cell as persistent indexes. Each is moved to its row's
    // new position, so the same rows stay selected after the sort.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before)
        after.append(
            index.isValid()
                ? createIndex(new_position[static_cast<std::size_t>(index.row())], index.column())
                : QModelIndex());
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Marks belong to shown rows: sort_by carries them along and refill clears them.
void stats_table_model::set_all_checked(bool checked) {
    std::fill(m_checked.begin(), m_checked.end(), checked ? 1 : 0);
}

int stats_table_model::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_table.rows.size());
}

int stats_table_model::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_table.columns.size());
}

QVariant stats_table_model::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int row = index.row();
    const int column = index.column();
    // Asking for the row makes it if needed, and a column beyond its cells shows as empty.
    if (static_cast<std::size_t>(column) > this->row(row).sub_items.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return from_windows1252(cell(row, column).text);
    case Qt::DecorationRole: {
        const int picture = picture_of(row, column);
        return picture < 0 ? QVariant() : QVariant(m_images.icon(picture));
    }
    default:
        return {};
    }
}

QVariant stats_table_model::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount())
        return {};
    return from_windows1252(m_table.columns[static_cast<std::size_t>(section)].caption);
}

Qt::ItemFlags stats_table_model::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
