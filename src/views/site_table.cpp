#include "views/site_table.h"

#include "views/html_text.h"
#include "views/json_text.h"

void append_site_table(std::string& page, const table& t, std::string_view id,
                       const cell_link& link) {
    const std::string name(id);
    page += "<div class=\"site-table\" data-table=\"" + name +
            "\">\n<p class=\"tools\"><input type=\"search\" class=\"filter\" "
            "placeholder=\"Filter rows\" aria-label=\"Filter rows\"><span class=\"count\">" +
            std::to_string(t.rows.size()) +
            " rows</span></p>\n<div class=\"wide\">\n<table class=\"sortable paged\" id=\"" + name +
            "\">\n<thead>\n<tr>";
    for (const table_column& column : t.columns) {
        page += column.kind == sort_kind::text ? "<th>" : "<th class=\"n\">";
        append_html_text(page, column.caption);
        page += "</th>";
    }
    page += "</tr>\n</thead>\n<tbody></tbody>\n</table>\n</div>\n<p class=\"pager\"></p>\n"
            "<script type=\"application/json\" class=\"rows\">[";
    // A row is an array of cells; a linked cell is [text, target].
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        page += r == 0 ? "\n[" : ",\n[";
        for (std::size_t c = 0; c < t.columns.size(); ++c) {
            if (c != 0)
                page += ',';
            const std::string target = link ? link(r, c) : std::string();
            if (target.empty()) {
                append_json_text(page, t.rows[r].text(c));
            } else {
                page += '[';
                append_json_text(page, t.rows[r].text(c));
                page += ",\"" + target + "\"]";
            }
        }
        page += ']';
    }
    page += "\n]</script>\n</div>\n";
}
