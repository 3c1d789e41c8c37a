#pragma once

#include "story/league_story.h"

#include <ostream>

// The story's numbers for scripts, as JSON in UTF-8. Figures are keyed by
// their script names (figures.h); a holder is {"player", "team"} or, for a
// team's feat, {"team"}; weeks are league weeks, as --week takes them.
void write_news_json(const week_news& news, std::ostream& out);
void write_seasons_json(const league_story& story, std::ostream& out);
void write_records_json(const league_story& story, std::ostream& out);
