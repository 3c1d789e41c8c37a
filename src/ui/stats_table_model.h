#pragma once

#include "views/row_sorting.h"
#include "views/table_types.h"

#include <QAbstractTableModel>

#include <functional>
#include <vector>

class image_list;

// One statistics table as the list shows it: the rows and columns built by
// build_table, with the pictures of the window's image list. The cells stay
// Windows-1252 bytes and are converted only when the view asks for them.
class stats_table_model : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit stats_table_model(const image_list& images, QObject* parent = nullptr);

    // Rebuilds the whole table with `build`, which is handed the table of the
    // last fill so it can reuse its storage. In player tables the picture of
    // column 0 is the race; in team tables it is the team emblem.
    void refill(const std::function<void(table&)>& build, bool player_rows);

    const table& contents() const noexcept { return m_table; }
    bool player_rows() const noexcept { return m_player_rows; }
    const table_row& row(int index) const {
        return m_table.rows.at(static_cast<std::size_t>(index));
    }
    // The image list index a cell shows, or -1 when it shows none.
    int picture_of(int row, int column) const;

    // Reorders the rows by one column; selections and the current row follow
    // their rows. Columns outside the table leave it as it is.
    void sort_by(const sort_request& request);

    // The check state of every row, kept for the select/deselect command;
    // the list shows no check boxes.
    void set_all_checked(bool checked);
    bool is_checked(int row) const { return m_checked.at(static_cast<std::size_t>(row)) != 0; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    const table_cell& cell(int row, int column) const;

    const image_list& m_images;
    table m_table;
    bool m_player_rows = false;
    std::vector<char> m_checked;
};
