/*
 * Checks that a league survives being written to bytes or to a file and read back, and that input
 * which cannot be read leaves the target league as it was. Leagues are built by merging weeks of
 * team blocks, turned into bytes with bytes_of or export_league, often altered at a known offset,
 * then read through parse or import_league and compared. The offsets rest on one layout: a 24-byte
 * header holding the magic, three counters, the player count and the team count, then the player
 * records, then the team records. Tests that touch the disk each work in a temp_folder of their
 * own.
 */
#include "files/byte_writer.h"
#include "files/league_file.h"
#include "files/league_records.h"
#include "files/little_endian.h"
#include "league_compare.h"
#include "league_fixtures.h"
#include "simulator/league_simulator.h"
#include "support/temp_folder.h"
#include "team_file/team_file_writer.h"
#include "support/file_checks.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Two weeks of a small league: a dead player, positions that moved, texts
// with Windows-1252 bytes, negative figures and a team without players.
grelt_statistics_ptr small_league() {
    // One builder serves both weeks, so the second merge repeats whatever is not changed in
    // between, such as the coach or the -2 ties.
    team_file_builder week;
    week.header(0).name = "Ravens";
    week.header(0).coach = "\xC5sa N\xF8rd";
    week.header(0).primary_color_code = 3;
    week.header(0).secondary_color_code = 9;
    week.header(0).season_stats.rushing_tiles = 14;
    week.header(0).career_stats.ties = -2;
    player_slot& ann = week.add_player(0, "Ann", 30, 2);
    ann.strength = 7;
    // 250 is above 127, so a reader that took the byte as signed would give -6 here and the
    // comparison would show it.
    ann.dodge = 250;
    ann.season_stats.goals_scored = 2;
    ann.career_stats.sacks_for = -1;
    week.add_player(0, "Bo", 50, 7).points_to_spend = 4;
    week.add_player(1, "Ren\xE9", 50, 0);
    grelt_statistics_ptr league = new grelt_statistics;
    // The merge gives players in the order Ann, Bo, René. Tests count on this: players.front() is
    // Ann and players.back() is "player 3" in the refusal messages.
    league->merge_week(week.blocks().data(), teams_per_file);

    week.slot(0, 1).name.clear(); // Bo is gone
    // Slot (0, 0) is Ann, the first player added to team 0. Her new value and goals make her
    // second week differ from her first.
    week.slot(0, 0).value = 60;
    week.slot(0, 0).season_stats.goals_scored = 5;
    week.header(0).season_stats.rushing_tiles = 3; // a new season
    // The other teams carry the same figure in the second week, and -1 puts a negative number in
    // it.
    for (std::size_t t = 1; t < teams_per_file; ++t)
        week.header(t).season_stats.rushing_tiles = -1;
    league->merge_week(week.blocks().data(), teams_per_file);
    return league;
}

// Parses into a fresh league; the league is empty when parsing failed.
struct parsed {
    file_result result;
    grelt_statistics_ptr league;
};
parsed parse(std::span<const std::uint8_t> bytes) {
    // The league comes from this function alone, so after a failed parse it must still hold the
    // values of a new league, which expect_untouched checks.
    grelt_statistics_ptr league = new grelt_statistics;
    file_result result = parse_league(bytes, *league);
    return {std::move(result), league};
}

// Compares with the values a new league starts with: -1, -1 and season 1, as in the 24 bytes of an
// empty league. It therefore suits only a league that was new before the failed read, not one that
// had been filled.
void expect_untouched(const grelt_statistics& league) {
    EXPECT_EQ(league.league_week, -1);
    EXPECT_EQ(league.season_week, -1);
    EXPECT_EQ(league.season, 1);
    EXPECT_TRUE(league.players.empty());
    EXPECT_TRUE(league.teams.empty());
    EXPECT_TRUE(league.colors.empty());
}

// GRELT_TESTS_FOLDER has to be defined by the build as a string literal, so the data is found
// whatever folder the tests are run from.
std::filesystem::path data_folder() {
    return std::filesystem::path(GRELT_TESTS_FOLDER) / "files" / "data";
}

