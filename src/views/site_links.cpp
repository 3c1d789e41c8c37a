#include "views/site_links.h"

#include "model/grelt_player.h"
#include "model/grelt_statistics.h"
#include "model/grelt_team.h"
#include "views/site_page_names.h"

site_links::site_links(const grelt_statistics& league) {
    page_name_book teams({"index"});
    for (const grelt_team_ptr& team : league.teams) {
        std::string page = "teams/" + teams.take(team->name, "team") + ".html";
        m_team_page_by_name.emplace(team->name, page);
        m_team_pages.emplace(team.get(), std::move(page));
    }
    page_name_book players({"index"});
    m_player_pages.reserve(league.players.size());
    for (const grelt_player_ptr& player : league.players) {
        m_first_player.emplace(std::tuple{int{player->race}, player->name, player->team_name},
                               player.get());
        m_player_pages.emplace(player.get(),
                               "players/" + players.take(player->name, "player") + ".html");
    }
}

std::string site_links::team_page(std::string_view name) const {
    const auto found = m_team_page_by_name.find(name);
    return found == m_team_page_by_name.end() ? std::string() : found->second;
}

std::string site_links::player_page(int race, const std::string& name,
                                    const std::string& team) const {
    // Looked up without copying the names: tables ask once per row.
    const auto found =
        m_first_player.find(std::tuple<int, std::string_view, std::string_view>{race, name, team});
    return found == m_first_player.end() ? std::string() : player_page(*found->second);
}
