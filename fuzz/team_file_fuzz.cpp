// The team file reader on arbitrary bytes, and the merge of what it accepts:
// a file must be refused or read without touching memory it should not; a
// file read must write back to a file that reads the same; and merging it,
// twice, into a league that already holds two weeks must keep the league
// sound and saveable.

#include "files/league_file.h"
#include "files/team_file_reader.h"
#include "fuzz_seeds.h"
#include "model/grelt_player.h"
#include "model/grelt_player_historical_week.h"
#include "model/grelt_statistics.h"
#include "model/grelt_team.h"
#include "team_file/team_file_writer.h"

#include <cstdlib>
#include <memory>

namespace {

// Two weeks of a small league whose names a mutated file may well reuse:
// the builder's team names and short player names.
team_file_builder small_week() {
    team_file_builder week;
    for (std::size_t t = 0; t < teams_per_file; t += 3)
        for (std::size_t s = 0; s < 4; ++s)
            week.add_player(t, "P" + std::to_string(s), static_cast<std::int16_t>(10 * s));
    return week;
}

const std::vector<std::uint8_t>& two_weeks() {
    static const std::vector<std::uint8_t> bytes = [] {
        grelt_statistics_ptr league = new grelt_statistics;
        team_file_builder week = small_week();
        league->merge_week(week.blocks().data(), teams_per_file);
        week.header(0).season_stats.rushing_tiles = 5;
        week.clear_team(3);
        league->merge_week(week.blocks().data(), teams_per_file);
        std::vector<std::uint8_t> saved;
        if (!serialize_league(*league, saved))
            std::abort();
        return saved;
    }();
    return bytes;
}

std::vector<std::uint8_t> saved(const grelt_statistics& league) {
    std::vector<std::uint8_t> bytes;
    if (!serialize_league(league, bytes))
        std::abort(); // a team file's texts always fit the league file
    return bytes;
}

// One merge of the week: the counters move on by one week; no more than its
// 420 slots' players and 12 teams are new; whoever played has this week
// last in his history and is alive unless he was dead before; positions are
// 1 .. number of players, each once.
void merge_checked(grelt_statistics& league, const team_blocks& week) {
    const std::size_t players_before = league.players.size();
    const std::size_t teams_before = league.teams.size();
    const std::int32_t week_before = league.league_week;
    league.merge_week(week.data(), week.size());
    if (league.league_week != week_before + 1 ||
        league.players.size() > players_before + teams_per_file * slots_per_team ||
        league.teams.size() > teams_before + teams_per_file)
        std::abort();
    std::vector<bool> position_taken(league.players.size() + 1);
    for (const grelt_player_ptr& p : league.players) {
        const bool played = p->last_week_played == league.league_week;
        if (played != (p->history.back()->week == league.league_week))
            std::abort();
        if (!played && !p->dead)
            std::abort();
        if (p->position < 1 || p->position > std::ssize(league.players) ||
            position_taken[static_cast<std::size_t>(p->position)])
            std::abort();
        position_taken[static_cast<std::size_t>(p->position)] = true;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Made once: fresh twelve blocks for every input would cost more than
    // the parse.
    static const auto blocks = std::make_unique<team_blocks>();
    static const auto again = std::make_unique<team_blocks>();
    if (!parse_team_file(std::span(data, size), *blocks))
        return 0;
    const std::vector<std::uint8_t> written = write_team_file(*blocks);
    if (!parse_team_file(written, *again) || write_team_file(*again) != written)
        std::abort();

    grelt_statistics_ptr league = new grelt_statistics;
    if (!parse_league(two_weeks(), *league))
        std::abort();
    merge_checked(*league, *blocks);
    // The second time every player and team of the week is known already.
    const std::size_t players = league->players.size();
    const std::size_t teams = league->teams.size();
    merge_checked(*league, *blocks);
    if (league->players.size() != players || league->teams.size() != teams)
        std::abort();

    const std::vector<std::uint8_t> bytes = saved(*league);
    grelt_statistics_ptr read = new grelt_statistics;
    if (!parse_league(bytes, *read) || saved(*read) != bytes)
        std::abort();
    return 0;
}

std::vector<std::vector<std::uint8_t>> fuzz_seeds() {
    team_file_builder week;
    for (std::size_t t = 0; t < teams_per_file; ++t) {
        week.header(t).season_stats.rushing_tiles = static_cast<std::int16_t>(t * 7 - 20);
        week.header(t).career_stats.ties = -1;
        week.header(t).primary_color_code = static_cast<std::int8_t>(t * 3);
        for (std::size_t s = 0; s < t + 1; ++s) {
            player_slot& p = week.add_player(t, "P" + std::to_string(s), 100 - s);
            p.season_stats.kills_for = static_cast<std::int16_t>(s);
            p.strength = static_cast<std::uint8_t>(s * 9);
        }
    }
    week.slot(11, 34).name = std::string(max_player_name_length, 'n');
    week.header(10).name = std::string(max_team_name_length, '\xE9');
    week.header(10).coach = std::string(max_coach_length, 'c');
    return {week.bytes(), team_file_builder().bytes()};
}
