/*
 * Fills a table in two stages: a table_source settles the columns and the row order, then writes
 * the rows one by one. One overload refills the caller's table, the other starts from an empty
 * one.
 */
#include "views/table_builder.h"

#include "model/grelt_statistics.h"
#include "views/table_source.h"

void build_table(table& result, const grelt_statistics& league, table_view view, column_set set,
                 const table_options& options, char decimal_separator,
                 const season_weeks* season) {
    const table_source source(league, view, set, options, decimal_separator, season);
    result.columns = source.columns();
    // Rows already there survive the resize, so make_row overwrites their cells in place.
    result.rows.resize(source.row_count());
    for (std::size_t r = 0; r < result.rows.size(); ++r)
        source.make_row(r, result.rows[r]);
}

table build_table(const grelt_statistics& league, table_view view, column_set set,
                  const table_options& options, char decimal_separator,
                  const season_weeks* season) {
    table result;
    build_table(result, league, view, set, options, decimal_separator, season);
    return result;
}
