/*
 * Turns the weekly histories of teams and players into graph lines, one line for each team or
 * player. The public functions check the tab, look up its figure, and walk each history week by
 * week, reading y through team_value or player_value; both hand counters and quotients on to
 * block_figure. season_graph chooses between a record's season and career counters, while a
 * season_weeks pointer separately limits the points to one season and starts x at its first week.
 * The tab captions are made at compile time and handed out as views of constants.
 */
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

// The team and profile graphs' tabs write a figure's column words with each
// word capitalised ("Rushing Tiles"); the player graphs' tabs show its key.
struct tab_caption {
    // The characters sit in the object itself, because a std::string that allocates during
    // compile-time evaluation cannot be kept for run time.
    std::array<char, 24> bytes{};
    std::size_t size = 0;
};

// Raises only a to z, at the start and after a space; other characters are copied as they are. N
// must not exceed the number of figures.
template <std::size_t N> consteval std::array<tab_caption, N> capitalised(figure_list figures) {
    std::array<tab_caption, N> tabs{};
    for (std::size_t i = 0; i < N; ++i) {
        bool word_start = true;
        for (const char c : figures[i]->column) {
            // A throw reached during compile-time evaluation stops the build, so a column text of
            // 25 characters is caught there and not cut short.
            if (tabs[i].size == tabs[i].bytes.size())
                throw "a tab caption longer than its room";
            tabs[i].bytes[tabs[i].size++] =
                word_start && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
            word_start = c == ' ';
        }
    }
    return tabs;
}

template <std::size_t N>
consteval std::array<std::string_view, N> views_of(const std::array<tab_caption, N>& tabs) {
    // The views point into tabs, so the argument has to be a constant with static storage, such as
    // team_tab_texts; views of a temporary would dangle.
    std::array<std::string_view, N> views{};
    for (std::size_t i = 0; i < N; ++i)
        views[i] = {tabs[i].bytes.data(), tabs[i].size};
    return views;
}

template <std::size_t N> consteval std::array<std::string_view, N> keys_of(figure_list figures) {
    std::array<std::string_view, N> keys{};
    for (std::size_t i = 0; i < N; ++i)
        keys[i] = figures[i]->key;
    return keys;
}

constexpr auto team_tab_texts = capitalised<team_graph_tab_count>(team_graph_figures());
constexpr auto profile_tab_texts = capitalised<player_graph_tab_count>(player_graph_figures());
constexpr auto team_captions = views_of(team_tab_texts);
constexpr auto profile_captions = views_of(profile_tab_texts);
constexpr auto player_captions = keys_of<player_graph_tab_count>(player_graph_figures());

// A player graph's title: a counter by its key, "total_" and the key in the
// career graph; a figure worked out from counters or the value by its words.
std::string player_graph_title(const figure_entry& figure, bool season_graph) {
    // A counter with the key "kills" gives "Season - kills" or "Career - total_kills"; other
    // figures get no "total_".
    const std::string_view words =
        figure.reading == figure_reading::counter ? figure.key : figure.column;
    const std::string_view total =
        figure.reading == figure_reading::counter && !season_graph ? "total_" : "";
    return std::string(season_graph ? "Season - " : "Career - ") + std::string(total) +
           std::string(words);
}

// A figure of a record's counter block.
template <class Counters> double block_figure(const figure_entry& figure, const Counters& block) {
    // A quotient names its two counters by member pointers, kept for each type of block, so the
    // same entry serves both team and player records.
    if (figure.reading == figure_reading::quotient) {
        const figure_counters<Counters>& read = figure.counters<Counters>();
        return figure_quotient(block.*read.first, block.*read.second);
    }
    return whole_figure_of(figure, block);
}

double team_value(const grelt_team_historical_week& record, const figure_entry& figure,
                  bool season_graph) {
    // The value belongs to the record and not to a counter block, so it is the same in season and
    // career graphs.
    if (figure.reading == figure_reading::value)
        return record.value;
    return block_figure(figure, season_graph ? record.season_stats : record.career_stats);
}

// The value of a player's record; previous carries the value of the record
// before, for the change of value.
double player_value(const grelt_player_historical_week& record, const figure_entry& figure,
                    bool season_graph, std::optional<int>& previous) {
    switch (figure.reading) {
    case figure_reading::value:
        return record.value;
    case figure_reading::value_change: {
        // The first record has nothing before it, so its whole value counts as the change: values
        // 50, 70, 60 give 50, 20, -10. This needs the records in order and a previous that starts
        // empty for each player.
        const int change = previous ? record.value - *previous : record.value;
        previous = record.value;
        return change;
    }
    default:
        return block_figure(figure, season_graph ? record.season_stats : record.career_stats);
    }
}