TEST(LeagueFile, EmptyLeagueIsTwentyFourBytes) {
    grelt_statistics empty;
    // Six little-endian 32-bit fields: the magic 0xABCDF9AF as AF F9 CD AB, league week -1 and
    // season week -1 as FF bytes, season 1, then no players and no teams.
    const std::vector<std::uint8_t> expected = {0xAF, 0xF9, 0xCD, 0xAB, 0xFF, 0xFF, 0xFF, 0xFF,
                                                0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00,
                                                0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(bytes_of(empty), expected);

    std::vector<std::uint8_t> counters = expected;
    // Offsets 4, 8 and 12 are the league week, the season week and the season. Three different
    // numbers show up any two fields that were swapped.
    store_i32_le(counters.data() + 4, 7);
    store_i32_le(counters.data() + 8, 2);
    store_i32_le(counters.data() + 12, 3);
    const parsed back = parse(counters);
    ASSERT_TRUE(back.result) << back.result.reason;
    EXPECT_EQ(back.league->league_week, 7);
    EXPECT_EQ(back.league->season_week, 2);
    EXPECT_EQ(back.league->season, 3);
    EXPECT_TRUE(back.league->players.empty());
}

TEST(LeagueFile, SimulatedLeagueComesBackFieldForField) {
    grelt_statistics_ptr league = new grelt_statistics;
    for (const team_blocks& week : simulate_weeks(11, 20, 6))
        league->merge_week(week.data(), teams_per_file);
    // The simulated weeks must reach a third season and contain a dead player, or the comparison
    // below would pass without covering those cases. If the simulator changes, pick other
    // arguments rather than drop these checks.
    ASSERT_GT(league->season, 2);
    ASSERT_TRUE(std::any_of(league->players.begin(), league->players.end(),
                            [](const grelt_player_ptr& p) { return p->dead; }));

    const std::vector<std::uint8_t> bytes = bytes_of(*league);
    const parsed back = parse(bytes);
    ASSERT_TRUE(back.result) << back.result.reason;
    expect_same_league(*back.league, *league);
    // Saving the league that was read must give the same bytes, which also covers any field that
    // expect_same_league might not compare.
    EXPECT_EQ(bytes_of(*back.league), bytes);

    // One fresh colour container per player, in player order.
    ASSERT_EQ(back.league->colors.size(), back.league->players.size());
    // The iterator moves in step with the players. The size check above has to be an ASSERT, since
    // with fewer colours the iterator would run past the end.
    auto color = back.league->colors.begin();
    for (const grelt_player_ptr& p : back.league->players) {
        // Compares the containers themselves, not their colours: each player must share the very
        // container that stands at the same place in the league's list.
        EXPECT_TRUE(p->color == *color++);
        // The secondary code gives the outer colour and the primary code the inner one.
        EXPECT_EQ(p->color->outer_color, color_from_code(p->secondary_color_code));
        EXPECT_EQ(p->color->inner_color, color_from_code(p->primary_color_code));
    }
}

// A read league keeps its histories as the file's bytes until they are
// walked or grown: saved untouched, after one more week, or walked whole, it
// gives the bytes of the league whose records were made as it went.
TEST(LeagueFile, HistoriesKeptAsReadSaveAndGrowAsMadeOnes) {
    const std::vector<team_blocks> weeks = simulate_weeks(5, 13, 6);
    grelt_statistics_ptr made = new grelt_statistics;
    // Leaves out the last week, which is merged into both leagues further down. Writing w + 1 <
    // size() instead of w < size() - 1 avoids a wrap to a huge number if there were no weeks.
    for (std::size_t w = 0; w + 1 < weeks.size(); ++w)
        made->merge_week(weeks[w].data(), teams_per_file);
    // The vector from bytes_of is a temporary that dies at the end of this statement. The league
    // must therefore own the bytes its histories keep; if it pointed into the input, the checks
    // below would read freed memory.
    grelt_statistics_ptr kept = parse(bytes_of(*made)).league; // its input is gone now
    ASSERT_EQ(kept->players.size(), made->players.size());
    // This save comes before any walk through the histories, so it covers bytes kept exactly as
    // read. Moving it below weeks_of would lose that case.
    EXPECT_EQ(bytes_of(*kept), bytes_of(*made));
    // A pass that reads the kept bytes through sees the made records.
    const auto weeks_of = [](const grelt_statistics& league) {
        // One row for each recorded week, players first and then teams, with four figures taken
        // from different parts of the record. Comparing the two lists checks the order of the
        // weeks as well as their contents.
        std::vector<std::tuple<std::int32_t, std::int32_t, std::int16_t, std::int16_t>> weeks;
        for (const grelt_player_ptr& p : league.players)
            p->history.for_each_week([&](const grelt_player_historical_week& w) {
                weeks.emplace_back(w.week, w.season, w.value, w.career_stats.sacks_for);
            });
        for (const grelt_team_ptr& t : league.teams)
            t->history.for_each_week([&](const grelt_team_historical_week& w) {
                weeks.emplace_back(w.week, w.value, w.season_stats.ties, w.career_stats.wins);
            });
        return weeks;
    };
    EXPECT_EQ(weeks_of(*kept), weeks_of(*made));

    made->merge_week(weeks.back().data(), teams_per_file);
    kept->merge_week(weeks.back().data(), teams_per_file);
    // Saved straight after growing, before the walks below, and once more after
    // expect_same_league, so that reading the histories is shown not to change what is saved.
    EXPECT_EQ(bytes_of(*kept), bytes_of(*made));
    // Grown, the kept bytes come first and the new records after them.
    EXPECT_EQ(weeks_of(*kept), weeks_of(*made));
    expect_same_league(*kept, *made);
    EXPECT_EQ(bytes_of(*kept), bytes_of(*made));
}

TEST(LeagueFile, SmallLeagueMatchesItsSavedBytes) {
    const std::vector<std::uint8_t> bytes = bytes_of(*small_league());
    const std::string golden = (data_folder() / "small_league.sta").string();
    // Setting GRELT_WRITE_GOLDEN to any value, even an empty one, rewrites the stored file first.
    // The comparison below then only sees what was just written, so it means something only in a
    // run without the variable. Rewrite the file only when the layout or small_league is meant to
    // change.
    if (std::getenv("GRELT_WRITE_GOLDEN") != nullptr)
        write_contents(golden, bytes);
    EXPECT_EQ(bytes, file_contents(golden));

    // Reading the stored file, not the fresh bytes, shows that a file already on disk still gives
    // the same league.
    const parsed back = parse(file_contents(golden));
    ASSERT_TRUE(back.result) << back.result.reason;
    expect_same_league(*back.league, *small_league());
}

// The old layout is the current one without the two position fields at the
// start of each player record.
std::vector<std::uint8_t> old_layout(const grelt_statistics& league) {
    // Builds the file by hand: the old magic, the same five counters as in the current header,
    // then the records. Each record goes through a writer of its own, so that a player's first 8
    // bytes, the two position fields of 4 bytes each, can be left out. Team records are copied
    // whole.
    byte_writer out;
    out.write_u32(league_file_magic_old);
    for (std::int32_t counter :
         {league.league_week, league.season_week, league.season,
          std::int32_t(league.players.size()), std::int32_t(league.teams.size())})
        out.write_i32(counter);
    std::vector<std::uint8_t> bytes = out.take();
    for (const grelt_player_ptr& p : league.players) {
        byte_writer record;
        write_record(record, *p);
        bytes.insert(bytes.end(), record.bytes().begin() + 8, record.bytes().end());
    }
    for (const grelt_team_ptr& t : league.teams) {
        byte_writer record;
        write_record(record, *t);
        bytes.insert(bytes.end(), record.bytes().begin(), record.bytes().end());
    }
    return bytes;
}

TEST(LeagueFile, OldLayoutReadsWithPositionsZeroAndSavesInTheNewOne) {
    grelt_statistics_ptr league = small_league();
    const parsed back = parse(old_layout(*league));
    ASSERT_TRUE(back.result) << back.result.reason;
    // The old layout holds no positions, so the expected league gets zeros too. Everything else
    // must match, and the saved bytes are then those of the new layout.
    for (const grelt_player_ptr& p : league->players)
        p->position = p->last_position = 0;
    expect_same_league(*back.league, *league);
    const std::vector<std::uint8_t> saved = bytes_of(*back.league);
    EXPECT_EQ(load_u32_le(saved.data()), league_file_magic);
    EXPECT_EQ(saved, bytes_of(*league));
}

// A league with one player (or one team) whose texts have these lengths.
std::vector<std::uint8_t> one_record_file(bool player, std::size_t first, std::size_t second) {
    // first and second follow the order in the file: a player's name comes before the team name,
    // but a team's coach comes before its name. The record has no history, so its history count
    // forms the last four bytes of the file.
    grelt_statistics league;
    if (player) {
        grelt_player_ptr p = new grelt_player;
        p->name.assign(first, 'n');
        p->team_name.assign(second, 't');
        league.players.push_back(p);
    } else {
        grelt_team_ptr t = new grelt_team;
        t->coach.assign(first, 'c');
        t->name.assign(second, 't');
        league.teams.push_back(t);
    }
    return bytes_of(league);
}

// Makes the text whose count lies at offset one byte longer.
void lengthen_text(std::vector<std::uint8_t>& bytes, std::size_t offset) {
    // Raises the count and inserts one 'x' right behind it, so the fields that follow stay
    // readable and the length is the only thing wrong. This is needed because the writer itself
    // refuses a text over the limit, so one_record_file cannot make such a file.
    const std::int32_t length = load_i32_le(bytes.data() + offset);
    store_i32_le(bytes.data() + offset, length + 1);
    bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(offset + 4), 'x');
}

