#pragma once

#include "views/table_types.h"
#include "views/table_writers.h"

#include <string>
#include <string_view>

// A table of the site that may be long (up to tens of thousands of rows):
// its rows go into the page as data, and report.js shows them a page of rows
// at a time, sorts them in memory at a header click and filters them as the
// filter box is typed into. The page holds a box with the filter, the table's
// header and the data; id names the table within the page. link gives a
// cell's target from the site's root ("" for none).
void append_site_table(std::string& page, const table& t, std::string_view id,
                       const cell_link& link);
