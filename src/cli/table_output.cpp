/*
 * Turns a format name into an output_format and sends a table to the writer for that format. Names
 * match exactly, so "CSV" finds nothing, and the title reaches only the html writer.
 */
#include "cli/table_output.h"

#include <utility>

namespace {

constexpr std::pair<std::string_view, output_format> format_names[] = {
    {"text", output_format::text},     {"csv", output_format::csv},
    {"json", output_format::json},     {"markdown", output_format::markdown},
    {"bbcode", output_format::bbcode}, {"html", output_format::html}};

} // namespace

std::optional<output_format> format_from_name(std::string_view name) {
    for (const auto& [text, format] : format_names)
        if (text == name)
            return format;
    return std::nullopt;
}

void write_table(const table& t, output_format format, std::string_view title, std::ostream& out) {
    switch (format) {
    case output_format::csv:
        write_table_csv(t, out);
        return;
    case output_format::json:
        write_table_json(t, out);
        return;
    case output_format::markdown:
        write_table_markdown(t, out);
        return;
    case output_format::bbcode:
        write_table_bbcode(t, out);
        return;
    case output_format::html:
        write_table_html(t, title, out);
        return;
    // Text leaves the switch for the call at the end, so a value outside the enumerators is
    // written as text too.
    case output_format::text:
        break;
    }
    write_table_text(t, out);
}
