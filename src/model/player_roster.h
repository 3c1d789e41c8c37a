#pragma once

#include "model/model_pointers.h"

#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <utility>

// Finds players by (name, team name) for one merge. Built afresh from the
// list each time, so a player deleted between merges can never be found;
// where the list holds two players with the same names, the earlier wins, as
// a search from the front would find it. The keys view the players' own
// texts, which no merge changes, so the players must outlive the index.
class player_index {
public:
    explicit player_index(const grelt_player_list& players);

    grelt_player* find(std::string_view name, std::string_view team_name) const;
    // For a player just made; ignored when the names are already taken.
    void add(grelt_player* player);

private:
    using key = std::pair<std::string_view, std::string_view>;
    struct key_hash {
        std::size_t operator()(const key& k) const noexcept;
    };
    std::unordered_map<key, grelt_player*, key_hash> m_players;
};
