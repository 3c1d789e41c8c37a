// The league file parser on arbitrary bytes: it must refuse or accept without
// crashing or allocating from counts alone; a league it accepts must save to
// bytes that read back to the same bytes (also once its histories are
// made into records), and must take one more week, as
// `grelt-stats add` does with it, and still save.

#include "files/byte_writer.h"
#include "files/league_file.h"
#include "files/league_records.h"
#include "fuzz_seeds.h"
#include "model/grelt_player.h"
#include "model/grelt_player_historical_week.h"
#include "model/grelt_statistics.h"
#include "model/grelt_team.h"
#include "model/grelt_team_historical_week.h"
#include "team_file/team_file_writer.h"

#include <cstdlib>

namespace {

std::vector<std::uint8_t> saved(const grelt_statistics& league) {
    std::vector<std::uint8_t> bytes;
    if (!serialize_league(league, bytes))
        std::abort(); // whatever was read must be writable
    return bytes;
}

// A week that meets the seeds' players ("Ann" of "Team 1") and brings new ones.
const team_blocks& next_week() {
    static const team_blocks blocks = [] {
        team_file_builder week;
        week.add_player(0, "Ann", 31);
        week.add_player(0, "Cy", 7);
        week.header(0).season_stats.rushing_tiles = -3;
        return week.blocks();
    }();
    return blocks;
}

// Reads every history through, then makes its records, checking that both
// give the number of records the history gave before.
void walk_every_history(const grelt_statistics& league) {
    const auto walk = [](const auto& history) {
        const std::size_t size = history.size();
        std::size_t read_through = 0;
        history.for_each_week([&read_through](const auto&) { ++read_through; });
        std::size_t walked = 0;
        for ([[maybe_unused]] const auto& week : history)
            ++walked;
        if (walked != size || read_through != size)
            std::abort();
    };
    for (const grelt_player_ptr& player : league.players)
        walk(player->history);
    for (const grelt_team_ptr& team : league.teams)
        walk(team->history);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    grelt_statistics_ptr league = new grelt_statistics;
    if (const file_result read = parse_league(std::span(data, size), *league); !read) {
        if (read.reason.empty() || !league->players.empty() || !league->teams.empty())
            std::abort(); // a refusal says why and keeps nothing
        return 0;
    }
    const std::vector<std::uint8_t> bytes = saved(*league);
    grelt_statistics_ptr again = new grelt_statistics;
    if (!parse_league(bytes, *again) || saved(*again) != bytes)
        std::abort();
    // Histories kept as read and histories made into records save alike.
    walk_every_history(*again);
    if (saved(*again) != bytes)
        std::abort();

    league->merge_week(next_week().data(), teams_per_file);
    saved(*league);
    return 0;
}

std::vector<std::vector<std::uint8_t>> fuzz_seeds() {
    std::vector<std::vector<std::uint8_t>> seeds;
    grelt_statistics_ptr league = new grelt_statistics;
    seeds.push_back(saved(*league));

    team_file_builder week;
    week.header(0).coach = "\xC5sa";
    week.add_player(0, "Ann", 30).season_stats.goals_scored = 2;
    week.add_player(0, "Bo", -5);
    week.add_player(3, std::string(max_player_name_length, 'n'), 12);
    league->merge_week(week.blocks().data(), teams_per_file);
    week.slot(0, 1).name.clear();
    week.header(0).season_stats.rushing_tiles = -1;
    league->merge_week(week.blocks().data(), teams_per_file);
    seeds.push_back(saved(*league));

    // The same league in the older layout: no positions in player records.
    byte_writer old;
    old.write_u32(league_file_magic_old);
    for (std::int32_t counter :
         {league->league_week, league->season_week, league->season,
          std::int32_t(league->players.size()), std::int32_t(league->teams.size())})
        old.write_i32(counter);
    std::vector<std::uint8_t> bytes = old.take();
    for (const grelt_player_ptr& p : league->players) {
        byte_writer record;
        write_record(record, *p);
        bytes.insert(bytes.end(), record.bytes().begin() + 8, record.bytes().end());
    }
    for (const grelt_team_ptr& t : league->teams) {
        byte_writer record;
        write_record(record, *t);
        bytes.insert(bytes.end(), record.bytes().begin(), record.bytes().end());
    }
    seeds.push_back(std::move(bytes));
    return seeds;
}
