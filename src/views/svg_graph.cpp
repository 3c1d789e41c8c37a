#include "views/svg_graph.h"

#include "views/css_color.h"
#include "views/html_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

constexpr int margin_left = 64;
constexpr int margin_right = 16;
constexpr int margin_top = 32;
constexpr int margin_bottom = 36;
constexpr int legend_row_height = 18;
constexpr double legend_char_width = 7.2; // of the 12px sans-serif used, roughly
// A page enlarges a graph's text on a phone, to about half again its size:
// the bottom axis's labels are spaced and kept inside the graph for that size,
// where a character of them takes about this much room, and sit low enough
// to clear the lowest number of the vertical axis.
constexpr double label_char_room = 9.5;
constexpr double label_gap = 16;
constexpr int label_drop = 21;

// A number with a fixed count of decimals, never in the locale's form.
std::string fixed(double value, int decimals, char separator = '.') {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    if (text == "-0" || text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, text.starts_with('-') ? 1 : 0); // no "-0"
    if (separator != '.')
        std::replace(text.begin(), text.end(), '.', separator);
    return text;
}

std::string coordinate(double value) {
    return fixed(value, 1);
}

// 1, 2 or 5 times a power of ten, at least rough.
double nice_step(double rough) {
    if (!(rough > 0))
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0})
        if (factor * power >= rough)
            return factor * power;
    return 10 * power;
}

int decimals_of(double step) {
    return step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
}

struct range {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    void take(double v) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
    bool empty() const { return low > high; }
};

} // namespace

