#include "model/grelt_statistics.h"

#include "files/team_block.h"
#include "files/team_file_reader.h"
#include "model/grelt_player.h"
#include "model/grelt_team.h"
#include "model/player_color_container.h"
#include "model/player_index.h"

#include <map>
#include <memory>

grelt_statistics::~grelt_statistics() = default;

bool grelt_statistics::add_team_file(const std::string& path) {
    // Twelve blocks are too large for the stack of a window's handler.
    auto blocks = std::make_unique<std::array<team_block, teams_per_file>>();
    const team_file_result result = load_team_file(path, *blocks);
    if (!result) {
        m_last_error = result.reason;
        return false;
    }
    m_last_error.clear();
    return merge_week(blocks->data(), blocks->size());
}

namespace {

grelt_team* find_team(const grelt_team_list& teams, const std::string& name) {
    for (const grelt_team_ptr& team : teams)
        if (team->name == name)
            return team.get();
    return nullptr;
}

// Positions by value, 1 for the highest. Among equal values the player
// earlier in the list gets the larger number: the multimap keeps equal keys
// in insertion order and is walked from the smallest key up.
void rank_by_value(const grelt_player_list& players) {
    std::multimap<std::int32_t, grelt_player*> by_value;
    for (const grelt_player_ptr& player : players)
        by_value.emplace(player->value, player.get());
    auto position = static_cast<std::int32_t>(players.size());
    for (auto& [value, player] : by_value) {
        player->last_position = player->position;
        player->position = position--;
    }
}

} // namespace

bool grelt_statistics::merge_week(const team_block* blocks, std::size_t count) {
    ++league_week;
    ++season_week;
    bool new_season = false;
    player_index index(players);
    for (std::size_t b = 0; b < count; ++b) {
        const team_header& header = blocks[b].header;
        std::int32_t team_value = 0;
        for (const player_slot& slot : blocks[b].slots) {
            if (slot.name.empty())
                continue;
            grelt_player* player = index.find(slot.name, header.name);
            if (player != nullptr) {
                player->update_from_slot(slot, header.primary_color_code,
                                         header.secondary_color_code, league_week, season);
            } else {
                player = new grelt_player(slot, header.name, header.primary_color_code,
                                          header.secondary_color_code, league_week, season);
                // Never shared, even between players of the same colours.
                player->color = add_player_color(color_from_code(header.secondary_color_code),
                                                 color_from_code(header.primary_color_code));
                players.push_back(player);
                index.add(player);
            }
            team_value += player->value;
        }
        if (grelt_team* team = find_team(teams, header.name))
            // The last known team in file order decides.
            new_season = team->update_from_header(header, league_week, team_value);
        else
            teams.push_back(new grelt_team(header, league_week, team_value));
    }
    for (const grelt_player_ptr& player : players)
        if (player->last_week_played != league_week)
            player->dead = true; // never revived, even when seen again
    rank_by_value(players);
    // Only now: every record of this week carries the season it began in.
    if (new_season) {
        ++season;
        season_week = 0;
    }
    return true;
}

void grelt_statistics::clear() {
    players.clear();
    teams.clear();
    colors.clear();
}

player_color_container_ptr grelt_statistics::add_player_color(color_value outer,
                                                              color_value inner) {
    player_color_container_ptr color = new player_color_container(outer, inner);
    colors.push_back(color);
    return color;
}

void grelt_statistics::remove_player(const grelt_player_ptr& player) {
    const grelt_player* target = player.get();
    players.remove_if([target](const grelt_player_ptr& p) { return p.get() == target; });
}
