/*
 * Finds the league players that table rows stand for, matching on name, team name and race. A
 * single row is answered by a plain walk of the players. For many rows the wanted keys are
 * gathered first, then one walk fills in the players, and a last pass over the rows restores their
 * order. Both ways settle on the first match.
 */
#include "views/row_players.h"

#include "model/grelt_player.h"
#include "model/grelt_statistics.h"

#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

grelt_player_ptr player_of_row(const grelt_statistics* league, const table_row& row) {
    if (league == nullptr || row.sub_items.size() < 2)
        return {};
    const std::string& name = row.sub_items[0].text;
    const std::string& team_name = row.sub_items[1].text;
    for (const grelt_player_ptr& player : league->players)
        if (player->race == row.caption.image_index && player->name == name &&
            player->team_name == team_name)
            return player;
    return {};
}

namespace {

using row_key = std::tuple<std::string_view, std::string_view, int>; // name, team name, race

// The standard library has no hash for tuples. Arithmetic is unsigned, so overflow merely wraps.
struct row_key_hash {
    std::size_t operator()(const row_key& key) const noexcept {
        const std::size_t name = std::hash<std::string_view>{}(std::get<0>(key));
        const std::size_t team = std::hash<std::string_view>{}(std::get<1>(key));
        return (name * 31 + team) * 31 + static_cast<std::size_t>(std::get<2>(key));
    }
};

} // namespace

std::vector<grelt_player_ptr> players_of_rows(const grelt_statistics* league,
                                              const std::vector<const table_row*>& rows) {
    std::vector<grelt_player_ptr> found;
    if (league == nullptr)
        return found;
    // Only the keys asked for are indexed, each to the first player that
    // matches it, as a walk from the front finds it.
    std::unordered_map<row_key, const grelt_player_ptr*, row_key_hash> first;
    first.reserve(rows.size());
    for (const table_row* row : rows)
        if (row->sub_items.size() >= 2)
            first.try_emplace(
                row_key(row->sub_items[0].text, row->sub_items[1].text, row->caption.image_index),
                nullptr);
    // Counts distinct keys, not rows, so repeated rows do not keep the walk from stopping early.
    std::size_t unmatched = first.size();
    for (const grelt_player_ptr& player : league->players) {
        if (unmatched == 0)
            break;
        const auto wanted = first.find(row_key(player->name, player->team_name, player->race));
        // A filled entry is left alone, which keeps the first of several equal players.
        if (wanted != first.end() && wanted->second == nullptr) {
            wanted->second = &player;
            --unmatched;
        }
    }
    found.reserve(rows.size());
    for (const table_row* row : rows) {
        if (row->sub_items.size() < 2)
            continue;
        // The lookup cannot miss, because the first pass entered a key for each row with two
        // sub-items. Two rows with the same key each add the same player.
        const auto match = first.find(
            row_key(row->sub_items[0].text, row->sub_items[1].text, row->caption.image_index));
        if (match->second != nullptr)
            found.push_back(*match->second);
    }
    return found;
}
