#pragma once

#include "model/model_pointers.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// The league's players in list order, with an index by (name, team name)
// and the players still alive, kept from one merge to the next: a week's
// merge then costs no walk of the list and no index of every player ever
// seen. Where the list holds two players with the same names, the earlier
// wins, as a search from the front would find it.
//
// It describes the list as the last sync() saw it plus the players added
// since. sync() checks that the list still holds the very same players in
// the same order and makes the roster afresh when not, so a change to the
// list made elsewhere, even one that keeps its size, is never merged against
// a stale index; forget() only saves that check its answer. It holds its
// players, so a player removed from the list is never reached through freed
// memory, and its keys view the players' own texts, which no merge changes.
class player_roster {
public:
    // Makes the roster afresh from the list unless it still describes it.
    void sync(const grelt_player_list& players);
    void forget() noexcept;

    grelt_player* find(std::string_view name, std::string_view team_name) const;
    // For a player just appended to the list.
    void add(grelt_player* player);

    const std::vector<grelt_player_ptr>& in_list_order() const noexcept { return m_players; }
    // The players not dead after the last merge: the only ones a week can
    // kill, as every other player is dead already.
    std::vector<grelt_player*>& alive() noexcept { return m_alive; }
    // Room the ranking reuses from week to week rather than allocating anew.
    std::vector<std::int32_t>& rank_scratch() noexcept { return m_rank_scratch; }

private:
    bool describes(const grelt_player_list& players) const noexcept;

    using key = std::pair<std::string_view, std::string_view>;
    struct key_hash {
        std::size_t operator()(const key& k) const noexcept;
    };
    bool m_synced = false;
    std::vector<grelt_player_ptr> m_players;
    std::vector<grelt_player*> m_alive;
    std::vector<std::int32_t> m_rank_scratch;
    std::unordered_map<key, grelt_player*, key_hash> m_index;
};
