#pragma once

#include "story/league_story.h"
#include "views/league_report.h"

#include <string>

class site_links;
struct site_frame;

// A page for each league week (weeks/week-N.html): the week's results and
// news, and the standings after it, with the weeks before and after a click
// away. The feed's entries lead there.
file_result write_week_pages(const league_story& story, const site_frame& frame,
                             const site_links& links, const site_file_writer& write);

// The page of a league week from the site's root.
std::string week_page_name(int league_week);

// "Season 2, week 3 (league week 15)"
std::string week_heading(const week_news& news);
