#pragma once

#include "views/row_sorting.h"
#include "views/table_source.h"
#include "views/table_types.h"

#include <QAbstractTableModel>

#include <optional>
#include <vector>

class image_list;

// One statistics table as the list shows it, with the pictures of the
// window's image list. A row's texts are made when the row is first asked
// for (the list asks for the rows it shows), all of them once the whole table
// is needed; the table is the same either way. The cells stay Windows-1252
// bytes and are converted only when the view asks for them.
class stats_table_model : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit stats_table_model(const image_list& images, QObject* parent = nullptr);

    // Starts the table of `source`, reusing the storage of the last one. In
    // player tables the picture of column 0 is the race; in team tables it
    // is the team emblem.
    void refill(table_source source);

    // The whole table; every row not made yet is made first.
    const table& contents() const;
    // The whole table in the order the list shows it, made again from its
    // records with another decimal separator (a file's rather than the
    // desktop's).
    table made_again(char decimal_separator) const;
    bool player_rows() const noexcept { return m_player_rows; }
    const table_column& column(int index) const {
        return m_table.columns.at(static_cast<std::size_t>(index));
    }
    const table_row& row(int index) const;
    // The image list index a cell shows, or -1 when it shows none.
    int picture_of(int row, int column) const;
    // Whether a cell of the column with this image index shows a picture.
    bool shows_picture(int column, int image_index) const;

    // Each cell's text and picture, as fitting the columns to their widest
    // cells needs them, without making the rows: see
    // table_source::for_each_distinct_cell. Once the table is whole (a sort
    // made it), every cell.
    void for_each_distinct_cell(const table_source::cell_visitor& visit) const;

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
    void make_all() const;

    const image_list& m_images;
    // Rows are made into the table from the source until all are. Until
    // then the rows stand in the source's order; a sort makes them all.
    mutable table m_table;
    std::optional<table_source> m_source;
    mutable std::vector<char> m_made;
    mutable std::size_t m_unmade = 0;
    // The source's row of each row shown.
    std::vector<std::size_t> m_order;
    bool m_player_rows = false;
    std::vector<char> m_checked;
};
