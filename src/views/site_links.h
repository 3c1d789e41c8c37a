#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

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
    const std::string& player_page(const grelt_player& player) const {
        return m_player_pages.at(&player);
    }
    // "" when no team or player goes by it.
    std::string team_page(std::string_view name) const;
    std::string player_page(int race, const std::string& name, const std::string& team) const;

private:
    // Orders keys of owned names and keys of viewed names alike, so a look-up
    // copies no name; both are compared as views, which every compiler's
    // library orders the same way.
    struct player_key_order {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return as_views(a) < as_views(b);
        }
        template <class Key>
        static std::tuple<int, std::string_view, std::string_view> as_views(const Key& key) {
            return {std::get<0>(key), std::get<1>(key), std::get<2>(key)};
        }
    };

    std::unordered_map<const grelt_team*, std::string> m_team_pages;
    std::unordered_map<const grelt_player*, std::string> m_player_pages;
    std::map<std::string, std::string, std::less<>> m_team_page_by_name; // the first of a name
    std::map<std::tuple<int, std::string, std::string>, const grelt_player*, player_key_order>
        m_first_player;
};
