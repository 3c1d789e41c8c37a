/*
 * Checks the way from the bytes of a team file to its blocks in memory and on into a league. Most
 * tests build a week with team_file_builder, turn it into bytes, change some of them and parse the
 * result; one test places its bytes by hand, so that reader and writer are not just measured
 * against each other. Refusals are checked for their kind, for their exact wording and for leaving
 * the blocks or the league as they were. The later tests go through real files in a temporary
 * folder, and the last one covers the writer's own limits on text length.
 */
#include "files/little_endian.h"
#include "files/team_file_reader.h"
#include "model/grelt_player.h"
#include "model/grelt_statistics.h"
#include "support/temp_folder.h"
#include "team_file/team_file_writer.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using blocks_ptr = std::unique_ptr<team_blocks>;
// The blocks start out with empty names, which the refusal tests rely on when they check that
// nothing was filled in.
blocks_ptr no_blocks() {
    return std::make_unique<team_blocks>();
}

// A team's header comes after its player slots, so the offset skips the earlier teams' whole
// records and then this team's own slots. Teams and slots count from 0 here, while the reasons in
// refusals count from 1.
constexpr std::size_t header_offset(std::size_t team) {
    return team * team_record_size + slots_per_team * player_slot_size;
}
constexpr std::size_t slot_offset(std::size_t team, std::size_t slot) {
    return team * team_record_size + slot * player_slot_size;
}

// A week whose every read field holds a distinct value, negatives included.
team_file_builder busy_week() {
    team_file_builder week;
    // Starting below zero gives the first figures negative values, and counting up by one means
    // that two swapped fields show up as a difference.
    std::int16_t next = -300;
    for (std::size_t t = 0; t < teams_per_file; ++t) {
        team_header& h = week.header(t);
        // The first colour runs from 0 to 11 and the second from -1 to -12, so a reader that took
        // the byte as unsigned would fail on the second.
        h.primary_color_code = static_cast<std::int8_t>(t);
        h.secondary_color_code = static_cast<std::int8_t>(-1 - int(t));
        // Teams 0, 3, 6 and 9 get a name of the greatest length, the others one or two characters
        // less; the letter differs from team to team.
        h.name = std::string(max_team_name_length - t % 3, char('a' + t));
        h.coach = std::string(max_coach_length - t, '\xE9');
        for (auto field : team_counters::fields) {
            h.season_stats.*field = next++;
            h.career_stats.*field = next++;
        }
        // Even teams get a player for each slot, odd teams one for every second step, so the week
        // holds full teams as well as teams with empty slots.
        for (std::size_t s = 0; s < slots_per_team; s += 1 + t % 2) {
            player_slot& p = week.add_player(t, std::string(max_player_name_length - s, 'P'),
                                             static_cast<std::int16_t>(next++),
                                             static_cast<std::int8_t>(int(s % 9) - 1));
            p.points_to_spend = next++;
            // Attributes are unsigned bytes: the first player of a team gets 200 to 207, all above
            // 127, which would turn negative if read as signed.
            std::uint8_t attribute = static_cast<std::uint8_t>(200 + s);
            for (std::uint8_t* a : {&p.action_points, &p.reflexes, &p.jump, &p.checking,
                                    &p.strength, &p.toughness, &p.hands, &p.dodge})
                *a = attribute++;
            for (auto field : player_counters::fields) {
                p.season_stats.*field = next++;
                p.career_stats.*field = next++;
            }
        }
    }
    return week;
}

// Goes through every slot, the empty ones included, so a player read into the wrong slot is
// noticed too. The traces add team and slot, counted from 0, to a failure's message.
void expect_same(const team_blocks& got, const team_blocks& want) {
    for (std::size_t t = 0; t < teams_per_file; ++t) {
        SCOPED_TRACE("team " + std::to_string(t));
        const team_header &g = got[t].header, &w = want[t].header;
        EXPECT_EQ(g.primary_color_code, w.primary_color_code);
        EXPECT_EQ(g.secondary_color_code, w.secondary_color_code);
        EXPECT_EQ(g.name, w.name);
        EXPECT_EQ(g.coach, w.coach);
        EXPECT_EQ(g.season_stats, w.season_stats);
        EXPECT_EQ(g.career_stats, w.career_stats);
        for (std::size_t s = 0; s < slots_per_team; ++s) {
            SCOPED_TRACE("slot " + std::to_string(s));
            const player_slot &a = got[t].slots[s], &b = want[t].slots[s];
            EXPECT_EQ(a.name, b.name);
            EXPECT_EQ(a.value, b.value);
            EXPECT_EQ(a.points_to_spend, b.points_to_spend);
            EXPECT_EQ(a.race, b.race);
            EXPECT_EQ((std::array{a.action_points, a.reflexes, a.jump, a.checking, a.strength,
                                  a.toughness, a.hands, a.dodge}),
                      (std::array{b.action_points, b.reflexes, b.jump, b.checking, b.strength,
                                  b.toughness, b.hands, b.dodge}));
            EXPECT_EQ(a.season_stats, b.season_stats);
            EXPECT_EQ(a.career_stats, b.career_stats);
        }
    }
}

