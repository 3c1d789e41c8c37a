#pragma once

#include "story/league_story.h"

#include <string>

class site_links;
struct site_frame;

// records.html: for every player and team figure, the best week, season and
// career ever, with holder, team, season and week, and the all-time leaders.
std::string site_records_page(const league_story& story, const site_frame& frame,
                              const site_links& links);
