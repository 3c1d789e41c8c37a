#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class grelt_player;
class grelt_statistics;
class grelt_team;

// Where each team's and each player's page lies in the report's site,
// from its root ("teams/blitz.html", "players/bob.html"); every player has
// one, dead ones too. Tables know a player by race, name and team name and
// link to the first player of those.
class site_links {
public:
    explicit site_links(const grelt_statistics& league);

    const std::string& team_page(const grelt_team& team) const { return m_team_pages.at(&team); }
    const std::string& player_page(const grelt_player& player) const;
    // The page a table row of this player links to: that of the first
    // player of its race, name and team name.
    const std::string& row_page(const grelt_player& player) const;
    // "" when no team or player goes by it.
    std::string team_page(std::string_view name) const;
    std::string player_page(int race, const std::string& name, const std::string& team) const;

private:
    std::unordered_map<const grelt_team*, std::string> m_team_pages;
    std::map<std::string, std::string, std::less<>> m_team_page_by_name; // the first of a name
    // A large league has tens of thousands of players: both are sorted
    // lists, the first by record, the second by race, name and team name,
    // equals in the league's order.
    struct player_page_entry {
        const grelt_player* player;
        std::string page;
        std::size_t first; // the entry of the first player of its race, name and team name
    };
    const player_page_entry& entry_of(const grelt_player& player) const;
    std::vector<player_page_entry> m_player_pages;
    std::vector<const grelt_player*> m_players_by_key;
};