// Narrows by saturating, so an x beyond the range of int ends at the limit and does not wrap.
int clamp_to_int(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// A player's line with x counting from first_x; within one season, x is
// the record's week in that season instead.
graph_line player_line(const grelt_player& player, const figure_entry& figure, bool season_graph,
                       std::int64_t first_x, const season_weeks* season) {
    graph_line line;
    line.title = player.name;
    line.color = color_from_code(player.primary_color_code);
    std::optional<int> previous;
    std::int64_t x = first_x;
    // How many weeks fall in the season is not known before the walk, so room is reserved only for
    // the whole history.
    line.points.reserve(season != nullptr ? 0 : player.history.size());
    // Read through, not made into records: a graph of every player of a
    // large league walks millions of weeks once.
    player.history.for_each_week([&](const grelt_player_historical_week& week) {
        // Read for every record, so a change of value spans the season's start.
        const double y = player_value(week, figure, season_graph, previous);
        // With no season, x goes up by one for each record, even where week numbers jump, and the
        // label names the week and season: week 3 of season 2 reads "3/2".
        if (season == nullptr) {
            line.points.push_back({static_cast<double>(x), y,
                                   std::to_string(week.week) + "/" + std::to_string(week.season)});
            ++x;
        } else if (season->holds(week.week)) {
            // With a season that starts at week 17, week 19 stands at x = 2 and is labelled "2". A
            // week without a record leaves a gap here.
            x = std::int64_t{week.week} - season->first_week;
            line.points.push_back({static_cast<double>(x), y, std::to_string(x)});
            ++x;
        }
    });
    // x stands one past the last point, so this is the last point's x: three records from first_x
    // = 4 lie at 4, 5 and 6 and give 6. With no points it is first_x - 1.
    line.label_divisor = clamp_to_int(x - 1);
    return line;
}

// A player graph gets its title once a point is plotted.
void titled(graph_lines& graph, const figure_entry& figure, bool season_graph) {
    for (const graph_line& line : graph.lines)
        if (!line.points.empty()) {
            graph.title = player_graph_title(figure, season_graph);
            return;
        }
}

} // namespace

graph_lines team_graph_lines(const grelt_statistics& league, int tab, bool season_graph,
                             const season_weeks* season) {
    graph_lines result;
    // A tab out of range gives a graph with no lines and no title. The check has to come before
    // the cast, which would turn -1 into a huge index.
    if (tab < 0 || tab >= team_graph_tab_count)
        return result;
    const figure_entry& figure = *team_graph_figures()[static_cast<std::size_t>(tab)];
    // With 0 taken off, a team's x is the week number itself.
    const int first_week = season != nullptr ? season->first_week : 0;
    for (const grelt_team_ptr& team : league.teams) {
        graph_line line;
        line.title = team->name;
        line.color = color_from_code(team->primary_color_code);
        line.points.reserve(season != nullptr ? 0 : team->history.size());
        team->history.for_each_week([&](const grelt_team_historical_week& week) {
            if (season != nullptr && !season->holds(week.week))
                return;
            // Widened before the subtraction, so that it cannot overflow int.
            const std::int64_t x = std::int64_t{week.week} - first_week;
            line.points.push_back(
                {static_cast<double>(x), team_value(week, figure, season_graph), std::to_string(x)});
            // Set again at each point, so the last one decides: a last x of 15 leaves 14, where
            // player_line would leave 15.
            line.label_divisor = clamp_to_int(x - 1);
        });
        // One team with a point is enough for a title; here it is the plain key, without the
        // "Season - " of the player graphs.
        if (!line.points.empty())
            result.title = figure.key;
        // Added even when it has no points, so lines[i] belongs to league.teams[i].
        result.lines.push_back(std::move(line));
    }
    return result;
}

graph_lines player_graph_lines(const std::vector<grelt_player_ptr>& players, int tab,
                               bool season_graph, const season_weeks* season) {
    graph_lines result;
    if (tab < 0 || tab >= player_graph_tab_count)
        return result;
    const figure_entry& figure = *player_graph_figures()[static_cast<std::size_t>(tab)];
    // Null entries are skipped, so a line's index can be lower than its player's index. Without a
    // season each line starts at the player's first week played, which sets careers side by side
    // on one time axis.
    for (const grelt_player_ptr& player : players)
        if (player)
            result.lines.push_back(
                player_line(*player, figure, season_graph, player->first_week_played, season));
    titled(result, figure, season_graph);
    return result;
}

graph_lines profile_history_lines(const grelt_player& player, int tab, bool season_graph) {
    graph_lines result;
    if (tab < 0 || tab >= player_graph_tab_count)
        return result;
    const figure_entry& figure = *player_graph_figures()[static_cast<std::size_t>(tab)];
    // Starts at 0 whatever week the player first played in, and takes in the whole history.
    result.lines.push_back(player_line(player, figure, season_graph, 0, nullptr));
    titled(result, figure, season_graph);
    return result;
}

// For a random of 0 or more the result runs from 0 to divisor - 1: 17 with divisor 5 gives 2. A
// negative random would give a negative index, as % keeps its sign.
int label_index_for(int random, int divisor) noexcept {
    // Lines with one point or none can have a divisor of 0 or less, which must not reach the %.
    if (divisor <= 0)
        return 0;
    return random % divisor;
}

// The span and its texts refer to constants of this file, so they stay valid for as long as the
// program runs.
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
    // Colours repeat after twelve lines: index 13 gets the same one as index 1.
    return colors[index % colors.size()];
}
