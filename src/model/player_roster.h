#pragma once

#include "model/model_pointers.h"

#include <cstddef>
#include <cstdint>
#include <span>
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
    // A player's names as the index knows them: (name, team name).
    using key = std::pair<std::string_view, std::string_view>;

    // Makes the roster describe the list unless it still does, so that find()
    // answers for every key in wanted. A roster made afresh indexes only the
    // players under those keys, in one walk of the list: the single merge
    // into a league just read (an add on the command line) then makes no
    // index of every player ever seen. The next sync indexes them all, as
    // merges that follow one another need.
    void sync(const grelt_player_list& players, std::span<const key> wanted);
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
    void index_all();

    struct key_hash {
        std::size_t operator()(const key& k) const noexcept;
    };
    bool m_synced = false;
    bool m_indexed_all = false;
    std::vector<grelt_player_ptr> m_players;
    std::vector<grelt_player*> m_alive;
    std::vector<std::int32_t> m_rank_scratch;
    std::unordered_map<key, grelt_player*, key_hash> m_index;
};
