#pragma once

#include "model/counters.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

// Every figure of a player or a team, each once: its key, whose it is, how
// it is had from a record and the words shown for it. The tables, the
// graphs, the site and the story walk this catalogue and its lists below, so
// adding or renaming a figure is done in this file alone.

enum class figure_side : unsigned char { player, team };
enum class figure_sides : unsigned char { player, team, both };

// How a figure is had from a record.
enum class figure_reading : unsigned char {
    counter,         // one counter of the record's block
    sum,             // two counters added, as ints so that two large ones never wrap
    quotient,        // the first counter over the second, in single precision
    value,           // the record's value
    value_change,    // the value less the one of the record before; the value itself at first
    points_to_spend, // a player's points to spend, which only the current record holds
};

// The counters of one side's block that a figure reads: the first alone, or
// both for a sum or a quotient.
template <class Counters> struct figure_counters {
    std::int16_t Counters::*first = nullptr;
    std::int16_t Counters::*second = nullptr;
};

struct figure_entry {
    std::string_view key; // for scripts and in the graphs' titles: "rushing_tiles"
    figure_sides sides = figure_sides::both;
    figure_reading reading = figure_reading::counter;
    figure_counters<player_counters> of_player;
    figure_counters<team_counters> of_team;
    // What the window shows: a table's column, also the graph tab's words
    // ("rushing tiles"), and the column in the table tab of the figure's own
    // family where that is shorter ("tiles").
    std::string_view column;
    std::string_view short_column;
    // For people, on the site and in the story: "Rushing tiles".
    std::string_view caption;

    constexpr bool of(figure_side side) const noexcept {
        return sides == figure_sides::both ||
               (sides == figure_sides::player) == (side == figure_side::player);
    }
    template <class Counters> constexpr const figure_counters<Counters>& counters() const noexcept {
        if constexpr (std::is_same_v<Counters, player_counters>)
            return of_player;
        else
            return of_team;
    }
};

