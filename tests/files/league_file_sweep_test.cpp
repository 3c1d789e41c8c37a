// Every damaged form of one small league file, one changed byte at a time: it
// reads whole, or it fails cleanly and changes nothing. (Every cut of a league
// file is in league_file_test.cpp.)

#include "files/league_file.h"
#include "model/grelt_player.h"
#include "model/grelt_statistics.h"
#include "model/grelt_team.h"
#include "model/player_color_container.h"
#include "support/temp_folder.h"
#include "team_file/team_file_writer.h"
#include "support/file_checks.h"
#include "league_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>

namespace {

// Two weeks of two teams, under 1 KB saved: Bo dies in week 1, which also
// starts a new season; texts carry Windows-1252 bytes; the second team has
// no players. Small, for each of its bytes is changed 255 ways.
grelt_statistics_ptr two_week_league() {
    team_file_builder week;
    week.header(0).name = "Ravens";
    week.header(0).coach = "\xC5sa N\xF8rd";
    week.header(1).name = "Kr\xE4hen \x80";
    week.header(1).primary_color_code = 5;
    week.header(0).season_stats.rushing_tiles = 10;
    week.header(1).season_stats.rushing_tiles = 10;
    player_slot& rene = week.add_player(0, "Ren\xE9", 30, 2);
    rene.season_stats.goals_scored = 1;
    rene.dodge = 250;
    week.add_player(0, "Bo", 50, 7).career_stats.sacks_for = -1;
    grelt_statistics_ptr league = new grelt_statistics;
    league->merge_week(week.blocks().data(), 2);

    week.slot(0, 1).name.clear(); // Bo is gone
    week.slot(0, 0).value = 60;
    week.header(0).season_stats.rushing_tiles = 2; // a new season
    week.header(1).season_stats.rushing_tiles = 0;
    league->merge_week(week.blocks().data(), 2);
    return league;
}

// A league with counters of its own, to see that a failed read leaves them.
grelt_statistics_ptr target_league() {
    grelt_statistics_ptr league = new grelt_statistics;
    league->league_week = 41;
    league->season_week = 5;
    league->season = 9;
    return league;
}

bool untouched(const grelt_statistics& league) {
    return league.league_week == 41 && league.season_week == 5 && league.season == 9 &&
           league.players.empty() && league.teams.empty() && league.colors.empty();
}

// What one damaged file did; empty when it behaved.
std::string misbehaviour(std::span<const std::uint8_t> bytes) {
    try {
        grelt_statistics_ptr league = target_league();
        if (const file_result read = parse_league(bytes, *league); !read) {
            if (read.reason.empty())
                return "failed without a reason";
            if (!untouched(*league))
                return "failed (" + read.reason + ") but changed the league";
            return "";
        }
        // Read: what it saves must read back and save the same. When it saves
        // the very bytes it read, reading those again is the same read.
        const std::vector<std::uint8_t> first = bytes_of(*league);
        if (std::ranges::equal(first, bytes))
            return "";
        grelt_statistics_ptr again = new grelt_statistics;
        if (const file_result read = parse_league(first, *again); !read)
            return "read, but what it saved does not read back (" + read.reason + ")";
        if (bytes_of(*again) != first)
            return "read, but saving twice gives different bytes";
        return "";
    } catch (const std::exception& e) {
        return std::string("threw ") + e.what();
    } catch (...) {
        return "threw";
    }
}

TEST(LeagueFileSweep, TheSmallLeagueIsWhatTheSweepNeeds) {
    const grelt_statistics_ptr league = two_week_league();
    EXPECT_EQ(league->season, 2);
    EXPECT_TRUE(std::ranges::any_of(league->players, [](const auto& p) { return p->dead; }));
    const std::vector<std::uint8_t> bytes = bytes_of(*league);
    EXPECT_LT(bytes.size(), 1024u);
    EXPECT_EQ(misbehaviour(bytes), "");
}

TEST(LeagueFileSweep, EveryChangedByteReadsWholeOrFailsCleanly) {
    const std::vector<std::uint8_t> original = bytes_of(*two_week_league());
    std::vector<std::uint8_t> bytes = original;
    int faults = 0, read = 0;
    for (std::size_t offset = 0; offset < bytes.size() && faults < 20; ++offset) {
        for (int change = 1; change < 256; ++change) {
            bytes[offset] = static_cast<std::uint8_t>(original[offset] ^ change);
            const std::string fault = misbehaviour(bytes);
            if (!fault.empty() && ++faults <= 20)
                ADD_FAILURE() << "byte " << offset << " = " << int(bytes[offset]) << ": " << fault;
            read += fault.empty();
        }
        bytes[offset] = original[offset];
    }
    // Most changes land in figures and read; the sweep must not be all refusals.
    EXPECT_GT(read, 0);
}

// The same checks through files on disk, for a few damaged files.
TEST(LeagueFileSweep, ImportFromDamagedFilesFailsCleanly) {
    temp_folder folder;
    const std::vector<std::uint8_t> bytes = bytes_of(*two_week_league());
    const std::string path = folder.file("damaged.sta");
    struct damage {
        const char* what;
        std::size_t size;        // kept bytes
        std::size_t changed = 0; // offset of a changed byte
        std::uint8_t value = 0;  // its new value
    };
    const damage cases[] = {
        {"empty", 0},
        {"magic only", 4},
        {"header without its last byte", 23},
        {"last byte cut", bytes.size() - 1},
        {"magic changed", bytes.size(), 0, 0x00},
        {"player name too long", bytes.size(), 24 + 8, 0x7F},
        {"player count huge", bytes.size(), 16 + 3, 0x7F},
    };
    for (const damage& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> file(bytes.begin(),
                                       bytes.begin() + static_cast<std::ptrdiff_t>(c.size));
        if (c.size == bytes.size())
            file[c.changed] = c.value;
        write_contents(path, file);

        grelt_statistics_ptr league = target_league();
        const file_result read = import_league(*league, path);
        EXPECT_FALSE(read);
        EXPECT_NE(read.reason, "");
        EXPECT_TRUE(untouched(*league));
        // The summary, which keeps no record, refuses the file alike.
        league_file_summary summary;
        summary.players = 7;
        const file_result summarized = summarize_league(path, summary);
        EXPECT_EQ(summarized.problem, read.problem);
        EXPECT_EQ(summarized.reason, read.reason);
        EXPECT_EQ(summary.players, 7u);
    }
}

TEST(LeagueFileSweep, TheSummaryCountsWhatTheImportReads) {
    temp_folder folder;
    const std::string path = folder.file("league.sta");
    ASSERT_TRUE(export_league(*two_week_league(), path));
    grelt_statistics_ptr league = new grelt_statistics;
    ASSERT_TRUE(import_league(*league, path));
    league_file_summary summary;
    ASSERT_TRUE(summarize_league(path, summary));
    EXPECT_EQ(summary.league_week, league->league_week);
    EXPECT_EQ(summary.season_week, league->season_week);
    EXPECT_EQ(summary.season, league->season);
    EXPECT_EQ(summary.players, league->players.size());
    EXPECT_EQ(summary.dead_players, 1u); // Bo
    EXPECT_EQ(summary.teams, league->teams.size());
}

TEST(LeagueFileSweep, ADamagedFigureImportsAndSavesTheSameThroughFiles) {
    temp_folder folder;
    std::vector<std::uint8_t> bytes = bytes_of(*two_week_league());
    bytes[4] = 0x70; // the league week
    write_contents(folder.file("changed.sta"), bytes);

    grelt_statistics_ptr league = new grelt_statistics;
    ASSERT_TRUE(succeeded(import_league(*league, folder.file("changed.sta"))));
    EXPECT_EQ(league->league_week, 0x70);
    ASSERT_TRUE(succeeded(export_league(*league, folder.file("first.sta"))));
    grelt_statistics_ptr again = new grelt_statistics;
    ASSERT_TRUE(succeeded(import_league(*again, folder.file("first.sta"))));
    ASSERT_TRUE(succeeded(export_league(*again, folder.file("second.sta"))));
    EXPECT_EQ(file_contents(folder.file("first.sta")), bytes);
    EXPECT_EQ(file_contents(folder.file("second.sta")), bytes);
}

} // namespace
