#include "views/site_table.h"

#include "views/html_text.h"
#include "views/json_text.h"

namespace {

constexpr std::size_t spill_size = std::size_t(1) << 20;

} // namespace

void append_site_table(std::string& page, const std::vector<table_column>& columns,
                       std::size_t row_count, const site_row_maker& row_at, std::string_view id,
                       const site_row_link& link, const page_spill& spill) {
    const std::string name(id);
    page += "<div class=\"site-table\" data-table=\"" + name +
            "\">\n<p class=\"tools\"><input type=\"search\" class=\"filter\" "
            "placeholder=\"Filter rows\" aria-label=\"Filter rows\"><span class=\"count\">" +
            std::to_string(row_count) +
            " rows</span></p>\n<div class=\"wide\">\n<table class=\"sortable paged\" id=\"" + name +
            "\">\n<thead>\n<tr>";
    for (const table_column& column : columns) {
        page += column.kind == sort_kind::text ? "<th>" : "<th class=\"n\">";
        append_html_text(page, column.caption);
        page += "</th>";
    }
    page += "</tr>\n</thead>\n<tbody></tbody>\n</table>\n</div>\n<p class=\"pager\"></p>\n"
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
