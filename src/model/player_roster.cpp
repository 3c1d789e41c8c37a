/*
 * Keeps a copy of the league's player list with an index for finding players by both names. A
 * merge calls sync first, then find for each filled slot and add for each player not found. The
 * first sync after a reset indexes only the wanted names, and the next one indexes everybody if
 * the list is unchanged.
 */
#include "model/player_roster.h"

#include "model/grelt_player.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

std::size_t player_roster::key_hash::operator()(const key& k) const noexcept {
    const std::size_t name = std::hash<std::string_view>{}(k.first);
    const std::size_t team = std::hash<std::string_view>{}(k.second);
    // Mixed unevenly so that swapping the two names usually changes the hash; a plain xor would
    // give both orders the same value, and zero whenever the names are equal.
    return name ^ (team + 0x9E3779B97F4A7C15ull + (name << 6) + (name >> 2));
}

void player_roster::sync(const grelt_player_list& players, std::span<const key> wanted) {
    if (m_synced && describes(players)) {
        if (!m_indexed_all)
            index_all();
        return;
    }
    forget();
    m_players.reserve(players.size());
    for (const grelt_player_ptr& player : players) {
        m_players.push_back(player);
        if (!player->dead)
            m_alive.push_back(player.get());
    }
    // These keys view the caller's texts and last only for this call; the index gets keys that
    // view the players' own texts.
    const std::unordered_set<key, key_hash> names(wanted.begin(), wanted.end());
    for (const grelt_player_ptr& player : m_players)
        if (const key names_of(player->name, player->team_name); names.contains(names_of))
            m_index.try_emplace(names_of, player.get());
    m_synced = true;
}

void player_roster::index_all() {
    m_index.clear();
    m_index.reserve(m_players.size());
    // try_emplace keeps an existing entry, so the earlier of two players with the same names stays
    // the one found.
    for (const grelt_player_ptr& player : m_players)
        m_index.try_emplace(key(player->name, player->team_name), player.get());
    m_indexed_all = true;
}

void player_roster::forget() noexcept {
    m_synced = false;
    m_indexed_all = false;
    m_players.clear();
    m_alive.clear();
    m_index.clear();
}

grelt_player* player_roster::find(std::string_view name, std::string_view team_name) const {
    const auto found = m_index.find(key(name, team_name));
    return found == m_index.end() ? nullptr : found->second;
}

void player_roster::add(grelt_player* player) {
    // Matches the caller's append to the league list, so the next sync still finds the two equal.
    // The alive list is not touched here, as the merge rebuilds it afterwards.
    m_players.push_back(player);
    m_index.try_emplace(key(player->name, player->team_name), player);
}

bool player_roster::describes(const grelt_player_list& players) const noexcept {
    // A walk of pointers: cheap beside the ranking, which reads every player.
    return m_players.size() == players.size() &&
           std::equal(players.begin(), players.end(), m_players.begin(),
                      [](const grelt_player_ptr& listed, const grelt_player_ptr& known) {
                          return listed.get() == known.get();
                      });
}
