#pragma once

#include <string>
#include <string_view>

class grelt_team;
class site_links;
struct site_frame;
struct table;
struct team_career;

// A team's page: its colours, coach and record, its seasons one by one,
// graphs of its season figures, and every player who has played for it
// (dead ones too) from the player season table with every column
// (season_all); graphs holds the graphs drawn.
std::string site_team_page(const site_frame& frame, const site_links& links,
                           const grelt_team& team, const team_career& career,
                           const table& season_all, std::string_view graphs);
