#pragma once

#include "views/table_types.h"

#include <string>
#include <utility>
#include <vector>

// A table made for a page or a report rather than filled like the window's:
// columns fitted to their captions.
table make_table(std::vector<std::pair<std::string, sort_kind>> columns);

// Appends a row of cell texts, the first being the caption.
void add_row(table& t, std::vector<std::string> cells, int caption_image = -1);
