/*
 * Gives every team and player of a league a page name once, in the constructor, and answers
 * lookups from sorted lists and maps afterwards. A lookup by record finds that very player's page,
 * while row_page and the lookup by race, name and team name lead to the first player who shares
 * them. The lists hold pointers to the league's records, so the league must outlive this object.
 */
#include "views/site_links.h"

#include "model/grelt_player.h"
#include "model/grelt_statistics.h"
#include "model/grelt_team.h"
#include "views/site_page_names.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <tuple>

namespace {

// A player as the tables know it: race, name and team name.
using player_key = std::tuple<int, std::string_view, std::string_view>;

// The key only views the player's own strings, so it must not outlive the player.
player_key key_of(const grelt_player& player) {
    return {player.race, player.name, player.team_name};
}

} // namespace

site_links::site_links(const grelt_statistics& league) {
    page_name_book teams({"index"});
    for (const grelt_team_ptr& team : league.teams) {
        std::string page = "teams/" + teams.take(team->name, "team") + ".html";
        // emplace keeps an entry that is already there: of two teams named "Orcs", with pages orcs
        // and orcs-2, the name leads to orcs. The page is copied here and moved on the next line,
        // so the order matters.
        m_team_page_by_name.emplace(team->name, page);
        m_team_pages.emplace(team.get(), std::move(page));
    }
    page_name_book players({"index"});
    m_player_pages.reserve(league.players.size());
    m_players_by_key.reserve(league.players.size());
    for (const grelt_player_ptr& player : league.players) {
        m_player_pages.push_back(
            {player.get(), "players/" + players.take(player->name, "player") + ".html", 0});
        m_players_by_key.push_back(player.get());
    }
    // std::less orders pointers to unrelated objects, for which a plain < promises nothing.
    // entry_of has to search with the same order.
    std::sort(m_player_pages.begin(), m_player_pages.end(),
              [](const auto& a, const auto& b) { return std::less<>()(a.player, b.player); });
    std::stable_sort(m_players_by_key.begin(), m_players_by_key.end(),
                     [](const grelt_player* a, const grelt_player* b) {
                         return key_of(*a) < key_of(*b);
                     });
    // Works only once m_player_pages is sorted, as entry_of searches it by halves.
    const auto index_of = [&](const grelt_player* player) {
        return static_cast<std::size_t>(&entry_of(*player) - m_player_pages.data());
    };
    for (std::size_t i = 0, first = 0; i < m_players_by_key.size(); ++i) {
        // first marks where the current run of equal keys starts: for keys A, A, B it is 0, 0, 2.
        // The stable sort makes that the league's earliest player of the key.
        if (key_of(*m_players_by_key[i]) != key_of(*m_players_by_key[first]))
            first = i;
        m_player_pages[index_of(m_players_by_key[i])].first = index_of(m_players_by_key[first]);
    }
}

const site_links::player_page_entry& site_links::entry_of(const grelt_player& player) const {
    const auto found = std::lower_bound(
        m_player_pages.begin(), m_player_pages.end(), &player,
        [](const auto& entry, const grelt_player* p) { return std::less<>()(entry.player, p); });
    // lower_bound may stop at the next higher pointer, so the match itself still has to be
    // checked.
    if (found == m_player_pages.end() || found->player != &player)
        throw std::out_of_range("a player of another league");
    return *found;
}

const std::string& site_links::player_page(const grelt_player& player) const {
    return entry_of(player).page;
}

const std::string& site_links::row_page(const grelt_player& player) const {
    return m_player_pages[entry_of(player).first].page;
}

std::string site_links::team_page(std::string_view name) const {
    const auto found = m_team_page_by_name.find(name);
    return found == m_team_page_by_name.end() ? std::string() : found->second;
}

std::string site_links::player_page(int race, const std::string& name,
                                    const std::string& team) const {
    const player_key key{race, name, team};
    const auto found = std::lower_bound(
        m_players_by_key.begin(), m_players_by_key.end(), key,
        [](const grelt_player* p, const player_key& k) { return key_of(*p) < k; });
    // The search lands on the first of equal keys, so this gives the same page as row_page.
    return found == m_players_by_key.end() || key_of(**found) != key ? std::string()
                                                                     : player_page(**found);
}
