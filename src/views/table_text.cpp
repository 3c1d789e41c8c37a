/*
 * Lays a table out in padded columns. A column's width is known only once its header and every row
 * have been measured, so all cells are first turned into terminal text and held in memory. The
 * header, the dash rule and the rows then go through one line writer with the same widths and
 * alignments.
 */
#include "views/table_writers.h"

#include "views/safe_text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr std::string_view column_gap = "  ";

// One cell ready for the terminal and its width on screen: every byte of the
// code page is one character, control characters included (shown as one sign).
struct shown_cell {
    std::string utf8;
    std::size_t width = 0;
};

// The width comes from the Windows-1252 bytes, not from the UTF-8: a euro sign is one byte there
// but three in UTF-8, and takes one column.
shown_cell show(const std::string& bytes) {
    return {terminal_text(bytes), bytes.size()};
}

void write_line(std::ostream& out, const std::vector<shown_cell>& cells,
                const std::vector<std::size_t>& widths, const std::vector<bool>& right) {
    std::string line;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        // This unsigned subtraction needs a width no smaller than the cell's; write_table_text
        // ensures it by taking the maximum over all lines.
        const std::string padding(widths[c] - cells[c].width, ' ');
        if (c > 0)
            line += column_gap;
        if (right[c])
            line += padding + cells[c].utf8;
        else
            line += cells[c].utf8 + padding;
    }
    // Padding at the end of a line is dropped. For a line of spaces alone the search gives npos,
    // npos + 1 wraps to 0, and the whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    out << line << '\n';
}

} // namespace

void write_table_text(const table& t, std::ostream& out) {
    const std::size_t count = t.columns.size();
    std::vector<std::vector<shown_cell>> lines;
    lines.reserve(t.rows.size() + 1);
    std::vector<shown_cell>& header = lines.emplace_back();
    for (const table_column& column : t.columns)
        header.push_back(show(column.caption));
    for (const table_row& row : t.rows) {
        std::vector<shown_cell>& line = lines.emplace_back();
        line.reserve(count);
        // Cells are read by the number of captions, so a row must have at least count - 1
        // sub-items.
        for (std::size_t c = 0; c < count; ++c)
            line.push_back(show(row.text(c)));
    }

    std::vector<std::size_t> widths(count, 0);
    std::vector<bool> right(count);
    for (std::size_t c = 0; c < count; ++c) {
        right[c] = t.columns[c].kind != sort_kind::text;
        for (const auto& line : lines)
            widths[c] = std::max(widths[c], line[c].width);
    }

    write_line(out, lines.front(), widths, right);
    std::vector<shown_cell> rule;
    for (std::size_t width : widths)
        rule.push_back({std::string(width, '-'), width});
    write_line(out, rule, widths, right);
    for (std::size_t i = 1; i < lines.size(); ++i)
        write_line(out, lines[i], widths, right);
}
