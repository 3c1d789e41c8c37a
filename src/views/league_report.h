#pragma once

#include "files/file_result.h"
#include "files/folder_replacement.h"
#include "views/table_types.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class grelt_statistics;

// The league as a static web site, to be read from a folder or any static
// host without a network: index.html (the week's news, the standings, the
// leaders, links to everything), tables/VIEW-SET.html for the 24 tables (rows
// as grelt-stats table gives them), weeks/ a page for each week with the
// dates the feed gives them, teams/ and players/ a page for each team
// and each player (dead ones too), an index of their names for the search
// box (search.js), with graphs drawn as SVG. UTF-8, relative links only; the
// same league and options give the same bytes.
struct report_options {
    table_options tables;
    std::string league_name = "League"; // UTF-8; see report_league_name.h
    // When the site in the folder first published each week (see
    // site_week_dates.h); weeks it does not know are dated at published_at,
    // seconds since 1970.
    std::map<int, std::string> week_dates;
    long long published_at = 0;
};

// Hands each file of the site to write as it is made, so the whole site is
// never held at once, and a long file in parts (the same path in a row);
// stops at the first failure and returns it.
using site_file_writer = std::function<file_result(folder_file&&)>;
file_result write_league_site(const grelt_statistics& league, const report_options& options,
                              const site_file_writer& write);

// Writes the report into folder, page by page, replacing an earlier report
// there, whose weeks keep the dates it gave them (options.week_dates and
// published_at are taken from the folder and the clock); on any failure the
// folder stays as it was.
file_result publish_report(const grelt_statistics& league, report_options options,
                           const std::string& folder);

// The same, the site named as site_league_name() says (name: the name given,
// "" for none; league_path: the league's file); on success, what was
// published: "report of season 3 week 4".
struct published_site {
    file_result result;
    std::string what;
};
published_site publish_league_site(const grelt_statistics& league, const table_options& tables,
                                   std::string_view name, const std::string& folder,
                                   const std::string& league_path);
