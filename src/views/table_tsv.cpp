/*
 * Writes the captions and the chosen rows as tab-separated UTF-8 lines, building each in one
 * reused buffer.
 */
#include "views/table_writers.h"

#include "views/windows1252.h"

namespace {

void append_field(std::string& line, const std::string& bytes) {
    // Replacing after the conversion is sound because bytes of a multi-byte UTF-8 character are
    // all 0x80 or above. A "\r\n" becomes two spaces.
    for (char c : windows1252_to_utf8(bytes))
        line += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
}

} // namespace

void write_table_tsv(const table& t, const std::vector<std::size_t>& rows, std::ostream& out) {
    std::string line;
    for (std::size_t c = 0; c < t.columns.size(); ++c) {
        if (c > 0)
            line += '\t';
        append_field(line, t.columns[c].caption);
    }
    out << line << '\n';
    for (const std::size_t r : rows) {
        // An index past the last row is skipped; a repeated index writes its row again.
        if (r >= t.rows.size())
            continue;
        line.clear();
        for (std::size_t c = 0; c < t.columns.size(); ++c) {
            if (c > 0)
                line += '\t';
            append_field(line, t.rows[r].text(c));
        }
        out << line << '\n';
    }
}
