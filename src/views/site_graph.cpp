/*
 * Wraps an SVG graph in a figure and lists its lines below it, each with a swatch of its colour.
 */
#include "views/site_graph.h"

#include "views/css_color.h"
#include "views/html_text.h"

std::string site_graph(const graph_lines& lines, svg_graph_style style, std::string_view title) {
    // The list replaces the drawing's own legend; style is a copy, so the caller's stays
    // unchanged.
    style.legend = false;
    std::string out = "<figure class=\"chart\">\n" + graph_svg(lines, style, title);
    if (!lines.lines.empty()) {
        out += "<ul class=\"legend\">";
        for (const graph_line& line : lines.lines) {
            out += "<li><span class=\"team-colour\" style=\"background:" + css_color(line.color) +
                   "\"></span>";
            append_html_text(out, line.title);
            out += "</li>";
        }
        out += "</ul>\n";
    }
    out += "</figure>\n";
    return out;
}
