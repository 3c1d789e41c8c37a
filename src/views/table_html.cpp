/*
 * Renders a table as HTML, either as a fragment appended to the caller's string or as a whole
 * page. For a page, write_table_html joins the start markup, the table and the closing text in
 * memory and sends them to the stream in one go. Cells of number columns carry the class n, which
 * the page's own style aligns right; a page that takes only the fragment has to style that class
 * itself.
 */
#include "views/table_writers.h"

#include "views/html_text.h"

namespace {

bool is_number(const table_column& column) noexcept {
    return column.kind != sort_kind::text;
}

} // namespace

void append_html_table(std::string& out, const table& t, std::string_view html_class,
                       const cell_link& link) {
    out += "<table";
    if (!html_class.empty()) {
        out += " class=\"";
        out += html_class;
        out += '"';
    }
    out += ">\n<thead>\n<tr>";
    for (const table_column& column : t.columns) {
        out += is_number(column) ? "<th class=\"n\">" : "<th>";
        append_html_text(out, column.caption);
        out += "</th>";
    }
    out += "</tr>\n</thead>\n<tbody>\n";
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        out += "<tr>";
        for (std::size_t c = 0; c < t.columns.size(); ++c) {
            out += is_number(t.columns[c]) ? "<td class=\"n\">" : "<td>";
            // The link function is optional, so it is tested before the call. It gets the row's
            // place in t.rows and the column number, and an empty answer leaves the cell as plain
            // text.
            const std::string href = link ? link(r, c) : std::string();
            if (!href.empty()) {
                out += "<a href=\"";
                out += href;
                out += "\">";
            }
            append_html_text(out, t.rows[r].text(c));
            if (!href.empty())
                out += "</a>";
            out += "</td>";
        }
        out += "</tr>\n";
    }
    out += "</tbody>\n</table>\n";
}

// The page is left open after the body tag: the caller adds the content and then html_page_end.
std::string html_page_start(std::string_view title) {
    std::string page = "<!DOCTYPE html>\n"
                       "<html lang=\"en\">\n"
                       "<head>\n"
                       "<meta charset=\"utf-8\">\n"
                       "<title>";
    append_html_text(page, title);
    page += "</title>\n"
            "<style>\n"
            "table { border-collapse: collapse; font-family: sans-serif; }\n"
            "th, td { border: 1px solid #bbb; padding: 2px 8px; text-align: left; }\n"
            "th { background: #eee; }\n"
            ".n { text-align: right; }\n"
            "</style>\n"
            "</head>\n"
            "<body>\n";
    return page;
}

void write_table_html(const table& t, std::string_view title, std::ostream& out) {
    std::string page = html_page_start(title);
    append_html_table(page, t);
    page += html_page_end;
    out << page;
}
