#pragma once

#include <string>
#include <string_view>

class grelt_statistics;

// What every page of the report's site shares: the head, the bar with the
// league's name, the way to each part of the site and the search box, and
// the script at the end.
struct site_frame {
    std::string league_name; // UTF-8
    std::string when;        // "Season 3, week 5"
};

site_frame frame_of(const grelt_statistics& league, std::string league_name);

// prefix leads from the page's folder to the site's root ("" or "../");
// title is Windows-1252 (a player's or team's name). head holds more lines
// for the page's head.
std::string page_start(const site_frame& frame, std::string_view title, std::string_view prefix,
                       std::string_view head = {});
std::string page_end(std::string_view prefix);

// The box a wide table scrolls in: a named region the keyboard can reach and
// scroll, as on a phone most tables are wider than the screen. label is ASCII.
std::string wide_box(std::string_view label);

// Every page carries this line, which tells a report folder from any other.
extern const std::string_view report_mark;
