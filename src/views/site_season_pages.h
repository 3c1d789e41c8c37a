#pragma once

#include "views/league_report.h"
#include "story/league_story.h"

class site_links;
struct site_frame;

// seasons/index.html, every season with its champion, and a page for each
// season (seasons/season-N.html): the final standings (the standings so far
// for the season under way), the champion, the leaders, and graphs of the
// teams over that season's weeks only.
file_result write_season_pages(const grelt_statistics& league, const league_story& story,
                               const site_frame& frame, const site_links& links,
                               const site_file_writer& write);

// The page of a season from the site's root.
std::string season_page_name(int season);
