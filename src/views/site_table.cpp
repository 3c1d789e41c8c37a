#include "views/site_table.h"

#include "views/html_text.h"
#include "views/json_text.h"
#include "views/site_frame.h"

namespace {

constexpr std::size_t spill_size = std::size_t(1) << 20;
// A page of rows is about what a long table's box shows on a common screen:
// fewer rows to fill and lay out at each click, no scrolling inside the box.
constexpr std::size_t rows_per_page = 25;

} // namespace

void append_site_table(std::string& page, const std::vector<table_column>& columns,
                       std::size_t row_count, const site_row_maker& row_at, std::string_view id,
                       const site_row_link& link, const page_spill& spill) {
    const std::string name(id);
    page += "<div class=\"site-table\" data-table=\"" + name + "\" data-page-rows=\"" +
            std::to_string(rows_per_page) + "\">\n<p class=\"tools\"><input type=\"search\" class=\"filter\" "
            "placeholder=\"Filter rows\" aria-label=\"Filter rows\"><span class=\"count\">" +
            std::to_string(row_count) +
            " rows</span></p>\n" + wide_box("Table") + "<table class=\"sortable paged\" id=\"" + name +
            "\">\n<thead>\n<tr>";
    for (const table_column& column : columns) {
        page += column.kind == sort_kind::text ? "<th>" : "<th class=\"n\">";
        append_html_text(page, column.caption);
        page += "</th>";
    }
    // The first page of rows is in the page itself, for a reader without
    // script and for search engines; the script takes over from there.
    page += "</tr>\n</thead>\n<tbody>\n";
    for (std::size_t r = 0; r < row_count && r < rows_per_page; ++r) {
        const table_row& row = row_at(r);
        page += "<tr>";
        for (std::size_t c = 0; c < columns.size(); ++c) {
            page += columns[c].kind == sort_kind::text ? "<td>" : "<td class=\"n\">";
            const std::string target = link ? link(row, c) : std::string();
            if (!target.empty())
                page += "<a href=\"../" + target + "\">";
            append_html_text(page, row.text(c));
            page += target.empty() ? "</td>" : "</a></td>";
        }
        page += "</tr>\n";
    }
    page += "</tbody>\n</table>\n</div>\n<p class=\"pager\"></p>\n"
            "<script type=\"application/json\" class=\"rows\">[";
    // A row is an array of cells; a linked cell is [text, target].
    for (std::size_t r = 0; r < row_count; ++r) {
        const table_row& row = row_at(r);
        page += r == 0 ? "\n[" : ",\n[";
        for (std::size_t c = 0; c < columns.size(); ++c) {
            if (c != 0)
                page += ',';
            const std::string target = link ? link(row, c) : std::string();
            if (target.empty()) {
                append_json_text(page, row.text(c));
            } else {
                page += '[';
                append_json_text(page, row.text(c));
                page += ",\"" + target + "\"]";
            }
        }
        page += ']';
        if (spill && page.size() >= spill_size)
            spill(page);
    }
    page += "\n]</script>\n</div>\n";
}

void append_site_table(std::string& page, const table& t, std::string_view id,
                       const cell_link& link) {
    std::size_t at = 0;
    append_site_table(
        page, t.columns, t.rows.size(),
        [&](std::size_t r) -> const table_row& {
            at = r;
            return t.rows[r];
        },
        id, link ? site_row_link([&](const table_row&, std::size_t c) { return link(at, c); })
                 : site_row_link());
}
