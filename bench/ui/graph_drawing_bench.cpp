// Redrawing the graphs as the main window does (rebuild every series, then
// paint into a 600 x 437 image): the team graph of a 2,000-week league
// (12 lines of 2,000 points) and a player graph of 50 players, flat and 3-D.
// Goal: each within 50 ms.
#include "offscreen_application.h"

#include "chart/chart_widget.h"
#include "model/grelt_player.h"
#include "model/grelt_statistics.h"
#include "simulator/league_simulator.h"
#include "ui/graph_drawing.h"
#include "ui/player_graph.h"
#include "ui/team_graph.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr int league_weeks = 2000;
constexpr int chosen_players = 50;

// Built on the first call and kept for the process, so the flat and 3-D runs of both graphs draw
// the same league and the 2,000 merges are paid for once, outside the timed loops.
const grelt_statistics& long_league() {
    static grelt_statistics_ptr league;
    if (!league) {
        league = new grelt_statistics();
        league_simulator simulator(2024);
        for (int week = 0; week < league_weeks; ++week) {
            const team_blocks blocks = simulator.next_week();
            league->merge_week(blocks.data(), blocks.size());
        }
    }
    return *league;
}

// The players with the longest histories.
std::vector<grelt_player_ptr> longest_careers(const grelt_statistics& league) {
    // Sorting a copy of the pointers leaves the league's own player order as it was.
    std::vector<grelt_player_ptr> players(league.players.begin(), league.players.end());
    // Being stable, the sort keeps players with equally long histories in league order, which
    // settles who makes the cut.
    std::stable_sort(players.begin(), players.end(), [](const auto& a, const auto& b) {
        return a->history.size() > b->history.size();
    });
    // Without the minimum, a league of 30 players would be padded with 20 default-made pointers.
    players.resize(std::min<std::size_t>(players.size(), chosen_players));
    return players;
}

// The chart and image are set up once; each round then times draw, which refills the chart,
// together with painting it.
template <class Draw> void draw_into_image(benchmark::State& state, bool three_d, Draw draw) {
    // Qt needs its application object before a widget is constructed.
    ensure_application();
    chart_widget chart;
    chart.resize(600, 437);
    apply_graph_design(chart);
    chart.set_view_3d(three_d);
    // Takes its size from the chart, so the resize has to come first.
    QImage image(chart.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        draw(chart);
        // Lives for one round only: it must end before the next painter can begin on the same
        // image.
        QPainter painter(&image);
        chart.paint_chart(painter, chart.rect());
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_team_graph(benchmark::State& state) {
    const grelt_statistics& league = long_league();
    draw_into_image(state, state.range(0) != 0,
                    [&](chart_widget& chart) { draw_team_graph(chart, &league, 0, true, false); });
    state.counters["series"] = static_cast<double>(league.teams.size());
}

void BM_player_graph(benchmark::State& state) {
    // Chosen before the timed loop, so neither building the league nor sorting its players is
    // measured.
    const std::vector<grelt_player_ptr> chosen = longest_careers(long_league());
    draw_into_image(state, state.range(0) != 0,
                    [&](chart_widget& chart) { draw_player_graph(chart, chosen, 0, true, true); });
    // Counts the weeks in the chosen players' histories, not what the chart holds.
    std::size_t points = 0;
    for (const grelt_player_ptr& player : chosen)
        points += player->history.size();
    state.counters["series"] = static_cast<double>(chosen.size());
    state.counters["points"] = static_cast<double>(points);
}

} // namespace

// Argument 0 draws flat and 1 draws in 3-D.
BENCHMARK(BM_team_graph)->ArgName("three_d")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_player_graph)->ArgName("three_d")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