namespace figure_rows {
using P = player_counters;
using T = team_counters;
using enum figure_reading;
using enum figure_sides;

// Rows leave out what they do not have; GCC before 14 warns of that even
// in designated initialisers.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
inline constexpr std::array catalogue = std::to_array<figure_entry>({
    {.key = "rushing_tiles", .of_player = {&P::rushing_tiles}, .of_team = {&T::rushing_tiles},
     .column = "rushing tiles", .short_column = "tiles", .caption = "Rushing tiles"},
    {.key = "goals_scored", .sides = player, .of_player = {&P::goals_scored},
     .column = "goals scored", .caption = "Goals scored"},
    {.key = "kills_for", .of_player = {&P::kills_for}, .of_team = {&T::kills_for},
     .column = "kills for", .caption = "Kills"},
    {.key = "kills_against", .sides = team, .of_team = {&T::kills_against},
     .column = "kills against", .caption = "Players killed"},
    {.key = "injuries_for", .of_player = {&P::injuries_for}, .of_team = {&T::injuries_for},
     .column = "injuries for", .caption = "Injuries caused"},
    {.key = "injuries_against", .sides = team, .of_team = {&T::injuries_against},
     .column = "injuries against", .caption = "Players injured"},
    {.key = "total_for", .reading = sum, .of_player = {&P::kills_for, &P::injuries_for},
     .of_team = {&T::kills_for, &T::injuries_for}, .column = "total for",
     .caption = "Kills and injuries caused"},
    {.key = "total_against", .sides = team, .reading = sum,
     .of_team = {&T::kills_against, &T::injuries_against}, .column = "total against",
     .caption = "Players killed and injured"},
    {.key = "checks_thrown", .of_player = {&P::checks_thrown}, .of_team = {&T::checks_thrown},
     .column = "checks thrown", .short_column = "thrown", .caption = "Checks thrown"},
    {.key = "checks_landed", .of_player = {&P::checks_landed}, .of_team = {&T::checks_landed},
     .column = "checks landed", .short_column = "landed", .caption = "Checks landed"},
    {.key = "checking_average", .reading = quotient,
     .of_player = {&P::checks_landed, &P::checks_thrown},
     .of_team = {&T::checks_landed, &T::checks_thrown}, .column = "checking average",
     .caption = "Checks landed per throw"},
    {.key = "activated_pads", .sides = team, .of_team = {&T::activated_pads},
     .column = "activated pads", .caption = "Pads activated"},
    {.key = "balls_fumbled", .sides = team, .of_team = {&T::balls_fumbled},
     .column = "balls fumbled", .caption = "Balls fumbled"},
    {.key = "rushing_attempts", .of_player = {&P::rushing_attempts},
     .of_team = {&T::rushing_attempts}, .column = "rushing attempts", .short_column = "attempts",
     .caption = "Rushing attempts"},
    {.key = "rushing_average", .sides = player, .reading = quotient,
     .of_player = {&P::rushing_tiles, &P::rushing_attempts}, .column = "rushing average",
     .short_column = "average", .caption = "Tiles per rush"},
    {.key = "ball_control", .sides = team, .of_team = {&T::ball_control},
     .column = "ball control", .caption = "Ball control"},
    {.key = "sacks_against", .sides = team, .of_team = {&T::sacks_against},
     .column = "sacks against", .caption = "Times sacked"},
    {.key = "sacks_for", .of_player = {&P::sacks_for}, .of_team = {&T::sacks_for},
     .column = "sacks for", .caption = "Sacks"},
    {.key = "wins", .sides = team, .of_team = {&T::wins}, .column = "wins", .caption = "Wins"},
    {.key = "losses", .sides = team, .of_team = {&T::losses}, .column = "losses",
     .caption = "Losses"},
    {.key = "ties", .sides = team, .of_team = {&T::ties}, .column = "ties", .caption = "Ties"},
    {.key = "points_to_spend", .sides = player, .reading = points_to_spend,
     .column = "points to spend", .caption = "Points to spend"},
    {.key = "value_changed", .sides = player, .reading = value_change, .column = "value changed",
     .caption = "Change of value"},
    {.key = "value", .reading = value, .column = "value", .caption = "Value"},
});
#pragma GCC diagnostic pop

// The entry of a key; a key that names no figure does not compile.
consteval const figure_entry* named(std::string_view key) {
    for (const figure_entry& figure : catalogue)
        if (figure.key == key)
            return &figure;
    throw "no figure has this key";
}

template <std::size_t N>
consteval std::array<const figure_entry*, N> named(const std::string_view (&keys)[N]) {
    std::array<const figure_entry*, N> figures{};
    for (std::size_t i = 0; i < N; ++i)
        figures[i] = named(keys[i]);
    return figures;
}

// The figure of each counter of a block, in the block's order.
template <class Counters> consteval auto counter_figures() {
    std::array<const figure_entry*, Counters::fields.size()> figures{};
    for (std::size_t i = 0; i < figures.size(); ++i)
        for (const figure_entry& figure : catalogue)
            if (figure.reading == counter && figure.counters<Counters>().first == Counters::fields[i])
                figures[i] = &figure;
    return figures;
}

// Where the figures are shown, each list in the order shown.
inline constexpr auto player_counter_figures = counter_figures<player_counters>();
inline constexpr auto team_counter_figures = counter_figures<team_counters>();
inline constexpr auto team_graph_figures =
    named({"rushing_tiles", "kills_for", "kills_against", "injuries_for", "injuries_against",
           "total_for", "total_against", "checks_thrown", "checks_landed", "checking_average",
           "activated_pads", "balls_fumbled", "rushing_attempts", "ball_control",
           "sacks_against", "sacks_for", "wins", "losses", "ties", "value"});
inline constexpr auto player_graph_figures =
    named({"rushing_tiles", "goals_scored", "kills_for", "injuries_for", "checks_thrown",
           "checks_landed", "checking_average", "rushing_attempts", "sacks_for",
           "value_changed", "value"});
// A table tab of one family lists its figures thus; the "All" tab lists the
// rushing, carnage and checking families in turn.
inline constexpr auto player_rushing =
    named({"rushing_attempts", "rushing_tiles", "rushing_average", "goals_scored"});
inline constexpr auto player_checking =
    named({"checks_thrown", "checks_landed", "checking_average", "sacks_for"});
inline constexpr auto player_carnage = named({"kills_for", "injuries_for", "total_for"});
inline constexpr auto team_rushing = named(
    {"rushing_attempts", "rushing_tiles", "activated_pads", "ball_control", "balls_fumbled"});
inline constexpr auto team_checking =
    named({"checks_thrown", "checks_landed", "sacks_against", "sacks_for"});
inline constexpr auto team_carnage = named({"kills_for", "kills_against", "injuries_for",
                                            "injuries_against", "total_for", "total_against"});
// The site's own choices: a team's season lines (wins, losses and ties
// lead), the graphs of a team's page, the history graphs of a player's page,
// the week's top performers and the leaders of the season on the home page.
inline constexpr auto team_season_line =
    named({"wins", "losses", "ties", "rushing_tiles", "kills_for", "kills_against",
           "injuries_for", "injuries_against", "sacks_for", "sacks_against", "activated_pads",
           "balls_fumbled"});
inline constexpr auto team_page_graphs = named({"rushing_tiles", "total_for", "total_against",
                                                "checks_landed", "sacks_for", "wins", "losses",
                                                "value"});
inline constexpr auto player_page_graphs = named({"value", "rushing_tiles", "kills_for"});
inline constexpr auto week_performers =
    named({"rushing_tiles", "goals_scored", "kills_for", "injuries_for", "sacks_for"});
inline constexpr auto season_leaders =
    named({"rushing_tiles", "goals_scored", "kills_for", "injuries_for", "checks_landed",
           "sacks_for", "value"});
} // namespace figure_rows

