/*
 * Writes a table as aligned terminal text in two passes. First show turns each caption and cell
 * into UTF-8 with its screen width; then the widest cell of each column sets the padding
 * write_line adds. All lines must be built before the first is written, since a late row can still
 * widen a column.
 */
#include "cli/table_output.h"

#include "views/windows1252.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr std::string_view column_gap = "  ";
constexpr char32_t replacement_character = 0xFFFD;

// One cell ready for the terminal: UTF-8, control characters (which could
// move the cursor or start escape sequences) shown as a replacement sign,
// and its width on screen. Every byte of the code page is one character.
struct shown_cell {
    std::string utf8;
    std::size_t width = 0;
};

shown_cell show(const std::string& bytes) {
    shown_cell cell;
    for (char byte : bytes) {
        char32_t code_point = windows1252_code_point(static_cast<unsigned char>(byte));
        // A line break or tab inside a cell would break the alignment, so it becomes one visible
        // sign of width 1. The upper range covers DEL and the C1 controls.
        if (code_point < 0x20 || (code_point >= 0x7F && code_point <= 0x9F))
            code_point = replacement_character;
        append_utf8(cell.utf8, code_point);
        // Counts characters, not UTF-8 bytes: byte 0x80 is the euro sign, three bytes in utf8 but
        // one column wide.
        ++cell.width;
    }
    return cell;
}

void write_line(std::ostream& out, const std::vector<shown_cell>& cells,
                const std::vector<std::size_t>& widths, const std::vector<bool>& right) {
    std::string line;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        // The subtraction is unsigned, so widths[c] must be at least the cell's width. A width of
        // 5 and a cell of 3 give two spaces.
        const std::string padding(widths[c] - cells[c].width, ' ');
        if (c > 0)
            line += column_gap;
        if (right[c])
            line += padding + cells[c].utf8;
        else
            line += cells[c].utf8 + padding;
    }
    // Drops the padding after the last cell. On a line of blanks alone the search gives npos, and
    // npos + 1 is 0, so the whole line is erased.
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