std::string graph_svg(const graph_lines& lines, const svg_graph_style& style,
                      std::string_view title) {
    range xs;
    range ys;
    // The first label seen at each x, in the order of x: gathered in one
    // block, as a site draws tens of thousands of graphs.
    std::vector<std::pair<double, const std::string*>> labels;
    bool whole = true; // counts, not averages
    std::size_t points = 0;
    for (const graph_line& line : lines.lines)
        points += line.points.size();
    labels.reserve(points);
    for (const graph_line& line : lines.lines)
        for (const graph_point& point : line.points) {
            xs.take(point.x);
            ys.take(point.y);
            labels.emplace_back(point.x, &point.label);
            whole = whole && point.y == std::floor(point.y);
        }
    const auto by_x = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::stable_sort(labels.begin(), labels.end(), by_x);
    labels.erase(std::unique(labels.begin(), labels.end(),
                             [](const auto& a, const auto& b) { return a.first == b.first; }),
                 labels.end());

    const double plot_left = margin_left;
    const double plot_right = style.width - margin_right;
    const double plot_top = margin_top;
    const double plot_bottom = style.height - margin_bottom;

    // The legend wraps its entries into rows as wide as the graph.
    struct legend_entry {
        double x;
        int row;
    };
    std::vector<legend_entry> legend;
    double legend_x = plot_left;
    int legend_row = 0;
    for (const graph_line& line : lines.lines) {
        const double entry_width = 22 + legend_char_width * static_cast<double>(line.title.size());
        if (legend_x + entry_width > plot_right && legend_x > plot_left) {
            legend_x = plot_left;
            ++legend_row;
        }
        legend.push_back({legend_x, legend_row});
        legend_x += entry_width + 12;
    }
    const int legend_rows = lines.lines.empty() || !style.legend ? 0 : legend_row + 1;
    const int total_height = style.height + legend_rows * legend_row_height;

    // The colours are attributes, so a graph saved alone looks as in the
    // window; a page's style sheet may set others through the classes.
    const std::string_view shown_title = title.empty() ? std::string_view(lines.title) : title;
    std::string out;
    out += "<svg class=\"graph\" viewBox=\"0 0 " + std::to_string(style.width) + ' ' +
           std::to_string(total_height) + "\" width=\"" + std::to_string(style.width) +
           "\" height=\"" + std::to_string(total_height) + "\" role=\"img\" aria-label=\"";
    append_html_text(out, shown_title);
    out += "\">\n<rect class=\"graph-back\" width=\"" + std::to_string(style.width) +
           "\" height=\"" + std::to_string(total_height) + "\" fill=\"#1d2630\"/>\n";
    out += "<text class=\"graph-title\" x=\"" + coordinate(style.width / 2.0) +
           "\" y=\"20\" text-anchor=\"middle\" fill=\"#9cff57\" font-size=\"15\">";
    append_html_text(out, shown_title);
    out += "</text>\n";

    if (xs.empty()) {
        out += "<text x=\"" + coordinate(style.width / 2.0) + "\" y=\"" +
               coordinate((plot_top + plot_bottom) / 2) +
               "\" text-anchor=\"middle\" class=\"graph-text\" fill=\"#ffffff\" font-size=\"13\">no weeks "
               "yet</text>\n";
    } else {
        if (xs.low == xs.high) {
            xs.low -= 1;
            xs.high += 1;
        }
        ys.take(0);
        if (ys.low == ys.high)
            ys.high = ys.low + 1;
        // A figure that only counts has no values between its whole numbers.
        const double y_step = std::max(whole ? 1.0 : 0.0, nice_step((ys.high - ys.low) / 5));
        const double y_low = std::floor(ys.low / y_step) * y_step;
        const double y_high = std::ceil(ys.high / y_step) * y_step;
        const auto to_x = [&](double x) {
            return plot_left + (x - xs.low) / (xs.high - xs.low) * (plot_right - plot_left);
        };
        const auto to_y = [&](double y) {
            return plot_bottom - (y - y_low) / (y_high - y_low) * (plot_bottom - plot_top);
        };

        // Grid and numbers of the vertical axis.
        const int y_decimals = decimals_of(y_step);
        out += "<g class=\"graph-axes\" font-size=\"11\" fill=\"#ffffff\" stroke-width=\"1\">\n";
        const int y_ticks = static_cast<int>(std::lround((y_high - y_low) / y_step));
        for (int i = 0; i <= y_ticks; ++i) {
            const double value = y_low + i * y_step;
            const std::string y = coordinate(to_y(value));
            out += "<line x1=\"" + coordinate(plot_left) + "\" x2=\"" + coordinate(plot_right) +
                   "\" y1=\"" + y + "\" y2=\"" + y + "\" class=\"graph-grid\" stroke=\"#3c4a58\"/>";
            out += "<text x=\"" + coordinate(plot_left - 6) + "\" y=\"" +
                   coordinate(to_y(value) + 4) + "\" text-anchor=\"end\">" +
                   fixed(value, y_decimals, style.decimal_separator) + "</text>\n";
        }
        // The bottom axis: labels of the points at round steps of x, at most
        // eight and each with room for the widest.
        std::size_t widest = 0;
        for (const auto& [x, label] : labels)
            widest = std::max(widest, label->size());
        const double label_room = label_char_room * static_cast<double>(widest) + label_gap;
        const double x_step = std::max(
            1.0, nice_step(std::max((xs.high - xs.low) / 8,
                                    (xs.high - xs.low) * label_room / (plot_right - plot_left))));
        for (double x = std::ceil(xs.low / x_step) * x_step; x <= xs.high; x += x_step) {
            const auto label = std::lower_bound(labels.begin(), labels.end(),
                                                std::pair<double, const std::string*>(x, nullptr),
                                                by_x);
            if (label == labels.end() || label->first != x)
                continue;
            const std::string px = coordinate(to_x(x));
            // A label at either end moves inward rather than be cut.
            const double half = label_char_room * static_cast<double>(label->second->size()) / 2;
            const double text_x = std::max(half, std::min(to_x(x), style.width - half));
            out += "<line x1=\"" + px + "\" x2=\"" + px + "\" y1=\"" + coordinate(plot_bottom) +
                   "\" y2=\"" + coordinate(plot_bottom + 4) + "\" stroke=\"#ffffff\"/>";
            out += "<text x=\"" + coordinate(text_x) + "\" y=\"" +
                   coordinate(plot_bottom + label_drop) + "\" text-anchor=\"middle\">";
            append_html_text(out, *label->second);
            out += "</text>\n";
        }
        out += "<line x1=\"" + coordinate(plot_left) + "\" x2=\"" + coordinate(plot_right) +
               "\" y1=\"" + coordinate(plot_bottom) + "\" y2=\"" + coordinate(plot_bottom) +
               "\" stroke=\"#ffffff\"/>\n</g>\n";

        // Each line over a pale copy of itself, so dark team colours stay
        // visible; both refer to one list of points rather than repeat it.
        for (std::size_t i = 0; i < lines.lines.size(); ++i) {
            const graph_line& line = lines.lines[i];
            if (line.points.empty())
                continue;
            const std::string id = std::string(style.id) + '-' + std::to_string(i);
            out += "<defs><polyline id=\"" + id +
                   "\" fill=\"none\" stroke-linejoin=\"round\" points=\"";
            bool first = true;
            for (const graph_point& point : line.points) {
                if (!first)
                    out += ' ';
                first = false;
                out += coordinate(to_x(point.x));
                out += ',';
                out += coordinate(to_y(point.y));
            }
            out += "\"/></defs>\n<use href=\"#" + id +
                   "\" class=\"graph-halo\" stroke=\"#ffffff\" stroke-opacity=\"0.45\" "
                   "stroke-width=\"3.5\"/>\n";
            out += "<use href=\"#" + id + "\" stroke=\"" + css_color(line.color) +
                   "\" stroke-width=\"2\"><title>";
            append_html_text(out, line.title);
            out += "</title></use>\n";
            // A line of one point draws nothing: its point is marked instead.
            if (line.points.size() == 1) {
                const graph_point& point = line.points.front();
                out += "<circle class=\"graph-halo\" cx=\"" + coordinate(to_x(point.x)) +
                       "\" cy=\"" + coordinate(to_y(point.y)) + "\" r=\"4\" fill=\"" +
                       css_color(line.color) + "\" stroke=\"#ffffff\" stroke-opacity=\"0.45\"/>\n";
            }
        }
    }

    for (std::size_t i = 0; style.legend && i < lines.lines.size(); ++i) {
        const double y = style.height + legend[i].row * legend_row_height;
        out += "<rect x=\"" + coordinate(legend[i].x) + "\" y=\"" + coordinate(y - 9) +
               "\" width=\"14\" height=\"10\" fill=\"" + css_color(lines.lines[i].color) +
               "\" stroke=\"#ffffff\"/><text class=\"graph-text\" x=\"" + coordinate(legend[i].x + 20) +
               "\" y=\"" + coordinate(y) + "\" font-size=\"12\" fill=\"#ffffff\">";
        append_html_text(out, lines.lines[i].title);
        out += "</text>\n";
    }
    out += "</svg>\n";
    return out;
}
