#include "views/table_builder.h"

#include "model/grelt_player.h"
#include "model/grelt_statistics.h"
#include "model/grelt_team.h"
#include "model/player_color_container.h"
#include "model/race.h"
#include "views/folded_compare.h"
#include "views/number_format.h"
#include "views/table_columns.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace {

constexpr int no_image = -1;

table_cell number_cell(std::int32_t number) {
    return {std::to_string(number), no_image};
}

const player_counters& player_block(const grelt_player& player, table_view view) {
    switch (view) {
    case table_view::player_best:
        return player.best_stats;
    case table_view::player_career:
        return player.career_stats;
    default:
        return player.season_stats;
    }
}

const team_counters& team_block_of(const grelt_team& team, table_view view) {
    switch (view) {
    case table_view::team_best:
        return team.best_stats;
    case table_view::team_career:
        return team.career_stats;
    default:
        return team.season_stats;
    }
}

int ranking_picture(const grelt_player& player) noexcept {
    switch (ranking_trend(player)) {
    case 1:
        return table_images::rank_up;
    case -1:
        return table_images::rank_down;
    default:
        return table_images::rank_same;
    }
}

// Sums are taken over the full int range so two large counters never wrap.
table_cell player_cell(cell_source source, const grelt_player& player, const player_counters& b,
                       char separator) {
    switch (source) {
    case cell_source::race:
        return {std::string(race_name(player.race)), player.race};
    case cell_source::name:
        return {player.name, player.dead ? table_images::skull : no_image};
    case cell_source::team_name:
        return {player.team_name, color_image_index(player)};
    case cell_source::value:
        return {std::to_string(player.value), ranking_picture(player)};
    case cell_source::points_to_spend:
        return number_cell(player.points_to_spend);
    case cell_source::rushing_attempts:
        return number_cell(b.rushing_attempts);
    case cell_source::rushing_tiles:
        return number_cell(b.rushing_tiles);
    case cell_source::rushing_average:
        return {format_average(b.rushing_tiles, b.rushing_attempts, separator), no_image};
    case cell_source::goals_scored:
        return number_cell(b.goals_scored);
    case cell_source::kills_for:
        return number_cell(b.kills_for);
    case cell_source::injuries_for:
        return number_cell(b.injuries_for);
    case cell_source::total_for:
        return number_cell(std::int32_t{b.kills_for} + std::int32_t{b.injuries_for});
    case cell_source::checks_thrown:
        return number_cell(b.checks_thrown);
    case cell_source::checks_landed:
        return number_cell(b.checks_landed);
    case cell_source::checking_average:
        return {format_average(b.checks_landed, b.checks_thrown, separator), no_image};
    case cell_source::sacks_for:
        return number_cell(b.sacks_for);
    default:
        return {}; // a team figure: no player column uses it
    }
}

table_cell team_cell(cell_source source, const grelt_team& team, const team_counters& b) {
    switch (source) {
    case cell_source::team_name:
        return {team.name, table_images::team_emblem};
    case cell_source::coach:
        return {team.coach, no_image};
    case cell_source::value:
        return number_cell(team.value);
    case cell_source::rushing_attempts:
        return number_cell(b.rushing_attempts);
    case cell_source::rushing_tiles:
        return number_cell(b.rushing_tiles);
    case cell_source::activated_pads:
        return number_cell(b.activated_pads);
    case cell_source::ball_control:
        return number_cell(b.ball_control);
    case cell_source::balls_fumbled:
        return number_cell(b.balls_fumbled);
    case cell_source::kills_for:
        return number_cell(b.kills_for);
    case cell_source::kills_against:
        return number_cell(b.kills_against);
    case cell_source::injuries_for:
        return number_cell(b.injuries_for);
    case cell_source::injuries_against:
        return number_cell(b.injuries_against);
    case cell_source::total_for:
        return number_cell(std::int32_t{b.kills_for} + std::int32_t{b.injuries_for});
    case cell_source::total_against:
        return number_cell(std::int32_t{b.kills_against} + std::int32_t{b.injuries_against});
    case cell_source::checks_thrown:
        return number_cell(b.checks_thrown);
    case cell_source::checks_landed:
        return number_cell(b.checks_landed);
    case cell_source::sacks_against:
        return number_cell(b.sacks_against);
    case cell_source::sacks_for:
        return number_cell(b.sacks_for);
    case cell_source::wins:
        return number_cell(b.wins);
    case cell_source::losses:
        return number_cell(b.losses);
    case cell_source::ties:
        return number_cell(b.ties);
    default:
        return {}; // a player figure: no team column uses it
    }
}

