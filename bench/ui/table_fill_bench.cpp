// The main window's statistics list with a league of 1,000, 10,000 and
// 40,000 players: a fill (table built, model reset, columns fitted, list
// shown), the same with the visible rows painted, and header clicks.

#include "offscreen_application.h"

#include "files/league_file.h"
#include "model/grelt_player.h"
#include "model/grelt_statistics.h"
#include "support/scripted_prompts.h"
#include "ui/main_window.h"
#include "ui/stats_list_view.h"
#include "ui/tab_control.h"

#include <QApplication>
#include <QHeaderView>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <random>

namespace {

// Players with varied names (some Windows-1252 letters), races, teams and
// figures, appended directly; every one has a colour picture.
grelt_statistics_ptr league_of(int count) {
    static std::map<int, grelt_statistics_ptr> leagues;
    grelt_statistics_ptr& league = leagues[count];
    if (league)
        return league;
    league = new grelt_statistics();
    std::mt19937 random(static_cast<std::uint32_t>(count));
    const auto number = [&](int limit) { return static_cast<int>(random() % limit); };
    for (int i = 0; i < count; ++i) {
        grelt_player_ptr player = new grelt_player();
        for (int letter = 0, length = 3 + number(12); letter < length; ++letter)
            player->name += number(10) == 0 ? '\xE9' : static_cast<char>('a' + number(26));
        const int team = number(12);
        player->team_name = "Team " + std::to_string(team);
        player->race = static_cast<std::int8_t>(number(8));
        player->dead = number(3) == 0;
        player->value = static_cast<std::int16_t>(40 + number(400));
        player->position = 1 + number(count);
        player->last_position = 1 + number(count);
        for (auto field : player_counters::fields)
            player->season_stats.*field = static_cast<std::int16_t>(number(300));
        player->color = league->add_player_color(make_color(200, 0, 0), make_color(0, 0, 200));
        league->players.push_back(player);
    }
    return league;
}

// The window opens the league from a league file, as a user does, and
// shows its player season "All" table.
struct window_with_league {
    explicit window_with_league(int players) : window(prompts) {
        const QString path = folder.filePath(QStringLiteral("league.sta"));
        if (!export_league(*league_of(players), path.toStdString()) ||
            !window.open_start_files({path}))
            std::abort();
        window.show();
        window.findChild<tab_control*>(QStringLiteral("table_tab"))->tab_bar()->setCurrentIndex(3);
        QCoreApplication::processEvents();
    }
    // A click on the button that is down fills its table again.
    void fill() { season_button->click(); }

    scripted_prompts prompts; // nothing scripted: every dialog is cancelled
    QTemporaryDir folder;
    Tfrm_stats_manager window;
    QToolButton* season_button =
        window.findChild<QToolButton*>(QStringLiteral("player_season_stats_button"));
    stats_list_view* list = window.findChild<stats_list_view*>(QStringLiteral("ListView1"));
};

void fill_player_season_all(benchmark::State& state) {
    ensure_application();
    window_with_league w(static_cast<int>(state.range(0)));
    for (auto _ : state)
        w.fill();
}

// What the user waits for: the fill and the first picture of the list.
void fill_and_paint(benchmark::State& state) {
    ensure_application();
    window_with_league w(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        w.fill();
        benchmark::DoNotOptimize(w.list->grab());
    }
}

// Repeated clicks on one header, each sorting the other way round.
void click_header(benchmark::State& state, int column) {
    ensure_application();
    window_with_league w(static_cast<int>(state.range(0)));
    QHeaderView* header = w.list->horizontalHeader();
    for (auto _ : state)
        Q_EMIT header->sectionClicked(column);
}

void click_value_header(benchmark::State& state) {
    click_header(state, 3);
}
void click_name_header(benchmark::State& state) {
    click_header(state, 1);
}

} // namespace

BENCHMARK(fill_player_season_all)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(fill_and_paint)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(click_value_header)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(click_name_header)->Arg(40000)->Unit(benchmark::kMillisecond);
