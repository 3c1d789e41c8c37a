/*
 * One constant array describes the output forms, and the lookups here search it by enum value, by
 * exact name or by file suffix. They hand out references, pointers or a span into that array, so
 * nothing is copied or owned by the caller. Writing a table does not consult the array: a switch
 * passes the table to the writer of the chosen form.
 */
#include "views/output_formats.h"

#include "views/table_writers.h"

#include <algorithm>
#include <cctype>

namespace {

// Suffixes left out are empty views, which the suffix search skips, so text, json and bbcode are
// reachable by value or name but not by file name.
constexpr output_format_entry formats[] = {
    {output_format::text, "text", "", {}, true},
    {output_format::csv, "csv", "CSV", {"csv"}, false},
    {output_format::json, "json", "", {}, true},
    {output_format::markdown, "markdown", "Markdown", {"md", "markdown"}, true},
    {output_format::bbcode, "bbcode", "", {}, true},
    {output_format::html, "html", "HTML", {"html", "htm"}, true},
};

bool same_ignoring_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

std::span<const output_format_entry> output_formats() {
    return formats;
}

// Each enumerator needs an entry in the array, because the search result is dereferenced without a
// test for the end.
const output_format_entry& output_format_of(output_format format) {
    return *std::ranges::find(formats, format, &output_format_entry::format);
}

const output_format_entry* output_format_named(std::string_view name) {
    // The match is exact, unlike that of suffixes: "csv" is found, "CSV" is not.
    const auto found = std::ranges::find(formats, name, &output_format_entry::name);
    return found == std::end(formats) ? nullptr : found;
}

const output_format_entry& output_format_of_file(std::string_view file_name) {
    // Searching for separators together with the dot keeps a dot in a folder name from starting a
    // suffix: "a.b/league" stops at the slash and falls through to csv, while "Cup.HTM" yields
    // "HTM" and finds html.
    const std::size_t dot = file_name.find_last_of("./\\");
    if (dot != std::string_view::npos && file_name[dot] == '.') {
        const std::string_view suffix = file_name.substr(dot + 1);
        for (const output_format_entry& entry : formats)
            for (std::string_view claimed : entry.suffixes)
                if (!claimed.empty() && same_ignoring_case(claimed, suffix))
                    return entry;
    }
    return output_format_of(output_format::csv);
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
    // Text leaves the switch for the call below it, as would a value outside the enumerators.
    case output_format::text:
        break;
    }
    write_table_text(t, out);
}