using figure_list = std::span<const figure_entry* const>;

constexpr std::span<const figure_entry> all_figures() noexcept {
    return figure_rows::catalogue;
}

// The figures of the counters of a player's or a team's block, in the
// block's order (player_counters::fields, team_counters::fields).
constexpr figure_list player_figures() noexcept {
    return figure_rows::player_counter_figures;
}
constexpr figure_list team_figures() noexcept {
    return figure_rows::team_counter_figures;
}

// The tabs of the team graphs, and those of the player graphs and the
// profile's history graph.
constexpr figure_list team_graph_figures() noexcept {
    return figure_rows::team_graph_figures;
}
constexpr figure_list player_graph_figures() noexcept {
    return figure_rows::player_graph_figures;
}

enum class figure_family : unsigned char { rushing, checking, carnage };

// The figures of a family as its table tab lists them.
constexpr figure_list family_figures(figure_side side, figure_family family) noexcept {
    using namespace figure_rows;
    const bool players = side == figure_side::player;
    switch (family) {
    case figure_family::rushing:
        return players ? figure_list(player_rushing) : figure_list(team_rushing);
    case figure_family::checking:
        return players ? figure_list(player_checking) : figure_list(team_checking);
    default:
        return players ? figure_list(player_carnage) : figure_list(team_carnage);
    }
}

// The site's lists: the figures of a team's season lines, read from its
// counters; the graphs of a team's page, among team_graph_figures(); the
// history graphs of a player's page, among player_graph_figures(); the
// week's top performers, among player_figures(); the leaders of the season,
// read from a player's counters or his value.
constexpr figure_list team_season_line_figures() noexcept {
    return figure_rows::team_season_line;
}
constexpr figure_list team_page_graph_figures() noexcept {
    return figure_rows::team_page_graphs;
}
constexpr figure_list player_page_graph_figures() noexcept {
    return figure_rows::player_page_graphs;
}
constexpr figure_list week_performer_figures() noexcept {
    return figure_rows::week_performers;
}
constexpr figure_list season_leader_figures() noexcept {
    return figure_rows::season_leaders;
}