TEST(TeamFileReader, ReadsBackWhatTheWriterWrote) {
    const team_file_builder week = busy_week();
    const std::vector<std::uint8_t> bytes = week.bytes();
    ASSERT_EQ(bytes.size(), team_file_size);
    auto blocks = no_blocks();
    ASSERT_TRUE(parse_team_file(bytes, *blocks));
    expect_same(*blocks, week.blocks());
}

// Fields placed by hand at their documented offsets, so a mistake shared by
// the writer and the reader cannot hide.
TEST(TeamFileReader, ReadsFieldsAtTheirOffsetsLittleEndian) {
    std::vector<std::uint8_t> bytes(team_file_size, 0);
    std::uint8_t* slot = bytes.data() + slot_offset(3, 4);
    // -2 is stored as the bytes FE FF and 0x1234 as 34 12; read in the wrong byte order the second
    // would come out as 0x3412.
    store_i16_le(slot + 0, -2);     // value
    store_i16_le(slot + 2, 0x1234); // points
    slot[7] = 0xFF;                 // race -1
    // Eight different values, so the array compared below also proves the order in which the
    // attributes lie in the slot.
    for (int i = 0; i < 8; ++i)
        slot[13 + i] = static_cast<std::uint8_t>(i + 1);
    const std::string name = "Zo\xEB";
    // No ending zero is copied, as the buffer is already filled with zeros and the byte after the
    // name ends it.
    std::copy(name.begin(), name.end(), slot + 26);
    // The season block starts at 74 and the career block at 98, so offset 22 is the last 16-bit
    // figure of the season block. A reader that is off by one figure would run into the career
    // block.
    store_i16_le(slot + 74 + 22, -7);  // season sacks_for
    store_i16_le(slot + 98 + 18, 515); // career rushing_attempts
    std::uint8_t* header = bytes.data() + header_offset(11);
    header[0] = 0x80;
    header[1] = 29;
    // The name field starts at 25 and the coach field at 40; the zeros left between the two texts
    // end the name.
    std::copy_n("Wolves", 6, header + 25);
    std::copy_n("Kim", 3, header + 40);
    store_i16_le(header + 114 + 36, -1);  // season ties
    store_i16_le(header + 152 + 18, 300); // career balls_fumbled

    auto blocks = no_blocks();
    ASSERT_TRUE(parse_team_file(bytes, *blocks));
    const player_slot& p = (*blocks)[3].slots[4];
    EXPECT_EQ(p.value, -2);
    EXPECT_EQ(p.points_to_spend, 0x1234);
    EXPECT_EQ(p.race, -1);
    EXPECT_EQ((std::array{p.action_points, p.reflexes, p.jump, p.checking, p.strength, p.toughness,
                          p.hands, p.dodge}),
              (std::array<std::uint8_t, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(p.name, name);
    // Everything but the one figure set here stays at its default, so the comparison also shows
    // that no neighbouring figure picked up the value.
    player_counters season;
    season.sacks_for = -7;
    EXPECT_EQ(p.season_stats, season);
    player_counters career;
    career.rushing_attempts = 515;
    EXPECT_EQ(p.career_stats, career);

    const team_header& h = (*blocks)[11].header;
    EXPECT_EQ(h.primary_color_code, -128);
    EXPECT_EQ(h.secondary_color_code, 29);
    EXPECT_EQ(h.name, "Wolves");
    EXPECT_EQ(h.coach, "Kim");
    team_counters team_season;
    team_season.ties = -1;
    EXPECT_EQ(h.season_stats, team_season);
    team_counters team_career;
    team_career.balls_fumbled = 300;
    EXPECT_EQ(h.career_stats, team_career);

    // The writer puts the same bytes where the reader looks.
    EXPECT_EQ(write_team_file(*blocks), bytes);

    // Places the game uses for figures we do not keep change nothing.
    std::vector<std::uint8_t> busy = bytes;
    // These offsets lie inside the season and career blocks, between figures that are kept. A
    // reader that took the blocks as unbroken rows of kept figures would read the 999 as one of
    // them.
    for (std::size_t at : {std::size_t(74 + 8), std::size_t(98 + 14), std::size_t(98 + 20)})
        store_i16_le(busy.data() + slot_offset(3, 4) + at, 999);
    for (std::size_t at : {std::size_t(114 + 16), std::size_t(152 + 28), std::size_t(114 + 30)})
        store_i16_le(busy.data() + header_offset(11) + at, -999);
    auto again = no_blocks();
    ASSERT_TRUE(parse_team_file(busy, *again));
    // busy differs from bytes, yet both parse to the same week: written out again, the places
    // filled above are back to zero.
    EXPECT_EQ(write_team_file(*again), bytes);
}

TEST(TeamFileReader, AnEmptyNameMakesAnEmptySlotWhateverElseItHolds) {
    team_file_builder week;
    // The slot has figures but no name. The name alone decides whether there is a player, so the
    // merge below adds none, while the twelve teams still come in.
    week.slot(0, 0).value = 77;
    week.slot(0, 0).season_stats.kills_for = 3;
    auto blocks = no_blocks();
    ASSERT_TRUE(parse_team_file(week.bytes(), *blocks));
    EXPECT_TRUE((*blocks)[0].slots[0].name.empty());

    grelt_statistics league;
    league.merge_week(blocks->data(), teams_per_file);
    EXPECT_TRUE(league.players.empty());
    EXPECT_EQ(league.teams.size(), 12u);
}

TEST(TeamFileReader, IgnoresBytesAfterTheTwelveTeams) {
    std::vector<std::uint8_t> bytes = busy_week().bytes();
    bytes.resize(team_file_size + 100, 0xAB);
    auto blocks = no_blocks();
    ASSERT_TRUE(parse_team_file(bytes, *blocks));
    expect_same(*blocks, busy_week().blocks());
}

// Positions are counted from the start of the file. what also becomes the name of the test, so it
// has to consist of letters and digits.
struct damage_case {
    const char* what;
    std::size_t first_byte, length; // filled with a non-zero byte
    const char* reason;
};

class DamagedTeamFile : public ::testing::TestWithParam<damage_case> {};

TEST_P(DamagedTeamFile, IsRefusedWithItsReasonAndFillsNothing) {
    const damage_case& c = GetParam();
    std::vector<std::uint8_t> bytes = team_file_builder().bytes();
    // Fills the field to its very last byte, where the ending zero would be. For the player name
    // that is 48 bytes from 26 on, up to the season figures at 74.
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(c.first_byte), c.length, 'x');
    auto blocks = no_blocks();
    const file_result result = parse_team_file(bytes, *blocks);
    EXPECT_EQ(result.problem, file_problem::unterminated_text);
    EXPECT_EQ(result.reason, c.reason);
    // In the team name case the damage sits in the twelfth team, after eleven good ones. A reader
    // that filled the blocks as it went would have left the first team's name here.
    EXPECT_EQ((*blocks)[0].header.name, "");
}

// The lengths are whole fields: 26 + 48 = 74, 25 + 15 = 40 and 40 + 74 = 114, each ending where
// the next field begins. One byte less in each is the longest text that fits, as the next test
// shows.
INSTANTIATE_TEST_SUITE_P(
    Fields, DamagedTeamFile,
    ::testing::Values(damage_case{"PlayerName", slot_offset(1, 3) + 26, 48,
                                  "the name of player slot 4 of team 2 has no ending zero byte"},
                      damage_case{"TeamName", header_offset(11) + 25, 15,
                                  "the name of team 12 has no ending zero byte"},
                      damage_case{"Coach", header_offset(0) + 40, 74,
                                  "the coach of team 1 has no ending zero byte"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(TeamFileReader, LongestTextsThatFitAreRead) {
    std::vector<std::uint8_t> bytes = team_file_builder().bytes();
    // All but the field's last byte, which stays the ending zero.
    std::fill_n(bytes.begin() + slot_offset(1, 3) + 26, 47, 'n');
    std::fill_n(bytes.begin() + header_offset(11) + 25, 14, 't');
    std::fill_n(bytes.begin() + header_offset(0) + 40, 73, 'c');
    auto blocks = no_blocks();
    ASSERT_TRUE(parse_team_file(bytes, *blocks));
    EXPECT_EQ((*blocks)[1].slots[3].name, std::string(47, 'n'));
    EXPECT_EQ((*blocks)[11].header.name, std::string(14, 't'));
    EXPECT_EQ((*blocks)[0].header.coach, std::string(73, 'c'));
}

TEST(TeamFileReader, RefusesAShortFile) {
    std::vector<std::uint8_t> bytes = busy_week().bytes();
    auto blocks = no_blocks();
    // The span narrows the view while the vector keeps its size. The sizes cover no bytes at all,
    // a file cut off within the second team, and one that lacks a single byte.
    for (std::size_t size : {std::size_t(0), std::size_t(7000), team_file_size - 1}) {
        const file_result result = parse_team_file(std::span(bytes.data(), size), *blocks);
        EXPECT_EQ(result.problem, file_problem::too_short) << size;
    }
    EXPECT_EQ(parse_team_file(std::span(bytes.data(), 7000), *blocks).reason,
              "has 7,000 of its 75,216 bytes");
    EXPECT_EQ(parse_team_file(std::span(bytes.data(), 5), *blocks).reason,
              "has 5 of its 75,216 bytes");
    // 7,000 bytes hold the whole first team, as 75,216 / 12 is 6,268. Its name is still empty, so
    // the size is judged before any team is handed out.
    EXPECT_EQ((*blocks)[0].header.name, "");
}

TEST(TeamFileReader, ReadsFromDiskAndRefusesWhatCannotBeOpened) {
    temp_folder folder;
    const team_file_builder week = busy_week();
    ASSERT_TRUE(week.save(folder.file("week.tms")));
    // read_team_file fills a plain array and answers yes or no, whereas load_team_file below fills
    // team_blocks and gives the reason as well.
    team_block blocks[teams_per_file];
    ASSERT_TRUE(read_team_file(folder.file("week.tms"), blocks));
    EXPECT_EQ(blocks[5].header.name, week.blocks()[5].header.name);

    auto none = no_blocks();
    const file_result missing = load_team_file(folder.file("missing.tms"), *none);
    EXPECT_EQ(missing.problem, file_problem::cannot_open);
    EXPECT_EQ(missing.reason, "cannot be opened");
    // A folder can be opened like a file on some systems and then fails at the first read; the
    // answer has to be the same as for a missing file.
    EXPECT_EQ(load_team_file(folder.path().string(), *none).problem,
              file_problem::cannot_open);
    EXPECT_FALSE(read_team_file(folder.file("missing.tms"), blocks));
}

TEST(AddTeamFile, MergesAWeekOrLeavesTheLeagueUntouched) {
    temp_folder folder;
    team_file_builder week;
    week.add_player(0, "Ann", 30);
    ASSERT_TRUE(week.save(folder.file("good.tms")));
    std::vector<std::uint8_t> short_file = week.bytes();
    short_file.resize(7000);
    write_contents(folder.file("short.tms"), short_file);

    grelt_statistics league;
    const file_result first = add_team_file(league, folder.file("good.tms"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first.reason, "");
    // Both kinds of refusal, one before and one after the file is opened, must leave counters,
    // players and history as the first good file made them.
    for (const char* bad : {"short.tms", "missing.tms"}) {
        EXPECT_FALSE(add_team_file(league, folder.file(bad))) << bad;
        EXPECT_EQ(league.league_week, 0);
        EXPECT_EQ(league.season_week, 0);
        EXPECT_EQ(league.players.size(), 1u);
        EXPECT_EQ(league.players.front()->history.size(), 1u);
    }
    EXPECT_EQ(add_team_file(league, folder.file("missing.tms")).reason, "cannot be opened");
    EXPECT_EQ(add_team_file(league, folder.file("short.tms")).reason,
              "has 7,000 of its 75,216 bytes");

    const file_result added = add_team_file(league, folder.file("good.tms"));
    ASSERT_TRUE(added);
    // The second good file becomes week 1 although two refused files came between, so a refusal
    // uses up no week number.
    EXPECT_EQ(league.league_week, 1);
    EXPECT_EQ(added.reason, "");
}

TEST(TeamFileWriter, RefusesTextsTooLongForTheirFields) {
    team_file_builder week;
    // 48 characters need 49 bytes with the ending zero, one more than the field has. The builder
    // accepts the text, and it is bytes() that throws.
    week.add_player(0, std::string(48, 'n'));
    EXPECT_THROW(week.bytes(), std::length_error);
    // Each text is cut to its longest allowed length before the next one is made too long, so each
    // throw comes from one field alone. At the end all three are at their limit and the week can
    // be written.
    week.slot(0, 0).name = std::string(47, 'n');
    week.header(2).name = std::string(15, 't');
    EXPECT_THROW(week.bytes(), std::length_error);
    week.header(2).name = std::string(14, 't');
    week.header(2).coach = std::string(74, 'c');
    EXPECT_THROW(week.bytes(), std::length_error);
    week.header(2).coach = std::string(73, 'c');
    EXPECT_EQ(week.bytes().size(), team_file_size);
}

} // namespace
