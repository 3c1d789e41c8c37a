#pragma once

#include "story/league_story.h"

#include <span>
#include <string>
#include <string_view>

class site_links;

// The parts of the league's story as the site's pages show them. prefix leads
// from the page's folder to the site's root ("" or "../").

// A link to a player's or a team's page with their name.
void append_player_link(std::string& out, const grelt_player& player, const site_links& links,
                        std::string_view prefix);
void append_team_link(std::string& out, const grelt_team* team, const site_links& links,
                      std::string_view prefix);
// A link to the page of the team of that name; the name alone when the
// league knows no such team.
void append_team_name_link(std::string& out, const std::string& name, const site_links& links,
                           std::string_view prefix);

// Position, team (in its colours), wins, losses, ties, value, the places
// gained or lost since the week before, the form, and the coach last, so the
// figures stay in view on a phone.
void append_standings(std::string& out, std::span<const standing> standings,
                      const site_links& links, std::string_view prefix);

// For each player figure, its best players: a small table each.
void append_leaders(std::string& out, const std::vector<std::vector<feat>>& leaders,
                    const site_links& links, std::string_view prefix);

// A week's news as a list: results, top performers, records, milestones,
// transfers, new players, deaths and the biggest movers.
void append_week_news(std::string& out, const week_news& news, const site_links& links,
                      std::string_view prefix);

// "Bob (Blitz) 34, season 3, week 21": who reached a feat, and when;
// "34, shared by 5 players" when several did.
void append_feat(std::string& out, const feat& holder, const site_links& links,
                 std::string_view prefix, bool with_time);
