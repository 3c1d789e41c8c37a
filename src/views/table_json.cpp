/*
 * Writes a table as a JSON array with one object per row, its keys being the column captions. A
 * cell goes out bare only if its column holds numbers and its text fits the JSON number grammar.
 */
#include "views/table_writers.h"

#include "views/json_text.h"

#include <cctype>

namespace {

// Number cells go out as JSON numbers when their text is one ("2.3333",
// "-3", "5E-5"); anything else stays a string.
bool is_json_number(const std::string& text) {
    std::size_t i = 0;
    // Moves i past a run of digits and returns the run's length, so 0 means a required digit is
    // absent.
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
            ++i;
        return i - start;
    };
    if (i < text.size() && text[i] == '-')
        ++i;
    const std::size_t whole_start = i;
    const std::size_t whole = digits();
    // JSON allows a leading zero only on its own: "0.5" passes, while "05" and ".5" do not.
    if (whole == 0 || (whole > 1 && text[whole_start] == '0'))
        return false;
    if (i < text.size() && text[i] == '.') {
        ++i;
        if (digits() == 0)
            return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    // Leftover characters rule the text out: "2,3333" stops at the comma and stays a string.
    return i == text.size();
}

} // namespace

void write_table_json(const table& t, std::ostream& out) {
    if (t.rows.empty()) {
        out << "[]\n";
        return;
    }
    out << "[\n";
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        out << "  {";
        for (std::size_t c = 0; c < t.columns.size(); ++c) {
            if (c > 0)
                out << ", ";
            write_json_text(out, t.columns[c].caption);
            out << ": ";
            const std::string& cell = t.rows[r].text(c);
            // The column's kind is asked first, so a name such as "49" in a text column keeps its
            // quotes.
            if (t.columns[c].kind != sort_kind::text && is_json_number(cell))
                out << cell;
            else
                write_json_text(out, cell);
        }
        out << (r + 1 < t.rows.size() ? "},\n" : "}\n");
    }
    out << "]\n";
}
