/*
 * Writes a table as BBCode: a row of th cells from the column captions, then one tr of td cells
 * per row, each line gathered in a string before it goes to the stream.
 */
#include "views/table_writers.h"

#include "views/safe_text.h"

namespace {

void append_cell(std::string& line, std::string_view tag, const std::string& bytes) {
    line += '[';
    line += tag;
    line += ']';
    line += bbcode_text(bytes);
    line += "[/";
    line += tag;
    line += ']';
}

} // namespace

void write_table_bbcode(const table& t, std::ostream& out) {
    std::string line = "[table]\n[tr]";
    for (const table_column& column : t.columns)
        append_cell(line, "th", column.caption);
    out << line << "[/tr]\n";
    for (const table_row& row : t.rows) {
        // Assigning, not appending, drops the previous row's text.
        line = "[tr]";
        for (std::size_t c = 0; c < t.columns.size(); ++c)
            append_cell(line, "td", row.text(c));
        out << line << "[/tr]\n";
    }
    out << "[/table]\n";
}