bool listed(const grelt_player& player, const table_options& options) noexcept {
    return player.dead ? options.show_dead_players : options.show_live_players;
}

// Column 0 is the row's caption; the rest become its sub-items in order.
// Cells are assigned into the row as it stands, so a row kept from an
// earlier fill is refilled without allocating.
template <class Record, class MakeCell>
void fill_row(table_row& row, const std::vector<column_layout>& layouts, const Record& record,
              MakeCell cell) {
    row.caption = cell(layouts.front().source, record);
    row.sub_items.resize(layouts.size() - 1);
    for (std::size_t i = 1; i < layouts.size(); ++i)
        row.sub_items[i - 1] = cell(layouts[i].source, record);
}

// The order of a fresh fill: by caption with a-z folded, equal captions in
// list order. Captions are looked up once, not at every comparison.
template <class Record>
std::vector<const Record*>
order_by_caption(std::vector<std::pair<std::string_view, const Record*>>& records) {
    std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
        return compare_folded(a.first, b.first) < 0;
    });
    std::vector<const Record*> ordered;
    ordered.reserve(records.size());
    for (const auto& record : records)
        ordered.push_back(record.second);
    return ordered;
}

} // namespace

void build_table(table& result, const grelt_statistics& league, table_view view, column_set set,
                 const table_options& options, char decimal_separator) {
    const std::vector<column_layout> layouts = table_column_layouts(view, set, options);
    result.columns.clear();
    for (const column_layout& layout : layouts)
        result.columns.push_back(make_column(layout));

    if (is_player_view(view)) {
        std::vector<std::pair<std::string_view, const grelt_player*>> listed_players;
        listed_players.reserve(league.players.size());
        for (const grelt_player_ptr& player : league.players)
            if (listed(*player, options))
                listed_players.emplace_back(race_name(player->race), player.get());
        const auto players = order_by_caption(listed_players);
        result.rows.resize(players.size());
        for (std::size_t r = 0; r < players.size(); ++r) {
            const player_counters& b = player_block(*players[r], view);
            fill_row(result.rows[r], layouts, *players[r],
                     [&](cell_source s, const grelt_player& p) {
                         return player_cell(s, p, b, decimal_separator);
                     });
        }
    } else {
        std::vector<std::pair<std::string_view, const grelt_team*>> all_teams;
        all_teams.reserve(league.teams.size());
        for (const grelt_team_ptr& team : league.teams)
            all_teams.emplace_back(team->name, team.get());
        const auto teams = order_by_caption(all_teams);
        result.rows.resize(teams.size());
        for (std::size_t r = 0; r < teams.size(); ++r) {
            const team_counters& b = team_block_of(*teams[r], view);
            fill_row(result.rows[r], layouts, *teams[r],
                     [&](cell_source s, const grelt_team& t) { return team_cell(s, t, b); });
        }
    }
}

table build_table(const grelt_statistics& league, table_view view, column_set set,
                  const table_options& options, char decimal_separator) {
    table result;
    build_table(result, league, view, set, options, decimal_separator);
    return result;
}

int ranking_trend(const grelt_player& player) noexcept {
    if (player.position < player.last_position)
        return 1;
    if (player.position > player.last_position)
        return -1;
    return 0;
}

int color_image_index(const grelt_player& player) noexcept {
    // A container whose picture is not in the image list yet shows no colours.
    if (player.color && player.color->image_index >= 0)
        return player.color->image_index;
    return table_images::rank_same;
}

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
    std::size_t unmatched = first.size();
    for (const grelt_player_ptr& player : league->players) {
        if (unmatched == 0)
            break;
        const auto wanted = first.find(row_key(player->name, player->team_name, player->race));
        if (wanted != first.end() && wanted->second == nullptr) {
            wanted->second = &player;
            --unmatched;
        }
    }
    found.reserve(rows.size());
    for (const table_row* row : rows) {
        if (row->sub_items.size() < 2)
            continue;
        const auto match = first.find(
            row_key(row->sub_items[0].text, row->sub_items[1].text, row->caption.image_index));
        if (match->second != nullptr)
            found.push_back(*match->second);
    }
    return found;
}
