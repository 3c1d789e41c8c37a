/*
 * Builds a table by hand: make_table sets the columns, then add_row appends rows whose cells must
 * follow the order of those columns.
 */
#include "views/table_making.h"

table make_table(std::vector<std::pair<std::string, sort_kind>> columns) {
    table t;
    for (auto& [caption, kind] : columns)
        t.columns.push_back({std::move(caption), width_mode::fit_caption, kind});
    return t;
}

void add_row(table& t, std::vector<std::string> cells, int caption_image) {
    table_row row;
    // An empty list still adds a row, with an empty caption.
    row.caption = {cells.empty() ? std::string() : std::move(cells.front()), caption_image};
    for (std::size_t i = 1; i < cells.size(); ++i)
        row.sub_items.push_back({std::move(cells[i]), -1});
    t.rows.push_back(std::move(row));
}
