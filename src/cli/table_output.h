#pragma once

#include "views/table_types.h"
#include "views/table_writers.h"

#include <optional>
#include <ostream>
#include <string_view>

enum class output_format { text, csv, json, markdown, bbcode, html };

// The format of a --format name ("text", "csv", "json", "markdown", "bbcode",
// "html"); none for any other name.
std::optional<output_format> format_from_name(std::string_view name);

// The table in UTF-8. text: aligned columns for a terminal, numbers to the
// right. json: an array with one object per row, keyed by caption. csv,
// markdown and html as the window exports them, bbcode as a forum table;
// title names the html page.
void write_table_text(const table& t, std::ostream& out);
void write_table_json(const table& t, std::ostream& out);

void write_table(const table& t, output_format format, std::string_view title, std::ostream& out);
