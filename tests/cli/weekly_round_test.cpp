// The weekly round on the command line: only the league's next week is
// added, new weeks are taken from a folder, and nothing is left behind.
#include "cli_fixture.h"

#include "model/week_order.h"
#include "simulator/league_simulator.h"
#include "team_file/team_file_writer.h"

#include <algorithm>

namespace {

namespace fs = std::filesystem;

// Gives each test eight weeks of one simulated league as team files, and one file of a different
// league. The commands write their leagues to a folder of its own, so league_folder() shows
// exactly what they left there.
class WeeklyRound : public ::testing::Test {
protected:
    void SetUp() override {
        // The eight weeks come in seasons of four: weeks_[0] to weeks_[3] are season 1, and
        // weeks_[4] is season 2 week 0.
        simulated_ = simulate_weeks(3, 8, 4);
        for (std::size_t i = 0; i < simulated_.size(); ++i) {
            // weeks_[i] is the file of simulated_[i]; the tests use the same index for both.
            weeks_.push_back(files_.file("week_" + std::to_string(i) + ".tms"));
            ASSERT_TRUE(save_team_file(weeks_.back(), simulated_[i]));
        }
        team_file_builder other; // "Team 1" .. "Team 12": another league
        other.header(0).career_stats.wins = 50;
        foreign_ = files_.file("other_league.tms");
        ASSERT_TRUE(other.save(foreign_));
    }

    // Counts from the simulated data and not from what the program prints, so the numbers in its
    // messages are checked against their source.
    int games(std::size_t week, std::size_t team) const {
        return career_games(simulated_[week][team].header.career_stats);
    }
    std::vector<std::string> league_folder() const {
        // Sorted, so that a comparison does not depend on the order in which the folder is listed.
        std::vector<std::string> names = leagues_.entries();
        std::sort(names.begin(), names.end());
        return names;
    }