// One text field with the longest length it may have and the exact refusal for one byte more. The
// name in what becomes part of the test's name, so it may hold only letters, digits and
// underscores.
struct limit_case {
    const char* what;
    bool player;
    bool first_text; // else the second
    std::size_t limit;
    const char* refusal;
};

class TextLimit : public ::testing::TestWithParam<limit_case> {};

TEST_P(TextLimit, AcceptsTheLimitAndRefusesOneMore) {
    const limit_case& c = GetParam();
    // The text not under test is 3 bytes long, well inside either limit, so a refusal can come
    // only from the other one.
    const std::size_t first = c.first_text ? c.limit : 3, second = c.first_text ? 3 : c.limit;
    std::vector<std::uint8_t> bytes = one_record_file(c.player, first, second);
    EXPECT_TRUE(parse(bytes).result);

    // Offset of the first text's count: 24 for a team, 24 + 8 = 32 for a player, whose positions
    // come first. The second count lies after the first count and its text: 32 + 4 + 3 = 39 for a
    // player's team name, 24 + 4 + 3 = 31 for a team's name.
    const std::size_t record = c.player ? 24 + 8 : 24;
    lengthen_text(bytes, c.first_text ? record : record + 4 + first);
    const parsed refused = parse(bytes);
    EXPECT_EQ(refused.result.problem, file_problem::damaged);
    EXPECT_EQ(refused.result.reason, c.refusal);
    expect_untouched(*refused.league);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextLimit,
    ::testing::Values(limit_case{"PlayerName", true, true, 47,
                                 "the name of player 1 is 48 bytes long (at most 47)"},
                      limit_case{"PlayersTeamName", true, false, 15,
                                 "the team name of player 1 is 16 bytes long (at most 15)"},
                      limit_case{"Coach", false, true, 73,
                                 "the coach of team 1 is 74 bytes long (at most 73)"},
                      limit_case{"TeamName", false, false, 15,
                                 "the name of team 1 is 16 bytes long (at most 15)"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(LeagueFile, NegativeTextLengthIsRefused) {
    std::vector<std::uint8_t> bytes = one_record_file(true, 3, 3);
    // Offset 32 is the name's count: the 24 header bytes and the 8 bytes of positions come before
    // it.
    store_i32_le(bytes.data() + 32, -1);
    const parsed refused = parse(bytes);
    EXPECT_FALSE(refused.result);
    EXPECT_EQ(refused.result.reason, "the name of player 1 has a negative length (-1)");
}

TEST(LeagueFile, ExportRefusesATextTheReaderWouldRefuse) {
    temp_folder folder;
    grelt_statistics_ptr league = small_league();
    const std::string path = folder.file("league.sta");
    ASSERT_TRUE(export_league(*league, path));
    // A good file is saved first, so that the comparison after both refusals shows the failed
    // exports did not touch it.
    const std::vector<std::uint8_t> before = file_contents(path);

    league->players.back()->name.assign(48, 'n');
    const file_result refused = export_league(*league, path);
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.reason,
              "the name of player 3 is 48 bytes long (at most 47) and cannot be saved");
    // The name is made valid again so that the next refusal comes from the coach. Otherwise the
    // player, which is written first, would be reported again.
    league->players.back()->name = "ok";
    league->teams.front()->coach.assign(74, 'c');
    EXPECT_FALSE(export_league(*league, path));
    EXPECT_EQ(file_contents(path), before);

    // In memory the same refusal, and the bytes given are left alone.
    std::vector<std::uint8_t> bytes = {1, 2, 3};
    const file_result written = serialize_league(*league, bytes);
    EXPECT_EQ(written.problem, file_problem::text_too_long);
    EXPECT_EQ(written.reason,
              "the coach of team 1 is 74 bytes long (at most 73) and cannot be saved");
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST(LeagueFile, EveryCutFailsAndChangesNothing) {
    const std::vector<std::uint8_t> bytes = bytes_of(*small_league());
    // Starts at 0, the empty file, and stops one byte short of the whole. Below 4 bytes the magic
    // is incomplete, so the input is not recognised as a league; from 4 on it is a league file
    // that is damaged.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        const parsed cut = parse(std::span(bytes.data(), size));
        EXPECT_EQ(cut.result.problem, size < 4 ? file_problem::wrong_kind : file_problem::damaged)
            << "cut at " << size;
        EXPECT_NE(cut.result.reason, "") << "cut at " << size;
        expect_untouched(*cut.league);
    }
    EXPECT_EQ(parse(std::span(bytes.data(), 3)).result.reason, "not a league file");
    // The messages on both sides of the seams: 23 bytes is one short of the header, 30 ends within
    // the first player's positions (bytes 24 to 31), and without its last byte the file breaks off
    // in the last of the 12 team records.
    EXPECT_EQ(parse(std::span(bytes.data(), 23)).result.reason, "ends inside the league header");
    EXPECT_EQ(parse(std::span(bytes.data(), 30)).result.reason, "ends inside player record 1");
    EXPECT_EQ(parse(std::span(bytes.data(), bytes.size() - 1)).result.reason,
              "ends inside team record 12");
}

TEST(LeagueFile, BytesAfterTheLastTeamAreIgnored) {
    std::vector<std::uint8_t> bytes = bytes_of(*small_league());
    // The extra bytes start with the magic itself, so this also shows that the counts in the
    // header decide where reading ends, and that a second league behind the first is not picked
    // up.
    bytes.insert(bytes.end(), {0xAF, 0xF9, 0xCD, 0xAB, 1, 2, 3});
    const parsed back = parse(bytes);
    ASSERT_TRUE(back.result) << back.result.reason;
    expect_same_league(*back.league, *small_league());
}

TEST(LeagueFile, OtherMagicIsNotALeagueFile) {
    std::vector<std::uint8_t> bytes = bytes_of(*small_league());
    // The right magic with its last digit one lower, the right magic with its bytes in reverse
    // order, and zero.
    for (std::uint32_t magic : {0xABCDF9AEu, 0xAFF9CDABu, 0u}) {
        store_u32_le(bytes.data(), magic);
        const parsed refused = parse(bytes);
        EXPECT_EQ(refused.result.problem, file_problem::wrong_kind);
        EXPECT_EQ(refused.result.reason, "not a league file");
    }
}

TEST(LeagueFile, HugeCountsInAShortFileFailWithoutReadingOn) {
    std::vector<std::uint8_t> bytes = bytes_of(grelt_statistics());
    // The count still fits a signed 32-bit number, but 2,000,000,000 records of at least 103 bytes
    // are far more than 32 bits can count. The reader must fail at the first missing record, not
    // trust the number.
    store_i32_le(bytes.data() + 16, 2'000'000'000);
    EXPECT_EQ(parse(bytes).result.reason, "ends inside player record 1");

    // A player's history count, the last field of its fixed part.
    bytes = one_record_file(true, 2, 3);
    // Header, fixed part of the record, and texts of 2 and 3 bytes make 132, so the history count
    // lies at 128. The check catches a changed record size before the store below would hit some
    // other field.
    ASSERT_EQ(bytes.size(), 24u + 103 + 2 + 3);
    store_i32_le(bytes.data() + bytes.size() - 4, 2'000'000'000);
    EXPECT_EQ(parse(bytes).result.reason, "ends inside player record 1");

    bytes = one_record_file(false, 2, 3);
    // The same for a team, whose fixed part is 114 bytes: 143 in all, with the history count at
    // 139.
    ASSERT_EQ(bytes.size(), 24u + 114 + 2 + 3);
    store_i32_le(bytes.data() + bytes.size() - 4, 2'000'000'000);
    EXPECT_EQ(parse(bytes).result.reason, "ends inside team record 1");
}

TEST(LeagueFile, CountsBelowZeroReadNoRecords) {
    std::vector<std::uint8_t> bytes = one_record_file(true, 2, 3);
    // Negative counts are taken as zero, unlike a negative text length, which is refused. The
    // player count stays 1, so that record must still be read.
    store_i32_le(bytes.data() + bytes.size() - 4, -3); // history count
    store_i32_le(bytes.data() + 20, -1);               // team count
    const parsed back = parse(bytes);
    ASSERT_TRUE(back.result) << back.result.reason;
    EXPECT_EQ(back.league->players.size(), 1u);
    EXPECT_TRUE(back.league->players.front()->history.empty());
    EXPECT_TRUE(back.league->teams.empty());
}

TEST(LeagueFile, DeadFlagIsTheFirstOfItsFourBytes) {
    std::vector<std::uint8_t> bytes = one_record_file(true, 2, 3);
    // Header 24, positions 8, name count 4 and "nn" 2, team name count 4 and "ttt" 3, then 8 more
    // bytes: the flag is at 53 and takes up 53 to 56.
    const std::size_t flag = 24 + 8 + 4 + 2 + 4 + 3 + 8;
    ASSERT_EQ(bytes[flag], 0);
    // The three bytes after the flag are filled with 0xEE while the flag stays 0. A reader that
    // took all four bytes as one number would see a dead player here.
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(flag) + 1, 3, 0xEE);
    const parsed alive = parse(bytes);
    ASSERT_TRUE(alive.result);
    EXPECT_FALSE(alive.league->players.front()->dead);
    bytes[flag] = 1;
    const parsed back = parse(bytes);
    ASSERT_TRUE(back.result);
    EXPECT_TRUE(back.league->players.front()->dead);
    EXPECT_EQ(bytes_of(*back.league)[flag + 1], 0); // written back as zero
}

TEST(LeagueFile, ImportAndExportThroughFiles) {
    temp_folder folder;
    const std::string path = folder.file("league.sta");
    grelt_statistics_ptr league = small_league();
    ASSERT_TRUE(succeeded(export_league(*league, path)));
    // The folder must hold the league and nothing else, so no temporary file may be left after a
    // successful export.
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"league.sta"});

    grelt_statistics_ptr back = new grelt_statistics;
    ASSERT_TRUE(succeeded(import_league(*back, path)));
    expect_same_league(*back, *league);

    grelt_statistics_ptr other = new grelt_statistics;
    EXPECT_EQ(import_league(*other, folder.file("missing.sta")).reason, "cannot be opened");
    write_contents(folder.file("bad.sta"), {1, 2, 3, 4, 5});
    EXPECT_EQ(import_league(*other, folder.file("bad.sta")).reason, "not a league file");
    // The same league was given to both failed imports, so this one check covers the missing file
    // and the bad one.
    expect_untouched(*other);
}

TEST(LeagueFile, ALeagueOfManyMegabytesIsSavedWhole) {
    // Saved a megabyte at a time: the file must be the very bytes of the
    // league, whatever falls on the seams.
    league_simulator simulator(5, 20, 48);
    grelt_statistics_ptr league = new grelt_statistics;
    for (int week = 0; week < 120; ++week) {
        const team_blocks blocks = simulator.next_week();
        // Passes the number of blocks the simulator returned, not teams_per_file, since this
        // league is larger than one file's teams.
        league->merge_week(blocks.data(), blocks.size());
    }
    const std::vector<std::uint8_t> bytes = bytes_of(*league);
    // More than 2,097,152 bytes, so the save crosses at least two seams.
    ASSERT_GT(bytes.size(), std::size_t{2} << 20);

    temp_folder folder;
    ASSERT_TRUE(succeeded(export_league(*league, folder.file("big.sta"))));
    EXPECT_TRUE(file_contents(folder.file("big.sta")) == bytes);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"big.sta"});
}

