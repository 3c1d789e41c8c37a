#pragma once

#include "model/color.h"
#include "model/figure_catalogue.h"
#include "model/model_pointers.h"
#include "views/league_seasons.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The lines of the team graphs, the player graphs and the profile's history
// graph, computed from the league; the windows only draw them.

// One point: its place on the bottom axis, its value and the label the
// bottom axis shows for it.
struct graph_point {
    double x = 0;
    double y = 0;
    std::string label;
};

// The line of one team or player.
struct graph_line {
    std::string title; // legend and label text, Windows-1252 bytes
    color_value color = 0;
    std::vector<graph_point> points;
    // What a random number is divided by for the index of the point carrying
    // the line's label: the x of the last point minus 1 (for teams the week of
    // the last record minus 1). May be 0 or negative.
    int label_divisor = -1;
};

struct graph_lines {
    std::string title; // the chart title; empty when no point was plotted
    std::vector<graph_line> lines;
};

// One tab per figure of team_graph_figures() and of player_graph_figures().
constexpr int team_graph_tab_count = static_cast<int>(team_graph_figures().size());
constexpr int player_graph_tab_count = static_cast<int>(player_graph_figures().size());

// One line per team of the league, in list order: x is the record's week, the
// label the week. Season or career counters by season_graph; the chart title
// is the statistic's bare key either way. A tab outside 0..19 gives no lines.
// Given one season, only the records of its weeks are plotted, and x and the
// label count that season's weeks from 0.
graph_lines team_graph_lines(const grelt_statistics& league, int tab, bool season_graph,
                             const season_weeks* season = nullptr);

// One line per player, in the given order: x counts from the player's first
// week played, one per record; the label is "week/season". A tab outside
// 0..10 gives no lines. Given one season, only the records of its weeks are
// plotted, at x and with the label of their week in the season, counted from
// 0, so the lines of one week stand one above the other; a player without a
// record in the season still gets a line, empty.
graph_lines player_graph_lines(const std::vector<grelt_player_ptr>& players, int tab,
                               bool season_graph, const season_weeks* season = nullptr);

// The profile's history graph of one player: as a player graph, but x counts
// from 0.
graph_lines profile_history_lines(const grelt_player& player, int tab, bool season_graph);

// The point that carries a line's label: random % divisor. A divisor of 0 or
// less (a league of one or two weeks) is not divided by; the label then goes
// to index 0, which the click series reads as "the last visible point".
int label_index_for(int random, int divisor) noexcept;

// The captions of the three graph tab controls, in tab order: the team
// graphs, the player graphs and the profile's history graph.
std::span<const std::string_view> team_graph_captions() noexcept;
std::span<const std::string_view> player_graph_captions() noexcept;
std::span<const std::string_view> profile_graph_captions() noexcept;

// A colour for the line at index of a graph whose lines each get their own
// (players of one team otherwise share one): twelve well apart, then again.
color_value own_line_color(std::size_t index) noexcept;
