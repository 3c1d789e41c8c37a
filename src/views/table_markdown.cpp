/*
 * Writes a table as Markdown: the captions, the delimiter line, then one line per row.
 */
#include "views/table_writers.h"

#include "views/safe_text.h"

namespace {

void append_cell(std::string& line, const std::string& bytes) {
    line += ' ';
    line += markdown_text(bytes);
    line += " |";
}

} // namespace

void write_table_markdown(const table& t, std::ostream& out) {
    // The line opens with one bar and each cell adds its closing one, so three cells give four
    // bars.
    std::string line = "|";
    for (const table_column& column : t.columns)
        append_cell(line, column.caption);
    line += "\n|";
    // The colon on the right aligns number columns right.
    for (const table_column& column : t.columns)
        line += column.kind == sort_kind::text ? " --- |" : " ---: |";
    out << line << '\n';
    for (const table_row& row : t.rows) {
        line.clear();
        line += '|';
        for (std::size_t c = 0; c < t.columns.size(); ++c)
            append_cell(line, row.text(c));
        out << line << '\n';
    }
}
