#pragma once

#include <span>
#include <string>
#include <string_view>

class grelt_team;
class site_links;
struct site_frame;
struct player_career;
struct team_career;

// A team's page: its colours, coach and record, its seasons one by one,
// graphs of its season figures, and every player who has played for it
// (players: dead ones too, in the league's order) with their careers; graphs
// holds the graphs drawn.
std::string site_team_page(const site_frame& frame, const site_links& links,
                           const grelt_team& team, const team_career& career,
                           std::span<const player_career* const> players,
                           std::string_view graphs);
