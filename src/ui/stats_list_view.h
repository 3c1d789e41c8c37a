#pragma once

#include <QTableView>

class stats_table_model;

// The statistics list: lime bold text on black, grid lines, whole rows
// selected (several at once), read-only, columns that can be dragged into
// another order, and column widths set by each column's width mode.
class stats_list_view : public QTableView {
    Q_OBJECT
public:
    explicit stats_list_view(QWidget* parent = nullptr);

    // Sets the model's column widths: a column fitted to its cells takes the
    // widest cell (its caption only when it has no rows); a column fitted to
    // its caption takes the caption, or the widest cell where that is wider,
    // so no figure is ever cut off.
    void fit_columns(const stats_table_model& model);

    // Before a fill: nothing of the last table stays, neither dragged column
    // order, sort arrow nor horizontal scroll position.
    void start_fresh();
};
