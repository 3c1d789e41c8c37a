#include "views/graph_series.h"

#include "model/grelt_player.h"
#include "model/grelt_player_historical_week.h"
#include "model/grelt_statistics.h"
#include "model/grelt_team.h"
#include "model/grelt_team_historical_week.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

constexpr std::array<std::string_view, team_graph_tab_count> team_titles = {
    "rushing_tiles",  "kills_for",     "kills_against",    "injuries_for",  "injuries_against",
    "total_for",      "total_against", "checks_thrown",    "checks_landed", "checking_average",
    "activated_pads", "balls_fumbled", "rushing_attempts", "ball_control",  "sacks_against",
    "sacks_for",      "wins",          "losses",           "ties",          "value"};

constexpr std::array<std::string_view, team_graph_tab_count> team_captions = {
    "Rushing Tiles",  "Kills For",     "Kills Against",    "Injuries For",  "Injuries Against",
    "Total For",      "Total Against", "Checks Thrown",    "Checks Landed", "Checking Average",
    "Activated Pads", "Balls Fumbled", "Rushing Attempts", "Ball Control",  "Sacks Against",
    "Sacks For",      "Wins",          "Losses",           "Ties",          "Value"};

constexpr std::array<std::string_view, player_graph_tab_count> player_captions = {
    "rushing_tiles", "goals_scored",     "kills_for",        "injuries_for", "checks_thrown",
    "checks_landed", "checking_average", "rushing_attempts", "sacks_for",    "value_changed",
    "value"};

constexpr std::array<std::string_view, player_graph_tab_count> profile_captions = {
    "Rushing Tiles", "Goals Scored",     "Kills For",        "Injuries For", "Checks Thrown",
    "Checks Landed", "Checking Average", "Rushing Attempts", "Sacks For",    "Value Changed",
    "Value"};

constexpr std::array<std::string_view, player_graph_tab_count> player_season_titles = {
    "Season - rushing_tiles",
    "Season - goals_scored",
    "Season - kills_for",
    "Season - injuries_for",
    "Season - checks_thrown",
    "Season - checks_landed",
    "Season - checking average",
    "Season - rushing_attempts",
    "Season - sacks_for",
    "Season - value changed",
    "Season - value"};

constexpr std::array<std::string_view, player_graph_tab_count> player_career_titles = {
    "Career - total_rushing_tiles",
    "Career - total_goals_scored",
    "Career - total_kills_for",
    "Career - total_injuries_for",
    "Career - total_checks_thrown",
    "Career - total_checks_landed",
    "Career - checking average",
    "Career - total_rushing_attempts",
    "Career - total_sacks_for",
    "Career - value changed",
    "Career - value"};

constexpr int checking_average_tab_team = 9;
constexpr int value_tab_team = 19;
constexpr int checking_average_tab_player = 6;
constexpr int value_changed_tab = 9;
constexpr int value_tab_player = 10;

// A ratio in single precision, as the tables show it; 0 for nothing thrown.
double checking_average(int landed, int thrown) {
    if (thrown == 0)
        return 0;
    return static_cast<float>(landed) / static_cast<float>(thrown);
}

double team_value(const grelt_team_historical_week& record, int tab, bool season_graph) {
    if (tab == value_tab_team)
        return record.value;
    const team_counters& c = season_graph ? record.season_stats : record.career_stats;
    switch (tab) {
    case 0:
        return c.rushing_tiles;
    case 1:
        return c.kills_for;
    case 2:
        return c.kills_against;
    case 3:
        return c.injuries_for;
    case 4:
        return c.injuries_against;
    case 5:
        return int{c.kills_for} + int{c.injuries_for};
    case 6:
        return int{c.kills_against} + int{c.injuries_against};
    case 7:
        return c.checks_thrown;
    case 8:
        return c.checks_landed;
    case checking_average_tab_team:
        return checking_average(c.checks_landed, c.checks_thrown);
    case 10:
        return c.activated_pads;
    case 11:
        return c.balls_fumbled;
    case 12:
        return c.rushing_attempts;
    case 13:
        return c.ball_control;
    case 14:
        return c.sacks_against;
    case 15:
        return c.sacks_for;
    case 16:
        return c.wins;
    case 17:
        return c.losses;
    default:
        return c.ties;
    }
}

