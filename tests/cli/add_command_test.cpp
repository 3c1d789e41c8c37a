/*
 * Runs the add command on files in a temporary folder and checks its exit code, its output and the
 * league file it leaves. The rule behind most of these tests is that add is all or nothing: if one
 * team file fails, an existing league file keeps its bytes and a new one is not created.
 * GoogleTest builds a new fixture for each test, so no league carries over from one to the next.
 */
#include "cli_fixture.h"

#include "support/simulated_team_files.h"
#include "team_file/team_file_writer.h"

#include <fstream>

namespace {

class AddCommand : public ::testing::Test {
protected:
    void SetUp() override {
        weeks_ = write_simulated_weeks(folder_, 11, 4, 3);
        // A team file cut short, as a copy that stopped early leaves it.
        short_ = folder_.file("short.tms");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a command reads it.
        std::ofstream(short_, std::ios::binary) << file_bytes(weeks_[0]).substr(0, 7000);
    }

    // Must stay declared before league_, whose initializer uses it: members are initialised in the
    // order of declaration.
    temp_folder folder_;
    std::vector<std::string> weeks_;
    std::string short_;
    std::string league_ = folder_.file("league.sta");
};

TEST_F(AddCommand, StartsALeagueAndAddsMoreWeeksToIt) {
    // No league file exists yet, so this run has to create it; the next one reads it back and adds
    // to it.
    cli_result added = run_grelt_stats({"add", league_, weeks_[0], weeks_[1]});
    EXPECT_EQ(added.code, 0) << added.err;
    EXPECT_EQ(added.err, "");
    EXPECT_TRUE(added.out.starts_with(league_ + ": season 1 week 1, ")) << added.out;
    EXPECT_TRUE(added.out.ends_with(" dead), 12 teams\n")) << added.out;

    // Seasons of three weeks: the fourth file starts season 2 at its week 0.
    added = run_grelt_stats({"add", league_, weeks_[2], weeks_[3]});
    EXPECT_EQ(added.code, 0) << added.err;
    const cli_result info = run_grelt_stats({"info", league_});
    EXPECT_EQ(info.code, 0);
    // League weeks count from 0 across seasons, so the fourth file is league week 3, which is week
    // 0 of season 2.
    EXPECT_TRUE(info.out.starts_with("season: 2\nseason week: 0\nleague week: 3\nplayers: "))
        << info.out;
    EXPECT_TRUE(info.out.ends_with("\nteams: 12\n")) << info.out;
}

TEST_F(AddCommand, AFailureNamesTheFileAndLeavesTheLeagueFileAsItWas) {
    ASSERT_EQ(run_grelt_stats({"add", league_, weeks_[0]}).code, 0);
    const std::string before = file_bytes(league_);

    // The short file stands between two good ones, so an unchanged league also shows that the week
    // read before the failure was not saved.
    cli_result failed = run_grelt_stats({"add", league_, weeks_[1], short_, weeks_[2]});
    EXPECT_EQ(failed.code, 1);
    EXPECT_EQ(failed.out, "");
    EXPECT_EQ(failed.err, "grelt-stats: " + short_ + ": has 7,000 of its 75,216 bytes\n");
    EXPECT_EQ(file_bytes(league_), before);

    // For a missing file only the start of the message is checked, along with its being a single
    // line.
    failed = run_grelt_stats({"add", league_, folder_.file("missing.tms")});
    EXPECT_EQ(failed.code, 1);
    EXPECT_TRUE(failed.err.starts_with("grelt-stats: " + folder_.file("missing.tms") + ": "));
    EXPECT_EQ(std::count(failed.err.begin(), failed.err.end(), '\n'), 1);
    EXPECT_EQ(file_bytes(league_), before);
}

TEST_F(AddCommand, ADamagedLeagueFileIsNotOverwritten) {
    ASSERT_EQ(run_grelt_stats({"add", league_, weeks_[0]}).code, 0);
    // The first 200 bytes end within a player record, which is what the expected message reports.
    const std::string cut = file_bytes(league_).substr(0, 200);
    std::ofstream(league_, std::ios::binary | std::ios::trunc) << cut;

    const cli_result failed = run_grelt_stats({"add", league_, weeks_[1]});
    EXPECT_EQ(failed.code, 1);
    EXPECT_TRUE(failed.err.starts_with("grelt-stats: " + league_ + ": ends inside player"))
        << failed.err;
    // Comparing with the cut bytes shows that a league that can't be read is not taken for an
    // absent one and started afresh.
    EXPECT_EQ(file_bytes(league_), cut);
}

TEST_F(AddCommand, ANewLeagueIsNotCreatedWhenATeamFileFails) {
    EXPECT_EQ(run_grelt_stats({"add", league_, weeks_[0], short_}).code, 1);
    EXPECT_FALSE(std::filesystem::exists(league_));
}

TEST_F(AddCommand, ALeagueInAFolderThatDoesNotExistIsAWriteFailure) {
    const std::string nowhere = folder_.file("no/such/folder/league.sta");
    const cli_result failed = run_grelt_stats({"add", nowhere, weeks_[0]});
    EXPECT_EQ(failed.code, 1);
    EXPECT_TRUE(failed.err.starts_with("grelt-stats: " + nowhere + ": ")) << failed.err;
}

// A team's name is the game's bytes: a refusal that names it must not send
// its control characters to the terminal.
TEST(AddRefusal, NamesATeamWithItsControlCharactersEscaped) {
    temp_folder folder;
    const std::string league = folder.file("league.sta");
    team_file_builder week;
    // The literal is split because a hex escape takes in every hex digit after it: unsplit, the 1
    // would become part of \x9B.
    week.header(0).name = "Evil\x1B[2J\x9B"
                          "1m\n";
    week.header(0).career_stats.wins = 5;
    ASSERT_TRUE(week.save(folder.file("later.tms")));
    // Only the wins change between the two saves, so the second file is the same team with 3 games
    // against the league's 5, and is refused as older.
    week.header(0).career_stats.wins = 3;
    ASSERT_TRUE(week.save(folder.file("older.tms")));
    ASSERT_EQ(run_grelt_stats({"add", league, folder.file("later.tms")}).code, 0);
    const cli_result refused = run_grelt_stats({"add", league, folder.file("older.tms")});
    EXPECT_EQ(refused.code, 1);
    // Byte 0x9B is expected as the code page's character U+203A, E2 80 BA in UTF-8, while the
    // escape character and the line break are spelled out as visible text.
    EXPECT_NE(refused.err.find("(Evil\\x1B[2J\xE2\x80\xBA"
                               "1m\\n has played 3 games in it"),
              std::string::npos)
        << refused.err;
}

} // namespace
