#pragma once

#include "views/table_types.h"

#include <array>
#include <ostream>
#include <span>
#include <string_view>

// The forms a table or a story is shared in: printed by grelt-stats
// (--format NAME) and saved by the window's table export (by suffix).
enum class output_format { text, csv, json, markdown, bbcode, html };

struct output_format_entry {
    output_format format;
    std::string_view name;      // as --format takes it
    std::string_view file_kind; // as a save dialog lists it; "" where the window saves none
    std::array<std::string_view, 2> suffixes; // the window's file suffixes, the usual first
    bool stories;                             // news, seasons and records are told in it too
};

// Every form in the order the help lists them.
std::span<const output_format_entry> output_formats();

const output_format_entry& output_format_of(output_format format);

// The form of a --format name; null for any other name.
const output_format_entry* output_format_named(std::string_view name);

// The form a saved file's name asks for by its suffix, in any case; csv for
// a suffix no form claims.
const output_format_entry& output_format_of_file(std::string_view file_name);

// Averages in every shared form have a decimal point whatever the keeper's
// locale, so the same league gives the same bytes everywhere: tables to be
// shared are made with it, not mended afterwards.
constexpr char shared_decimal_separator = '.';

// The table in UTF-8 in the given form; title names an html page.
void write_table(const table& t, output_format format, std::string_view title, std::ostream& out);