    temp_folder files_;
    // Must stay above league_, whose initializer uses it.
    temp_folder leagues_;
    std::vector<team_blocks> simulated_;
    std::vector<std::string> weeks_;
    std::string foreign_;
    std::string league_ = leagues_.file("league.sta");
};

TEST_F(WeeklyRound, OnlyTheNextWeekIsAddedUnlessForced) {
    ASSERT_EQ(run_grelt_stats({"add", league_, weeks_[0], weeks_[1], weeks_[2]}).code, 0);
    const std::string before = file_bytes(league_);
    const std::string team = simulated_[1][0].header.name;
    // The league stands at weeks_[2], and the games played decide. In weeks_[1] a team has played
    // fewer than in the league, so the file is older; in weeks_[2] the numbers are equal, so it
    // may be the same week; the foreign file has no team to compare.
    const struct {
        std::string file;
        std::string message;
    } refused[] = {
        {weeks_[1], weeks_[1] + " is older than the league's last week (" + team + " has played " +
                        std::to_string(games(1, 0)) + " games in it, " +
                        std::to_string(games(2, 0)) + " in the league)"},
        {weeks_[2], "no game was played between the league's last week and " + weeks_[2] +
                        ": is it the same week again?"},
        {foreign_, "none of " + foreign_ + "'s teams is in the league"},
    };
    for (const auto& file : refused) {
        const cli_result added = run_grelt_stats({"add", league_, file.file});
        EXPECT_EQ(added.code, 1) << file.file;
        EXPECT_EQ(added.out, "");
        EXPECT_EQ(added.err, "grelt-stats: " + file.message + "\n");
        // A refusal leaves the league file as it was, byte for byte.
        EXPECT_EQ(file_bytes(league_), before) << file.file;
    }
    // Forced, the file is merged as it always was: the same week twice.
    const cli_result forced = run_grelt_stats({"add", "--force", league_, weeks_[2]});
    EXPECT_EQ(forced.code, 0) << forced.err;
    // The three files were weeks 0 to 2, so the repeated one counts as week 3 although no game was
    // played.
    EXPECT_TRUE(forced.out.starts_with(league_ + ": season 1 week 3, ")) << forced.out;
}

TEST_F(WeeklyRound, AnotherLeaguesFileIsRefusedByItsPlayersUnlessForced) {
    ASSERT_EQ(run_grelt_stats({"add", league_, weeks_[0], weeks_[1], weeks_[2]}).code, 0);
    const std::string before = file_bytes(league_);
    // Another simulated league: the same team names, other players.
    temp_folder game;
    const std::string stranger = game.file("stranger.tms");
    // Since the team names match, the check by teams cannot tell this file from the league's own;
    // its players have to.
    ASSERT_TRUE(save_team_file(stranger, simulate_weeks(77, 6, 4)[5]));
    // add refuses it; sync skips it (exit status 3) and names it.
    const struct {
        std::vector<std::string> args;
        int code;
        std::string said;
    } cases[] = {
        {{"add", league_, stranger}, 1, "grelt-stats: " + stranger},
        {{"sync", league_, game.path().string()}, 3, "grelt-stats: skipped " + stranger + ":"},
    };
    for (const auto& c : cases) {
        const cli_result refused = run_grelt_stats(c.args);
        EXPECT_EQ(refused.code, c.code) << c.args[0];
        // Both commands give the same reason after their own beginning. The number of players
        // stands between this part and the ending checked below, and is left open.
        EXPECT_TRUE(refused.err.starts_with(c.said + " looks like another league's file: none of "))
            << refused.err;
        EXPECT_TRUE(refused.err.ends_with(" players is in the league\n")) << refused.err;
        EXPECT_EQ(file_bytes(league_), before) << c.args[0];
    }
    // Forced, it is merged as it always was: its players are new, the
    // league's dead (its falling figures start a season).
    const cli_result forced = run_grelt_stats({"add", "--force", league_, stranger});
    EXPECT_EQ(forced.code, 0) << forced.err;
    // The league was at season 1 week 2. A repeated week would go on as week 3, but figures that
    // fall open season 2 at week 0.
    EXPECT_TRUE(forced.out.starts_with(league_ + ": season 2 week 0, ")) << forced.out;
}

TEST_F(WeeklyRound, EachFileOfABatchIsCheckedAgainstTheLeagueAfterTheOnesBeforeIt) {
    ASSERT_EQ(run_grelt_stats({"add", league_, weeks_[0]}).code, 0);
    const std::string before = file_bytes(league_);
    // The league holds week 0. In the first batch the second file repeats the one just taken, in
    // the second week 1 comes after week 2, and in the third two good weeks stand before the
    // foreign file. Checked against the saved league alone, both files of the first two batches
    // would pass.
    const struct {
        std::vector<std::string> files;
        std::string refused;
    } batches[] = {
        {{weeks_[1], weeks_[1]}, weeks_[1]},
        {{weeks_[2], weeks_[1]}, weeks_[1]},
        {{weeks_[1], weeks_[2], foreign_}, foreign_},
    };
    for (const auto& batch : batches) {
        std::vector<std::string> args = {"add", league_};
        args.insert(args.end(), batch.files.begin(), batch.files.end());
        const cli_result added = run_grelt_stats(args);
        EXPECT_EQ(added.code, 1);
        EXPECT_NE(added.err.find(batch.refused), std::string::npos) << added.err;
        // Exactly one line: the batch that goes from week 0 to week 2 would otherwise warn of a
        // missing week, but a refused batch prints just its refusal.
        EXPECT_EQ(std::count(added.err.begin(), added.err.end(), '\n'), 1) << added.err;
        // A batch is added whole or not at all: the good files before the refused one are not kept
        // either.
        EXPECT_EQ(file_bytes(league_), before);
    }
    // A new league is checked the same way, and nothing is made for it.
    const std::string fresh = leagues_.file("fresh.sta");
    // The first file would start the league and the second is refused as the same week, so
    // fresh.sta must not appear in the listing below.
    EXPECT_EQ(run_grelt_stats({"add", fresh, weeks_[0], weeks_[0]}).code, 1);
    // The refused batches have not moved the league on, so week 1 is still its next week.
    EXPECT_EQ(run_grelt_stats({"add", league_, weeks_[1], weeks_[2]}).code, 0);
    EXPECT_EQ(league_folder(), std::vector<std::string>{"league.sta"}); // the lock file went after use
}

TEST_F(WeeklyRound, WrongArgumentsGetAClearAnswerAndLeaveNothingBehind) {
    // Swapped: the team file first.
    const std::string week0 = file_bytes(weeks_[0]);
    // Here the team file stands where the league to be written belongs. This is a usage error with
    // status 2, found before anything is written.
    cli_result added = run_grelt_stats({"add", weeks_[0], weeks_[1]});
    EXPECT_EQ(added.code, 2);
    EXPECT_EQ(added.err, "grelt-stats: " + weeks_[0] +
                             " is a team file: the league file comes first (grelt-stats add "
                             "LEAGUE.sta TEAMFILE.tms...)\n");
    EXPECT_EQ(run_grelt_stats({"sync", weeks_[0], files_.path().string()}).code, 2);
    // Had either command taken the team file for its league, these bytes would have changed.
    EXPECT_EQ(file_bytes(weeks_[0]), week0);

    // Neither a team file nor a league.
    const std::string picture = files_.file("photo.png");
    std::ofstream(picture, std::ios::binary) << std::string(3000, 'x');
    // The order of the arguments is right and the file's content is wrong, so the status is 1 and
    // not 2.
    added = run_grelt_stats({"add", league_, picture});
    EXPECT_EQ(added.code, 1);
    EXPECT_EQ(added.err,
              "grelt-stats: " + picture + ": is not a team file: has 3,000 of its 75,216 bytes\n");

    // A failed add of a league that does not exist leaves no trace at all.
    EXPECT_EQ(run_grelt_stats({"add", league_, weeks_[0], files_.file("missing.tms")}).code, 1);
    // Week 0 was good, but missing.tms failed the batch. Neither a league nor a lock file may
    // remain.
    EXPECT_TRUE(league_folder().empty());
    // The swapped commands named a file in this folder as their league, so a lock file of theirs
    // would lie here.
    std::vector<std::string> game_folder = files_.entries();
    EXPECT_TRUE(std::none_of(game_folder.begin(), game_folder.end(),
                             [](const std::string& name) { return name.ends_with(".lock"); }));
}

TEST_F(WeeklyRound, SyncAddsTheNewWeeksOfAFolderInTheOrderTheyWerePlayed) {
    // Named against their order, one copied, one in capitals.
    temp_folder game;
    // weeks_[0] becomes h.tms and weeks_[4] becomes d.tms. Sorted by name they would be added
    // backwards, so sync has to find the order in the files themselves.
    const std::vector<std::string> names = {"h.tms", "g.tms", "f.TMS", "e.tms", "d.tms"};
    for (std::size_t i = 0; i < names.size(); ++i)
        fs::copy_file(weeks_[i], game.file(names[i]));
    fs::copy_file(weeks_[2], game.file("x_copy_of_f.tms"));
    std::ofstream(game.file("notes.txt")) << "not a week";

    cli_result synced = run_grelt_stats({"sync", league_, game.path().string()});
    EXPECT_EQ(synced.code, 0) << synced.err;
    // notes.txt is passed over without a word: it gets no message, does not change the status and
    // is not counted in the summary.
    EXPECT_EQ(synced.err, "");
    // Six team files make five weeks and one known file, the copy of week 2. f.TMS shows that the
    // ending is matched in either case.
    EXPECT_EQ(synced.out, "season 1 week 0 added from " + game.file("h.tms") + "\n" +
                              "season 1 week 1 added from " + game.file("g.tms") + "\n" +
                              "season 1 week 2 added from " + game.file("f.TMS") + "\n" +
                              "season 1 week 3 added from " + game.file("e.tms") + "\n" +
                              "season 2 week 0 added from " + game.file("d.tms") + "\n" +
                              "5 weeks added, 1 file already in the league\n");
    // The same league as the weeks added one by one.
    const std::string by_hand = leagues_.file("by_hand.sta");
    ASSERT_EQ(run_grelt_stats({"add", by_hand, weeks_[0], weeks_[1], weeks_[2], weeks_[3],
                               weeks_[4]})
                  .code,
              0);
    // Equal down to the byte, so the result must not depend on the command used or on the files'
    // names. EXPECT_TRUE keeps a failure from printing both binary files.
    EXPECT_TRUE(file_bytes(league_) == file_bytes(by_hand));

    synced = run_grelt_stats({"sync", league_, game.path().string()});
    EXPECT_EQ(synced.code, 0);
    EXPECT_EQ(synced.out, "nothing new\n");

    // Two more folders' worth: the older files of one are passed over.
    temp_folder later;
    // Again against the order of play: a.tms is week 6 and b.tms is week 5, so a.tms has to be the
    // last one added.
    fs::copy_file(weeks_[6], later.file("a.tms"));
    fs::copy_file(weeks_[5], later.file("b.tms"));
    synced = run_grelt_stats({"sync", league_, game.path().string(), later.path().string()});
    EXPECT_EQ(synced.code, 0) << synced.err;
    // The six known files are the five weeks and the copy in the first folder; their being older
    // than the league is no error.
    EXPECT_TRUE(synced.out.ends_with("from " + later.file("a.tms") +
                                     "\n2 weeks added, 6 files already in the league\n"))
        << synced.out;

    // A file of another league is skipped, the week beside it added.
    fs::copy_file(weeks_[7], later.file("c.tms"));
    fs::copy_file(foreign_, later.file("z.tms"));
    synced = run_grelt_stats({"sync", league_, later.path().string()});
    // Status 3 means that the sync went through but skipped a file, unlike 1, with which add
    // refuses.
    EXPECT_EQ(synced.code, 3);
    EXPECT_EQ(synced.err, "grelt-stats: skipped " + later.file("z.tms") +
                              ": none of its teams is in the league\n");
    // a.tms and b.tms are known by now, c.tms is the new week and z.tms the skipped one.
    EXPECT_TRUE(synced.out.ends_with("1 week added, 2 files already in the league, 1 file skipped\n"))
        << synced.out;
}

TEST_F(WeeklyRound, SyncSkipsWhatIsNoWeekAndSaysSoByItsExitStatus) {
    ASSERT_EQ(run_grelt_stats({"add", league_, weeks_[0]}).code, 0);
    temp_folder game;
    for (std::size_t i = 1; i < 4; ++i)
        fs::copy_file(weeks_[i], game.file("week_" + std::to_string(i) + ".tms"));
    // Left behind by a copy that failed, and one whose size came before its
    // bytes: a later week, which must not pass the weeks before it.
    std::string bytes = file_bytes(weeks_[4]);
    // Too short to be a team file, so it is skipped for its size.
    std::ofstream(game.file("broken.tms"), std::ios::binary) << bytes.substr(0, 1000);
    // The file is twelve teams of 6,268 bytes, so half of its 75,216 bytes is exactly six teams.
    // Team 7 is the first without a name, as the message says.
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2), bytes.end(), '\0');
    std::ofstream(game.file("half.tms"), std::ios::binary) << bytes;

    // Kept in one string because the second sync has to name both files again, in the same words.
    const std::string skipped = "grelt-stats: skipped " + game.file("broken.tms") +
                                ": not a whole team file\n" + "grelt-stats: skipped " +
                                game.file("half.tms") + ": damaged (team 7 has no name)\n";
    cli_result synced = run_grelt_stats({"sync", league_, game.path().string()});
    EXPECT_EQ(synced.code, 3);
    EXPECT_EQ(synced.err, skipped);
    // Weeks 1 to 3 go in although two files beside them are bad. Had half.tms been taken as week
    // 4, they would have been older than the league.
    EXPECT_EQ(synced.out, "season 1 week 1 added from " + game.file("week_1.tms") + "\n" +
                              "season 1 week 2 added from " + game.file("week_2.tms") + "\n" +
                              "season 1 week 3 added from " + game.file("week_3.tms") + "\n" +
                              "3 weeks added, 0 files already in the league, 2 files skipped\n");
    synced = run_grelt_stats({"sync", league_, game.path().string()});
    // The status stays 3 when nothing is added, as long as a file was skipped.
    EXPECT_EQ(synced.code, 3);
    EXPECT_EQ(synced.err, skipped);
    EXPECT_EQ(synced.out, "nothing new\n");

    // Not even --force adds the damaged file: it is no week.
    const std::string before = file_bytes(league_);
    const cli_result forced = run_grelt_stats({"add", "--force", league_, game.file("half.tms")});
    // --force lifts the checks on the order and on the league, not the one on the file itself.
    EXPECT_EQ(forced.code, 1);
    EXPECT_EQ(forced.err,
              "grelt-stats: " + game.file("half.tms") + ": is damaged (team 7 has no name)\n");
    EXPECT_TRUE(file_bytes(league_) == before);

    // Once whole, it is the next week.
    // Removed first: the Windows runtime's copy refuses to overwrite.
    fs::remove(game.file("half.tms"));
    // The same name now holds the whole week, so an earlier skip must not be held against it.
    fs::copy_file(weeks_[4], game.file("half.tms"));
    synced = run_grelt_stats({"sync", league_, game.path().string()});
    // Still 3, because broken.tms is in the folder as before.
    EXPECT_EQ(synced.code, 3);
    EXPECT_TRUE(synced.out.starts_with("season 2 week 0 added from " + game.file("half.tms")))
        << synced.out;
}

