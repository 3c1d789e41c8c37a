#include "model/grelt_statistics.h"

#include "model/grelt_player.h"
#include "model/grelt_team.h"
#include "model/player_color_container.h"
#include "model/player_roster.h"
#include "model/team_block.h"

#include <limits>
#include <memory>
#include <utility>
#include <vector>

grelt_statistics::grelt_statistics() : m_roster(std::make_unique<player_roster>()) {}

grelt_statistics::~grelt_statistics() = default;

namespace {

grelt_team* find_team(const grelt_team_list& teams, const std::string& name) {
    for (const grelt_team_ptr& team : teams)
        if (team->name == name)
            return team.get();
    return nullptr;
}

// Positions by value, 1 for the highest. Among equal values the player
// earlier in the list gets the larger number. Values are 16 bits, so a
// counting sort does it in two passes in list order, with no allocation per
// player: every merge ranks every player ever seen.
void rank_by_value(const std::vector<grelt_player_ptr>& players, std::vector<std::int32_t>& next) {
    using value_type = decltype(grelt_player::value);
    static_assert(sizeof(value_type) == 2);
    const auto slot = [](value_type value) {
        return static_cast<std::size_t>(value - std::numeric_limits<value_type>::min());
    };
    // next[v]: the position the next player of value v in list order gets.
    next.assign(std::size_t{1} << 16, 0);
    for (const grelt_player_ptr& player : players)
        ++next[slot(player->value)];
    auto position = static_cast<std::int32_t>(players.size());
    for (std::int32_t& count : next)
        position -= std::exchange(count, position);
    for (const grelt_player_ptr& held : players) {
        grelt_player* player = held.get();
        player->last_position = player->position;
        player->position = next[slot(player->value)]--;
    }
}

} // namespace

week_merge grelt_statistics::merge_week(const team_block* blocks, std::size_t count) {
    // Only a damaged league file brings a counter there; counting on from it
    // would overflow.
    constexpr std::int32_t last = std::numeric_limits<std::int32_t>::max();
    if (league_week == last || season_week == last || season == last)
        return {"the league's week and season counters can count no further week"};
    ++league_week;
    ++season_week;
    bool new_season = false;
    std::vector<player_roster::key> named;
    named.reserve(count * slots_per_team);
    for (std::size_t b = 0; b < count; ++b)
        for (const player_slot& slot : blocks[b].slots)
            if (!slot.name.empty())
                named.emplace_back(slot.name, blocks[b].header.name);
    m_roster->sync(players, named);
    std::vector<grelt_player*> seen;
    seen.reserve(count * slots_per_team);
    for (std::size_t b = 0; b < count; ++b) {
        const team_header& header = blocks[b].header;
        std::int32_t team_value = 0;
        for (const player_slot& slot : blocks[b].slots) {
            if (slot.name.empty())
                continue;
            grelt_player* player = m_roster->find(slot.name, header.name);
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
                m_roster->add(player);
            }
            seen.push_back(player);
            team_value += player->value;
        }
        if (grelt_team* team = find_team(teams, header.name))
            // The last known team in file order decides.
            new_season = team->update_from_header(header, league_week, team_value);
        else
            teams.push_back(new grelt_team(header, league_week, team_value));
    }
    // Never revived, even when seen again; who was not alive is dead already.
    std::vector<grelt_player*>& alive = m_roster->alive();
    for (grelt_player* player : alive)
        if (player->last_week_played != league_week)
            player->dead = true;
    alive.clear();
    for (grelt_player* player : seen)
        if (!player->dead)
            alive.push_back(player);
    rank_by_value(m_roster->in_list_order(), m_roster->rank_scratch());
    // Only now: every record of this week carries the season it began in.
    if (new_season) {
        ++season;
        season_week = 0;
    }
    return {};
}

void grelt_statistics::players_changed() noexcept {
    m_roster->forget();
}

void grelt_statistics::clear() {
    m_roster->forget();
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
    m_roster->forget();
    const grelt_player* target = player.get();
    players.remove_if([target](const grelt_player_ptr& p) { return p.get() == target; });
}
