#pragma once

#include "model/model_pointers.h"
#include "views/table_types.h"

#include <cstdint>
#include <vector>

class grelt_statistics;
struct season_weeks;

// Builds one of the 24 tables from the league. Rows come in the order of a
// fresh fill: stably sorted by caption, bytes compared with a-z folded to A-Z.
// decimal_separator is used in the average cells. With a season, the season
// tables show that season alone (table_source).
table build_table(const grelt_statistics& league, table_view view, column_set set,
                  const table_options& options, char decimal_separator,
                  const season_weeks* season = nullptr);

// The same, refilling a table kept from an earlier fill: its rows' storage is
// reused, which spares a window that refills often most of the allocation.
void build_table(table& result, const grelt_statistics& league, table_view view, column_set set,
                 const table_options& options, char decimal_separator,
                 const season_weeks* season = nullptr);