// A large file is read in steps into one block that its histories keep:
// whole, cut anywhere or with bytes after it, importing it must give what
// parsing its bytes gives.
TEST(LeagueFile, ALargeFileImportsAsItsBytesParseWholeOrCut) {
    grelt_statistics_ptr league = small_league();
    grelt_player& ann = *league->players.front();
    // Copies Ann's last week until her history alone fills several megabytes. back() needs a
    // history that is not empty, which the two merges in small_league provide.
    while (ann.history.size() < 150'000)
        ann.history.push_back(new grelt_player_historical_week(*ann.history.back()));
    const std::vector<std::uint8_t> bytes = bytes_of(*league);
    ASSERT_GT(bytes.size(), std::size_t{6} << 20);

    temp_folder folder;
    const std::string file = folder.file("large.sta");
    // Whole, one byte short, half, exactly one megabyte, and 40 bytes. The last ends early in the
    // first record: the name's count is at 32 to 35, "Ann" at 36 to 38, and only one byte of the
    // team name's count is left.
    for (const std::size_t size : {bytes.size(), bytes.size() - 1, bytes.size() / 2,
                                   std::size_t{1} << 20, std::size_t{40}}) {
        write_contents(file, std::vector(bytes.begin(), bytes.begin() + static_cast<long>(size)));
        const parsed expected = parse(std::span(bytes.data(), size));
        grelt_statistics_ptr imported = new grelt_statistics;
        const file_result result = import_league(*imported, file);
        EXPECT_EQ(result.problem, expected.result.problem) << "cut at " << size;
        EXPECT_EQ(result.reason, expected.result.reason) << "cut at " << size;
        // Where the cut makes both fail, both leagues are still new and save as the same 24 bytes,
        // so this also shows that the failed import changed nothing.
        EXPECT_EQ(bytes_of(*imported), bytes_of(*expected.league)) << "cut at " << size;
    }
    std::vector<std::uint8_t> longer = bytes;
    // Nearly three megabytes of filler after the last team: they must neither fail the import nor
    // turn up when the league is saved again.
    longer.resize(bytes.size() + 3'000'000, 0x5A);
    write_contents(file, longer);
    grelt_statistics_ptr imported = new grelt_statistics;
    ASSERT_TRUE(succeeded(import_league(*imported, file)));
    EXPECT_EQ(bytes_of(*imported), bytes);
}

TEST(LeagueFile, FailedExportKeepsTheOldFileAndLeavesNoTemporary) {
    temp_folder folder;
    grelt_statistics_ptr league = small_league();

    // A folder in the target's place: the rename fails after the write.
    std::filesystem::create_directory(folder.file("taken.sta"));
    const file_result taken = export_league(*league, folder.file("taken.sta"));
    EXPECT_FALSE(taken);
    EXPECT_NE(taken.reason, "");
    // The folder standing at the target must come through the failed export still there and still
    // empty.
    EXPECT_TRUE(std::filesystem::is_empty(folder.file("taken.sta")));

    const file_result no_folder = export_league(*league, folder.file("no-such-folder/league.sta"));
    EXPECT_FALSE(no_folder);
    EXPECT_NE(no_folder.reason, "");
    // Only the folder made above is listed: neither export left a temporary file, and the second
    // did not create the folder it lacked.
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"taken.sta"});
}

} // namespace
