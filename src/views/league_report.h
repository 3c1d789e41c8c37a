#pragma once

#include "files/file_result.h"
#include "files/folder_replacement.h"
#include "views/table_types.h"

#include <string>
#include <string_view>
#include <vector>

class grelt_statistics;

// The league as a static web site, to be read from a folder or any static
// host without a network: index.html (where the league stands, the team
// standings, the leaders, links to everything), tables/VIEW-SET.html for the
// 24 tables (rows as grelt-stats table gives them, sortable and filtered by
// report.js), teams/ a page per team and players/ a page per living player,
// with their graphs drawn as SVG. UTF-8, relative links only; the same
// league and options give the same bytes.
std::vector<folder_file> league_report(const grelt_statistics& league,
                                       const table_options& options);

// Every page carries this line, which tells a report folder from any other.
extern const std::string_view report_mark;

// Writes the report into folder, replacing an earlier report there; on any
// failure the folder stays as it was.
file_result publish_report(const grelt_statistics& league, const table_options& options,
                           const std::string& folder);