// Where a figure stands in a list: a graph's tab, the index of a counter;
// the list's size when it is not there.
constexpr std::size_t place_in(figure_list list, const figure_entry& figure) noexcept {
    std::size_t place = 0;
    while (place < list.size() && list[place] != &figure)
        ++place;
    return place;
}

// The figure of a key, for code that names one; a wrong key does not compile.
consteval const figure_entry& figure_named(std::string_view key) {
    return *figure_rows::named(key);
}

// A counter of a player's or a team's block: an index into player_figures()
// or team_figures().
struct figure_id {
    figure_side side = figure_side::player;
    std::size_t index = 0;
    friend bool operator==(const figure_id&, const figure_id&) = default;
};

constexpr const figure_entry& figure_of(figure_id id) noexcept {
    const figure_list figures = id.side == figure_side::player ? player_figures() : team_figures();
    return *figures[id.index < figures.size() ? id.index : 0];
}

// A counter or a sum of two, read from a block.
template <class Counters>
constexpr std::int32_t whole_figure_of(const figure_entry& figure, const Counters& block) noexcept {
    const figure_counters<Counters>& read = figure.counters<Counters>();
    const std::int32_t first = block.*read.first;
    return figure.reading == figure_reading::sum ? first + block.*read.second : first;
}

// A quotient figure as the tables show and the graphs plot it: single
// precision, 0 when the divisor is 0.
constexpr float figure_quotient(int dividend, int divisor) noexcept {
    return divisor == 0 ? 0.0F : static_cast<float>(dividend) / static_cast<float>(divisor);
}

namespace figure_rows {
// A wrong row fails the build instead of a page.
consteval bool every_counter_has_one_figure() {
    for (const figure_entry* figure : player_counter_figures)
        if (figure == nullptr || !figure->of(figure_side::player))
            return false;
    for (const figure_entry* figure : team_counter_figures)
        if (figure == nullptr || !figure->of(figure_side::team))
            return false;
    return true;
}
static_assert(every_counter_has_one_figure());

consteval bool keys_are_unique() {
    for (std::size_t i = 0; i < catalogue.size(); ++i)
        for (std::size_t j = i + 1; j < catalogue.size(); ++j)
            if (catalogue[i].key == catalogue[j].key)
                return false;
    return true;
}
static_assert(keys_are_unique());

// Every figure read from counters names them for each of its sides.
consteval bool readings_have_their_counters() {
    for (const figure_entry& figure : catalogue) {
        const bool counters = figure.reading == counter || figure.reading == sum ||
                              figure.reading == quotient;
        const bool pair = figure.reading != counter;
        if (!counters)
            continue;
        if (figure.of(figure_side::player) &&
            (!figure.of_player.first || pair != (figure.of_player.second != nullptr)))
            return false;
        if (figure.of(figure_side::team) &&
            (!figure.of_team.first || pair != (figure.of_team.second != nullptr)))
            return false;
    }
    return true;
}
static_assert(readings_have_their_counters());

// Each of the site's lists holds what its pages can show.
consteval bool all_in(figure_list list, figure_list within) {
    for (const figure_entry* figure : list)
        if (place_in(within, *figure) == within.size())
            return false;
    return true;
}
consteval bool counted(figure_list list, figure_side side, bool or_value) {
    for (const figure_entry* figure : list) {
        const bool whole = figure->reading == counter || figure->reading == sum ||
                           (or_value && figure->reading == value);
        if (!whole || !figure->of(side))
            return false;
    }
    return true;
}
static_assert(counted(team_season_line_figures(), figure_side::team, false));
static_assert(all_in(team_page_graph_figures(), ::team_graph_figures()));
static_assert(all_in(player_page_graph_figures(), ::player_graph_figures()));
static_assert(all_in(week_performer_figures(), player_figures()));
static_assert(counted(season_leader_figures(), figure_side::player, true));
} // namespace figure_rows
