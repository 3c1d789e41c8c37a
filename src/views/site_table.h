#pragma once

#include "views/table_types.h"
#include "views/table_writers.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A table of the site that may be long (up to tens of thousands of rows):
// its rows go into the page as data, and report.js shows them a page of rows
// at a time, sorts them in memory at a header click and filters them as the
// filter box is typed into. The page holds a box with the filter, the table's
// header, its first page of rows and the data; id names the table within the
// page, which lies a folder below the site's root. link gives a cell's target
// from the site's root ("" for none).
void append_site_table(std::string& page, const table& t, std::string_view id,
                       const cell_link& link);

// The same from rows made one at a time, so a long table is never held
// whole: row_at(r) makes row r, and the link of its cells is asked for
// before the next row is made. spill, when given, is handed the page
// whenever it has grown long, to write out what it holds and empty it.
using site_row_maker = std::function<const table_row&(std::size_t row)>;
using site_row_link = std::function<std::string(const table_row& row, std::size_t column)>;
using page_spill = std::function<void(std::string& page)>;
void append_site_table(std::string& page, const std::vector<table_column>& columns,
                       std::size_t row_count, const site_row_maker& row_at, std::string_view id,
                       const site_row_link& link, const page_spill& spill = {});