// The value of a player's record; previous carries the value of the record
// before, for the change of value.
double player_value(const grelt_player_historical_week& record, int tab, bool season_graph,
                    std::optional<int>& previous) {
    const player_counters& c = season_graph ? record.season_stats : record.career_stats;
    switch (tab) {
    case 0:
        return c.rushing_tiles;
    case 1:
        return c.goals_scored;
    case 2:
        return c.kills_for;
    case 3:
        return c.injuries_for;
    case 4:
        return c.checks_thrown;
    case 5:
        return c.checks_landed;
    case checking_average_tab_player:
        return checking_average(c.checks_landed, c.checks_thrown);
    case 7:
        return c.rushing_attempts;
    case 8:
        return c.sacks_for;
    case value_changed_tab: {
        // The first record plots the value itself, each later one the change.
        const int change = previous ? record.value - *previous : record.value;
        previous = record.value;
        return change;
    }
    case value_tab_player:
    default:
        return record.value;
    }
}

int clamp_to_int(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// A player's line with x counting from first_x; within one season, x is
// the record's week in that season instead.
graph_line player_line(const grelt_player& player, int tab, bool season_graph, std::int64_t first_x,
                       const season_weeks* season, std::string& title) {
    graph_line line;
    line.title = player.name;
    line.color = color_from_code(player.primary_color_code);
    std::optional<int> previous;
    std::int64_t x = first_x;
    line.points.reserve(season != nullptr ? 0 : player.history.size());
    // Read through, not made into records: a graph of every player of a
    // large league walks millions of weeks once.
    player.history.for_each_week([&](const grelt_player_historical_week& week) {
        // Read for every record, so a change of value spans the season's start.
        const double y = player_value(week, tab, season_graph, previous);
        if (season == nullptr) {
            line.points.push_back({static_cast<double>(x), y,
                                   std::to_string(week.week) + "/" + std::to_string(week.season)});
            ++x;
        } else if (season->holds(week.week)) {
            x = std::int64_t{week.week} - season->first_week;
            line.points.push_back({static_cast<double>(x), y, std::to_string(x)});
            ++x;
        }
    });
    if (!line.points.empty())
        title = season_graph ? player_season_titles[static_cast<std::size_t>(tab)]
                             : player_career_titles[static_cast<std::size_t>(tab)];
    line.label_divisor = clamp_to_int(x - 1);
    return line;
}

} // namespace

graph_lines team_graph_lines(const grelt_statistics& league, int tab, bool season_graph,
                             const season_weeks* season) {
    graph_lines result;
    if (tab < 0 || tab >= team_graph_tab_count)
        return result;
    const int first_week = season != nullptr ? season->first_week : 0;
    for (const grelt_team_ptr& team : league.teams) {
        graph_line line;
        line.title = team->name;
        line.color = color_from_code(team->primary_color_code);
        line.points.reserve(season != nullptr ? 0 : team->history.size());
        team->history.for_each_week([&](const grelt_team_historical_week& week) {
            if (season != nullptr && !season->holds(week.week))
                return;
            const std::int64_t x = std::int64_t{week.week} - first_week;
            line.points.push_back(
                {static_cast<double>(x), team_value(week, tab, season_graph), std::to_string(x)});
            line.label_divisor = clamp_to_int(x - 1);
        });
        if (!line.points.empty())
            result.title = team_titles[static_cast<std::size_t>(tab)];
        result.lines.push_back(std::move(line));
    }
    return result;
}

graph_lines player_graph_lines(const std::vector<grelt_player_ptr>& players, int tab,
                               bool season_graph, const season_weeks* season) {
    graph_lines result;
    if (tab < 0 || tab >= player_graph_tab_count)
        return result;
    for (const grelt_player_ptr& player : players)
        if (player)
            result.lines.push_back(
                player_line(*player, tab, season_graph, player->first_week_played, season,
                            result.title));
    return result;
}

graph_lines profile_history_lines(const grelt_player& player, int tab, bool season_graph) {
    graph_lines result;
    if (tab < 0 || tab >= player_graph_tab_count)
        return result;
    result.lines.push_back(player_line(player, tab, season_graph, 0, nullptr, result.title));
    return result;
}

int label_index_for(int random, int divisor) noexcept {
    if (divisor <= 0)
        return 0;
    return random % divisor;
}

std::span<const std::string_view> team_graph_captions() noexcept {
    return team_captions;
}
std::span<const std::string_view> player_graph_captions() noexcept {
    return player_captions;
}
std::span<const std::string_view> profile_graph_captions() noexcept {
    return profile_captions;
}

color_value own_line_color(std::size_t index) noexcept {
    static constexpr std::array<color_value, 12> colors = {
        make_color(230, 25, 75),   make_color(60, 180, 75),  make_color(255, 225, 25),
        make_color(67, 99, 216),   make_color(245, 130, 49), make_color(145, 30, 180),
        make_color(66, 212, 244),  make_color(240, 50, 230), make_color(191, 239, 69),
        make_color(250, 190, 212), make_color(70, 153, 144), make_color(220, 190, 255)};
    return colors[index % colors.size()];
}