TEST_F(WeeklyRound, AWeekThatMayBeMissingIsAddedWithAWarning) {
    // Week 1 is left out. A gap is not proof of a mistake, so the file is added and the status
    // stays 0.
    cli_result added = run_grelt_stats({"add", league_, weeks_[0], weeks_[2]});
    EXPECT_EQ(added.code, 0);
    EXPECT_EQ(added.err, "grelt-stats: warning: a week may be missing before " + weeks_[2] + "\n");

    temp_folder game;
    fs::copy_file(weeks_[3], game.file("c.tms"));
    fs::copy_file(weeks_[5], game.file("e.tms"));
    const cli_result synced = run_grelt_stats({"sync", league_, game.path().string()});
    EXPECT_EQ(synced.code, 0);
    // One warning for two files: c.tms follows directly on weeks_[2], while weeks_[4] is missing
    // before e.tms.
    EXPECT_EQ(synced.err, "grelt-stats: warning: a week may be missing before " +
                              game.file("e.tms") + "\n");
    // weeks_[3] becomes week 2 and not 3, since the league numbers the weeks it was given:
    // weeks_[0] is week 0 and weeks_[2] is week 1.
    EXPECT_TRUE(synced.out.starts_with("season 1 week 2 added from " + game.file("c.tms") + "\n"))
        << synced.out;
    EXPECT_TRUE(synced.out.ends_with(" added from " + game.file("e.tms") +
                                     "\n2 weeks added, 0 files already in the league\n"))
        << synced.out;
}

} // namespace
