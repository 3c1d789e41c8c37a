#pragma once

#include "views/table_types.h"

#include <ostream>
#include <string_view>

enum class output_format { text, csv, json };

// The table in UTF-8. text: aligned columns for a terminal, numbers to the
// right. csv: the captions, then one line per row, quoted only where a cell
// needs it. json: an array with one object per row, keyed by caption.
void write_table_text(const table& t, std::ostream& out);
void write_table_csv(const table& t, std::ostream& out);
void write_table_json(const table& t, std::ostream& out);

void write_table(const table& t, output_format format, std::ostream& out);
