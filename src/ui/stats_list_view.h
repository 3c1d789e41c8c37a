#pragma once

#include <QTableView>

#include <vector>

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
    // so no figure is ever cut off. When the whole row is wider than the list,
    // the widest names of players and coaches are cut (never below 130 pixels
    // or their caption) until it fits; race and team names, shown with their
    // pictures, stay whole. A resize of the list does the same again.
    void fit_columns(const stats_table_model& model);

    // Before a fill: nothing of the last table stays, neither dragged column
    // order, sort arrow nor horizontal scroll position.
    void start_fresh();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void apply_widths();

    struct column_width {
        int natural; // the whole of its widest text
        int floor;   // the narrowest it is cut to
    };
    std::vector<column_width> m_widths;
};
