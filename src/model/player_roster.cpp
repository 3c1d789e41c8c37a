#include "model/player_index.h"

#include "model/grelt_player.h"

#include <functional>

std::size_t player_index::key_hash::operator()(const key& k) const noexcept {
    const std::size_t name = std::hash<std::string_view>{}(k.first);
    const std::size_t team = std::hash<std::string_view>{}(k.second);
    return name ^ (team + 0x9E3779B97F4A7C15ull + (name << 6) + (name >> 2));
}

player_index::player_index(const grelt_player_list& players) {
    m_players.reserve(players.size());
    for (const grelt_player_ptr& player : players)
        add(player.get());
}

grelt_player* player_index::find(std::string_view name, std::string_view team_name) const {
    const auto found = m_players.find(key(name, team_name));
    return found == m_players.end() ? nullptr : found->second;
}

void player_index::add(grelt_player* player) {
    m_players.try_emplace(key(player->name, player->team_name), player);
}
