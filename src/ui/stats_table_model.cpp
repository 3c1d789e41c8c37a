#include "stats_table_model.h"

#include "display_text.h"
#include "image_list.h"
#include "model/race.h"

#include <algorithm>

stats_table_model::stats_table_model(const image_list& images, QObject* parent)
    : QAbstractTableModel(parent), m_images(images) {}

void stats_table_model::refill(const std::function<void(table&)>& build, bool player_rows) {
    beginResetModel();
    build(m_table);
    m_player_rows = player_rows;
    m_checked.assign(m_table.rows.size(), 0);
    endResetModel();
}

const table_cell& stats_table_model::cell(int row, int column) const {
    const table_row& r = m_table.rows[static_cast<std::size_t>(row)];
    return column == 0 ? r.caption : r.sub_items[static_cast<std::size_t>(column - 1)];
}

int stats_table_model::picture_of(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return -1;
    if (static_cast<std::size_t>(column) >
        m_table.rows[static_cast<std::size_t>(row)].sub_items.size())
        return -1;
    const int index = cell(row, column).image_index;
    if (column == 0) {
        // The row picture of a player is the race itself: a race the game
        // does not know has no picture, rather than borrowing another one.
        const bool known =
            m_player_rows ? (index >= 0 && index < race_count) : index == table_images::team_emblem;
        return known ? index : -1;
    }
    return m_images.contains(index) ? index : -1;
}

void stats_table_model::sort_by(const sort_request& request) {
    if (request.column < 0 || request.column >= columnCount())
        return;
    const sort_kind kind = m_table.columns[static_cast<std::size_t>(request.column)].kind;
    std::vector<table_row>& rows = m_table.rows;

    const std::vector<std::size_t> order = sorted_order(rows, request, kind);

    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<table_row> sorted;
    sorted.reserve(rows.size());
    std::vector<char> checked(rows.size());
    std::vector<int> new_position(rows.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        sorted.push_back(std::move(rows[order[i]]));
        checked[i] = m_checked[order[i]];
        new_position[order[i]] = static_cast<int>(i);
    }
    rows.swap(sorted);
    m_checked.swap(checked);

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

void stats_table_model::set_all_checked(bool checked) {
    std::fill(m_checked.begin(), m_checked.end(), checked ? 1 : 0);
}

int stats_table_model::rowCount(const QModelIndex& parent) const {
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
    if (static_cast<std::size_t>(column) >
        m_table.rows[static_cast<std::size_t>(row)].sub_items.size())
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
