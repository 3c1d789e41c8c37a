#pragma once

#include "views/table_types.h"

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// The forms a table is shared in, all UTF-8. grelt-stats and the window's
// export both write through these, so the same table gives the same bytes.

// Aligned columns for a terminal, numbers to the right: the captions, a rule
// of dashes, then the rows.
void write_table_text(const table& t, std::ostream& out);

// An array with one object per row, keyed by caption; a number column's cell
// is a JSON number where its text is one.
void write_table_json(const table& t, std::ostream& out);

// The captions, then one line per row, a cell quoted only where it needs it.
// Control characters, line breaks among them, are written as the terminal
// form writes them (safe_text.h), so a csv printed to a terminal is inert.
void write_table_csv(const table& t, std::ostream& out);

// A pipe table: the captions, a delimiter row ("---", "---:" for number
// columns), then the rows; each cell is its text as markdown_text writes it.
void write_table_markdown(const table& t, std::ostream& out);

// A forum table: [table], one [tr] per row, captions in [th], cells in
// [td]; each text as bbcode_text writes it, so no name opens or closes a tag.
void write_table_bbcode(const table& t, std::ostream& out);

// A whole HTML5 document holding the table, titled with title.
void write_table_html(const table& t, std::string_view title, std::ostream& out);

// The start of such a document, up to and with <body>, and its end.
std::string html_page_start(std::string_view title);
constexpr std::string_view html_page_end = "</body>\n</html>\n";

// Where a cell links to ("" for no link), by row and column.
using cell_link = std::function<std::string(std::size_t row, std::size_t column)>;

// Tab-separated text for the clipboard: the captions, then the given rows
// in the given order, one line each; a tab or line break inside a cell
// becomes a space.
void write_table_tsv(const table& t, const std::vector<std::size_t>& rows, std::ostream& out);

// The <table> element alone, one line per row, for pages that hold more.
// Number columns carry class "n"; html_class goes on the table itself.
void append_html_table(std::string& out, const table& t, std::string_view html_class = {},
                       const cell_link& link = {});
