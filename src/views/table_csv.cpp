/*
 * Writes a table as comma-separated lines, the captions first. Cells are fetched by column number,
 * so each line has as many fields as the table has columns.
 */
#include "views/table_writers.h"

#include "views/safe_text.h"

namespace {

void write_field(std::ostream& out, const std::string& bytes) {
    const std::string text = terminal_text(bytes);
    // Only a comma or a quote brings on quoting, with inner quotes doubled: a "b" becomes "a
    // ""b""".
    if (text.find_first_of(",\"") == std::string::npos) {
        out << text;
        return;
    }
    out << '"';
    for (char c : text) {
        if (c == '"')
            out << '"';
        out << c;
    }
    out << '"';
}

} // namespace

void write_table_csv(const table& t, std::ostream& out) {
    for (std::size_t c = 0; c < t.columns.size(); ++c) {
        if (c > 0)
            out << ',';
        write_field(out, t.columns[c].caption);
    }
    out << '\n';
    for (const table_row& row : t.rows) {
        for (std::size_t c = 0; c < t.columns.size(); ++c) {
            if (c > 0)
                out << ',';
            write_field(out, row.text(c));
        }
        out << '\n';
    }
}
