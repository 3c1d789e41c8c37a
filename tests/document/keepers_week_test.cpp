// The keeper's week through the league document alone, as the window and
// the command line drive it: team files planned, checked and added, a
// refusal and a cancel that change nothing, a folder's new weeks, a watch
// round that publishes the site again, a player removed and brought back;
// every listener told once of each change.

#include "document/folder_weeks.h"
#include "document/league_document.h"
#include "document/league_watch.h"
#include "files/league_file.h"
#include "files/team_file_reader.h"
#include "model/grelt_player.h"
#include "model/grelt_team.h"
#include "model/grelt_statistics.h"
#include "support/scripted_questions.h"
#include "support/simulated_team_files.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using change = league_document::change;
using check = league_document::week_check;

class KeepersWeek : public ::testing::Test {
protected:
    void SetUp() override {
        weeks_ = write_simulated_weeks(files_, 5, 6, 3, "week_");
        // Every listener hears of each change once.
        for (std::vector<change>* heard : {&heard_, &heard_too_})
            document_.listen([heard](change what) { heard->push_back(what); });
    }

    int week() const { return document_.league() ? document_.league()->league_week : -99; }
    std::vector<std::uint8_t> league_bytes() const {
        std::vector<std::uint8_t> bytes;
        if (document_.league() != nullptr) {
            EXPECT_TRUE(serialize_league(*document_.league(), bytes));
        }
        return bytes;
    }
    // What the listeners heard since the last look, the same for both.
    std::vector<change> heard() {
        EXPECT_EQ(heard_, heard_too_);
        std::vector<change> said;
        said.swap(heard_);
        heard_too_.clear();
        return said;
    }
    // The league at week 26 of weeks, and the weeks after it in game, named so.
    void start_at_week_26(const std::vector<team_blocks>& weeks, const temp_folder& game,
                          const std::vector<std::string>& names) {
        const std::string first = files_.file("week_26.tms");
        ASSERT_TRUE(save_team_file(first, weeks[26]));
        ASSERT_TRUE(document_.add(document_.plan_add({first}), check::next_only));
        for (std::size_t i = 0; i < names.size(); ++i)
            ASSERT_TRUE(save_team_file(game.file(names[i]), weeks[27 + i]));
    }
    std::vector<std::string> files_added(const document_outcome& outcome) const {
        std::vector<std::string> files;
        for (const added_week& added : outcome.added)
            files.push_back(added.file);
        return files;
    }

    temp_folder files_;
    std::vector<std::string> weeks_;
    scripted_questions questions_;
    league_document document_{questions_};
    std::vector<change> heard_;
    std::vector<change> heard_too_;
};

TEST_F(KeepersWeek, PlannedWeeksAreAddedOnlyWhenNextUnlessAddedAnyway) {
    add_plan plan = document_.plan_add({weeks_[0], weeks_[1]});
    ASSERT_TRUE(plan.readable());
    EXPECT_TRUE(plan.not_next.empty());
    EXPECT_EQ(heard(), std::vector<change>{}); // a plan changes nothing
    const document_outcome added = document_.add(plan, check::next_only);
    ASSERT_TRUE(added);
    ASSERT_EQ(added.added.size(), 2u);
    EXPECT_EQ(added.added[1].file, weeks_[1]);
    EXPECT_EQ(added.added[1].season, 1);
    EXPECT_EQ(added.added[1].season_week, 1);
    EXPECT_EQ(heard(), std::vector<change>{change::weeks_added});
    const std::vector<std::uint8_t> before = league_bytes();

    // The same week again is refused with the reason, and changes nothing.
    plan = document_.plan_add({weeks_[1]});
    ASSERT_EQ(plan.not_next.size(), 1u);
    EXPECT_EQ(outcome_text(plan.not_next[0], "week_1.tms"),
              "no game was played between the league's last week and week_1.tms: is it the "
              "same week again?");
    const document_outcome refused = document_.add(plan, check::next_only);
    EXPECT_TRUE(refused.refused());
    EXPECT_EQ(refused.file, weeks_[1]);
    EXPECT_EQ(league_bytes(), before);
    EXPECT_TRUE(heard().empty());

    // A plan is checked again at the add: the league may have moved on.
    const add_plan next = document_.plan_add({weeks_[2]});
    ASSERT_TRUE(next.not_next.empty());
    ASSERT_TRUE(document_.add(document_.plan_add({weeks_[2]}), check::next_only));
    EXPECT_TRUE(document_.add(next, check::next_only).refused());
    EXPECT_EQ(week(), 2);
    heard();

    // Added anyway: the plain merge, the same week twice.
    ASSERT_TRUE(document_.add(plan, check::any));
    EXPECT_EQ(week(), 3);
    EXPECT_EQ(heard(), std::vector<change>{change::weeks_added});
    ASSERT_TRUE(document_.undo());
    EXPECT_EQ(week(), 2);
    EXPECT_EQ(heard(), std::vector<change>{change::stepped});
}

TEST_F(KeepersWeek, EachRefusalSaysWhy) {
    ASSERT_TRUE(document_.add(document_.plan_add({weeks_[0], weeks_[1], weeks_[2]}), check::any));
    const team_blocks week1 = simulate_weeks(5, 2, 3)[1];
    team_file_builder stranger; // "Team 1" .. "Team 12": another league's
    stranger.header(0).career_stats.wins = 40;
    const std::string foreign = files_.file("stranger.tms");
    ASSERT_TRUE(stranger.save(foreign));
    const std::string broken = files_.file("broken.tms");
    std::ofstream(broken, std::ios::binary) << std::string(7000, '\0');

    const grelt_team& team = *document_.league()->teams.front();
    const int in_league = career_games(team.career_stats);
    const int in_week = career_games(week1[0].header.career_stats);
    const struct {
        std::string file;
        std::string said;
    } cases[] = {
        {weeks_[1], "week_1.tms is older than the league's last week (" + team.name +
                        " has played " + std::to_string(in_week) + " games in it, " +
                        std::to_string(in_league) + " in the league)"},
        {weeks_[2], "no game was played between the league's last week and week_2.tms: is it "
                    "the same week again?"},
        {foreign, "none of stranger.tms's teams is in the league"},
    };
    for (const auto& c : cases) {
        const add_plan plan = document_.plan_add({c.file});
        ASSERT_EQ(plan.not_next.size(), 1u) << c.file;
        EXPECT_EQ(outcome_text(plan.not_next[0], fs::path(c.file).filename().string()), c.said);
    }
    // A file that cannot be read stops the plan; nothing else is read.
    const add_plan unread = document_.plan_add({weeks_[3], broken, weeks_[4]});
    EXPECT_FALSE(unread.readable());
    EXPECT_TRUE(unread.weeks.empty());
    EXPECT_EQ(outcome_text(unread.read, "broken.tms"), "broken.tms: has 7,000 of its 75,216 bytes");
    EXPECT_EQ(document_.add(unread, check::any).file, broken);
    EXPECT_EQ(week(), 2);
}

TEST_F(KeepersWeek, ACancelledAddChangesNothingAndTellsNoOne) {
    ASSERT_TRUE(document_.add(document_.plan_add({weeks_[0]}), check::next_only));
    ASSERT_TRUE(document_.save_as(files_.file("league.sta")));
    heard();
    const std::vector<std::uint8_t> before = league_bytes();
    const auto cancel = [](std::size_t done, std::size_t, const std::string&) { return done < 1; };
    EXPECT_TRUE(document_.add(document_.plan_add({weeks_[1], weeks_[2]}), check::next_only, cancel)
                    .declined());
    EXPECT_EQ(league_bytes(), before);
    EXPECT_FALSE(document_.changed());
    EXPECT_TRUE(heard().empty());
}

TEST_F(KeepersWeek, TheNewWeeksOfAFolderAreAddedInTheOrderPlayedAsOneStep) {
    temp_folder game;
    // Named against their order: the games played give it.
    for (std::size_t i = 0; i < 4; ++i)
        fs::copy_file(weeks_[i], game.file(std::string(1, char('z' - i)) + ".tms"));
    const std::vector<std::string> folders{game.path().string()};

    folder_weeks found = add_new_weeks(document_, folders);
    ASSERT_TRUE(found.outcome);
    EXPECT_EQ(files_added(found.outcome),
              (std::vector<std::string>{game.file("z.tms"), game.file("y.tms"), game.file("x.tms"),
                                        game.file("w.tms")}));
    EXPECT_EQ(found.outcome.added.back().season, 2); // seasons of three weeks
    EXPECT_EQ(found.outcome.added.back().season_week, 0);
    EXPECT_EQ(heard(), std::vector<change>{change::weeks_added});
    ASSERT_TRUE(document_.undo());
    EXPECT_EQ(document_.league(), nullptr); // one step, back to no league
    ASSERT_TRUE(document_.redo());
    heard();

    // Nothing new: no change, no word to the listeners.
    fs::copy_file(weeks_[1], game.file("copy.tms"));
    found = add_new_weeks(document_, folders);
    EXPECT_TRUE(found.nothing_new());
    EXPECT_EQ(found.already_in_league, 5u);
    EXPECT_TRUE(heard().empty());

    // A file none of whose teams the league knows is skipped and named; the
    // new week beside it is added all the same.
    fs::copy_file(weeks_[4], game.file("next.tms"));
    team_file_builder stranger;
    stranger.header(0).career_stats.wins = 99;
    ASSERT_TRUE(stranger.save(game.file("stranger.tms")));
    found = add_new_weeks(document_, folders);
    ASSERT_TRUE(found.outcome);
    EXPECT_EQ(found.outcome.added.size(), 1u);
    EXPECT_EQ(note_lines(found, [](const std::string& path) {
                  return fs::path(path).filename().string();
              }),
              std::vector<std::string>{"skipped stranger.tms: none of its teams is in the league"});
    EXPECT_EQ(heard(), std::vector<change>{change::weeks_added});

    // A folder with nothing new starts no league.
    temp_folder empty;
    league_document fresh{questions_};
    EXPECT_TRUE(add_new_weeks(fresh, {empty.path().string()}).nothing_new());
    EXPECT_EQ(fresh.league(), nullptr);
}

TEST_F(KeepersWeek, AnotherLeaguesFileIsToldByItsPlayersWhateverItsGames) {
    ASSERT_TRUE(document_.add(document_.plan_add({weeks_[0], weeks_[1], weeks_[2]}), check::any));
    // Another simulated league: the same twelve team names, other players.
    const std::vector<team_blocks> other = simulate_weeks(77, 6, 3);
    const std::string later = files_.file("later.tms");
    const std::string earlier = files_.file("earlier.tms");
    ASSERT_TRUE(save_team_file(later, other[5]));
    ASSERT_TRUE(save_team_file(earlier, other[0]));
    const std::vector<std::uint8_t> before = league_bytes();
    heard();
    for (const std::string& file : {later, earlier}) {
        const add_plan plan = document_.plan_add({file});
        ASSERT_EQ(plan.not_next.size(), 1u) << file;
        const std::string said =
            outcome_text(plan.not_next[0], fs::path(file).filename().string());
        EXPECT_TRUE(said.starts_with(fs::path(file).filename().string() +
                                     " looks like another league's file: none of "))
            << said;
        EXPECT_TRUE(said.ends_with(" players is in the league")) << said;
        EXPECT_TRUE(document_.add(plan, check::next_only).refused());
        EXPECT_EQ(league_bytes(), before);
    }
    EXPECT_TRUE(heard().empty());

    // The league's own next weeks pass, with their deaths and new players.
    EXPECT_TRUE(document_.plan_add({weeks_[3], weeks_[4], weeks_[5]}).not_next.empty());

    // In a folder that holds a week of each, the stranger is skipped and
    // named once, and never orders the league's own week: it is added.
    temp_folder game;
    fs::copy_file(weeks_[3], game.file("week_3.tms"));
    fs::copy_file(later, game.file("later.tms"));
    week_games_memory memory;
    folder_weeks found = add_new_weeks(document_, {game.path().string()}, {}, &memory);
    ASSERT_TRUE(found.outcome);
    ASSERT_EQ(found.skipped.size(), 1u);
    EXPECT_EQ(found.skipped[0].path, game.file("later.tms"));
    EXPECT_TRUE(found.skipped[0].why.reason.starts_with("looks like another league's file: "))
        << found.skipped[0].why.reason;
    EXPECT_EQ(week(), 3);
    found = add_new_weeks(document_, {game.path().string()}, {}, &memory);
    EXPECT_TRUE(found.nothing_new());
    EXPECT_TRUE(found.skipped.empty());
    document_.undo();

    // Added anyway, it is merged as any week is.
    ASSERT_TRUE(document_.add(document_.plan_add({later}), check::any));
    EXPECT_EQ(week(), 3);
}

// Rounds of the watch until one looked for new weeks, or ten seconds.
league_watch::round next_round(league_watch& watch) {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        league_watch::round round = watch.check(league_watch::clock::now());
        if (round.looked || std::chrono::steady_clock::now() > give_up)
            return round;
        watch.wait(std::chrono::milliseconds(100));
    }
}

TEST_F(KeepersWeek, AWatchRoundAddsWhatTheGameWroteAndPublishesTheSiteAgain) {
    temp_folder game;
    temp_folder keeper;
    fs::copy_file(weeks_[0], game.file("week_0.tms"));
    ASSERT_TRUE(add_new_weeks(document_, {game.path().string()}).outcome);
    const std::string site = keeper.file("site");
    const published_site first = document_.publish(site, {});
    ASSERT_TRUE(first.result) << first.result.reason;
    EXPECT_EQ(document_.published_folder(), site);
    const std::vector<std::uint8_t> index_before = file_contents(site + "/index.html");
    heard();

    league_watch watch(document_, game.path().string());
    fs::copy_file(weeks_[1], game.file("week_1.tms"));
    league_watch::round round = next_round(watch);
    ASSERT_TRUE(round.looked);
    ASSERT_TRUE(round.weeks.outcome);
    EXPECT_EQ(files_added(round.weeks.outcome), std::vector<std::string>{game.file("week_1.tms")});
    EXPECT_TRUE(round.already_in_league.empty());
    ASSERT_TRUE(round.published);
    EXPECT_TRUE(round.published->result) << round.published->result.reason;
    EXPECT_EQ(round.published->what, "report of season 1 week 1");
    EXPECT_NE(file_contents(site + "/index.html"), index_before);
    EXPECT_EQ(heard(), std::vector<change>{change::weeks_added});
    EXPECT_TRUE(document_.changed()); // the window's watch leaves the saving to the keeper

    // A copy of a week the league holds: named, not added, not published.
    fs::copy_file(weeks_[1], game.file("again.tms"));
    round = next_round(watch);
    ASSERT_TRUE(round.looked);
    EXPECT_TRUE(round.weeks.nothing_new());
    EXPECT_EQ(round.already_in_league, std::vector<std::string>{game.file("again.tms")});
    EXPECT_FALSE(round.published);
    EXPECT_TRUE(heard().empty());
}

TEST_F(KeepersWeek, AWatchWithALeagueFileSavesEachRoundAndReadsAnotherProgramsSave) {
    temp_folder game;
    temp_folder keeper;
    const std::string league_file = keeper.file("league.sta");
    fs::copy_file(weeks_[0], game.file("week_0.tms"));
    league_document watched{questions_};
    watched.keep_no_steps_back();
    league_watch watch(watched, game.path().string(), league_file);

    // What was written before the watch: taken at its start, and saved.
    league_watch::round round = watch.catch_up();
    ASSERT_TRUE(round.weeks.outcome) << round.weeks.outcome.result.reason;
    EXPECT_FALSE(round.published); // no site to publish
    grelt_statistics_ptr saved = new grelt_statistics;
    ASSERT_TRUE(import_league(*saved, league_file));
    EXPECT_EQ(saved->league_week, 0);

    // Another program adds a week to the league file meanwhile: the watch
    // reads it again rather than save over it.
    ASSERT_TRUE(add_team_file(*saved, weeks_[1]));
    ASSERT_TRUE(export_league(*saved, league_file));
    fs::copy_file(weeks_[2], game.file("week_2.tms"));
    round = next_round(watch);
    ASSERT_TRUE(round.weeks.outcome) << round.weeks.outcome.result.reason;
    EXPECT_EQ(files_added(round.weeks.outcome), std::vector<std::string>{game.file("week_2.tms")});
    ASSERT_TRUE(import_league(*saved, league_file));
    EXPECT_EQ(saved->league_week, 2);
    EXPECT_FALSE(watched.changed());
}

// A file's name alone, as the window names files.
std::string name_of(const std::string& path) {
    return fs::path(path).filename().string();
}

TEST_F(KeepersWeek, ABadFileIsSkippedOnceAndNeverHoldsBackTheWeeksAfterIt) {
    temp_folder game;
    for (std::size_t i = 0; i < 3; ++i)
        fs::copy_file(weeks_[i], game.file("week_" + std::to_string(i) + ".tms"));
    // Cut short, and of full size with its second half still zeros: the
    // latter a copy of a later week, which must not pass the weeks before it.
    std::vector<std::uint8_t> bytes = file_contents(weeks_[3]);
    write_contents(game.file("broken.tms"), {bytes.begin(), bytes.begin() + 1000});
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2), bytes.end(), 0);
    write_contents(game.file("half.tms"), bytes);

    league_watch watch(document_, game.path().string());
    league_watch::round round = watch.catch_up();
    ASSERT_TRUE(round.weeks.outcome);
    EXPECT_EQ(files_added(round.weeks.outcome),
              (std::vector<std::string>{game.file("week_0.tms"), game.file("week_1.tms"),
                                        game.file("week_2.tms")}));
    EXPECT_EQ(note_lines(round.weeks, name_of),
              (std::vector<std::string>{"skipped broken.tms: not a whole team file",
                                        "skipped half.tms: damaged (team 7 has no name)"}));

    // Named once: the next round adds the week the half file copied, and
    // says nothing more of the bad ones while they stay as they are.
    fs::copy_file(weeks_[3], game.file("week_3.tms"));
    round = next_round(watch);
    ASSERT_TRUE(round.weeks.outcome);
    EXPECT_EQ(files_added(round.weeks.outcome), std::vector<std::string>{game.file("week_3.tms")});
    EXPECT_TRUE(round.weeks.skipped.empty());
    EXPECT_TRUE(note_lines(round.weeks, name_of).empty());

    // A plain add of the damaged file is refused, added anyway too.
    const std::vector<std::uint8_t> before = league_bytes();
    const add_plan plan = document_.plan_add({game.file("half.tms")});
    EXPECT_EQ(outcome_text(document_.add(plan, check::any), "half.tms"),
              "half.tms: is damaged (team 7 has no name)");
    EXPECT_EQ(league_bytes(), before);
}

TEST_F(KeepersWeek, AWeekThatMayBeMissingIsAddedWithAWarning) {
    ASSERT_TRUE(document_.add(document_.plan_add({weeks_[0], weeks_[2], weeks_[3]}), check::next_only));
    const document_outcome added = document_.add(document_.plan_add({weeks_[5]}), check::next_only);
    ASSERT_TRUE(added);
    EXPECT_EQ(warning_lines(added, name_of),
              std::vector<std::string>{"a week may be missing before week_5.tms"});

    // Each week of a batch against the one before it, and a folder's alike.
    league_document fresh{questions_};
    temp_folder game;
    for (std::size_t i : {0, 2, 3, 5})
        fs::copy_file(weeks_[i], game.file(name_of(weeks_[i])));
    const folder_weeks found = add_new_weeks(fresh, {game.path().string()});
    ASSERT_TRUE(found.outcome);
    ASSERT_EQ(found.outcome.added.size(), 4u);
    EXPECT_EQ(note_lines(found, name_of),
              (std::vector<std::string>{"a week may be missing before week_2.tms",
                                        "a week may be missing before week_5.tms"}));
}

// Simulated weeks in which, from week 28 on, the first team has played only
// the games since, under the name given (its own when empty).
std::vector<team_blocks> weeks_started_again(int weeks, const std::string& name) {
    std::vector<team_blocks> blocks = simulate_weeks(5, weeks, 6);
    for (int week = 28; week < weeks; ++week) {
        team_header& header = blocks[static_cast<std::size_t>(week)][0].header;
        if (!name.empty())
            header.name = name;
        header.career_stats.wins = static_cast<std::int16_t>(week - 27);
        header.career_stats.losses = header.career_stats.ties = 0;
    }
    return blocks;
}

TEST_F(KeepersWeek, AFolderKeepsTheOrderOfItsWeeksWhenATeamIsReplaced) {
    // From week 28 on a new team, with a single game, plays in place of the
    // first team, which had played 28: all games together fall that week.
    const std::vector<team_blocks> weeks = weeks_started_again(30, "Fresh Team");
    temp_folder game;
    start_at_week_26(weeks, game, {"b.tms", "c.tms", "d.tms"});

    const folder_weeks found = add_new_weeks(document_, {game.path().string()});
    ASSERT_TRUE(found.outcome);
    EXPECT_EQ(files_added(found.outcome),
              (std::vector<std::string>{game.file("b.tms"), game.file("c.tms"), game.file("d.tms")}));
    EXPECT_EQ(found.already_in_league, 0u);
}

TEST_F(KeepersWeek, ATeamStartedAgainUnderItsNameIsNamedUntilItsFirstWeekIsAddedByItself) {
    // From week 28 on the first team starts again from no games, under its
    // name, while the others play on: its weeks look older than the league.
    const std::vector<team_blocks> weeks = weeks_started_again(31, "");
    temp_folder game;
    start_at_week_26(weeks, game, {"b.tms", "c.tms", "d.tms"});
    const auto name_of = [](const std::string& path) { return fs::path(path).filename().string(); };
    const std::string team = weeks[28][0].header.name; // ASCII

    // Named, never passed over as weeks the league holds.
    league_watch watch(document_, game.path().string(), "");
    league_watch::round round = watch.catch_up();
    ASSERT_TRUE(round.weeks.outcome);
    EXPECT_EQ(files_added(round.weeks.outcome), (std::vector<std::string>{game.file("b.tms")}));
    const std::vector<std::string> notes = note_lines(round.weeks, name_of);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].substr(0, notes[0].find(',')),
              "skipped c.tms: " + team + " has played 1 games in it");
    EXPECT_NE(notes[0].find("though other teams played on"), std::string::npos) << notes[0];
    // A new one written meanwhile is named too; those named before are not.
    ASSERT_TRUE(save_team_file(game.file("e.tms"), weeks[30]));
    round = next_round(watch);
    ASSERT_TRUE(round.looked);
    EXPECT_TRUE(round.weeks.nothing_new());
    EXPECT_EQ(note_lines(round.weeks, name_of).size(), 1u);
    EXPECT_TRUE(round.already_in_league.empty());

    // The keeper adds its first week by itself, anyway; the rest then follow.
    const std::vector<document_outcome> refused = document_.plan_add({game.file("c.tms")}).not_next;
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_NE(outcome_text(refused[0], "c.tms").find("has " + team + " started again under its name?"),
              std::string::npos)
        << outcome_text(refused[0], "c.tms");
    ASSERT_TRUE(document_.add(document_.plan_add({game.file("c.tms")}), check::any));
    round = watch.catch_up();
    ASSERT_TRUE(round.weeks.outcome);
    EXPECT_EQ(files_added(round.weeks.outcome),
              (std::vector<std::string>{game.file("d.tms"), game.file("e.tms")}));
    EXPECT_TRUE(round.weeks.skipped.empty());

    // A league made from the folder: the weeks before come in, those after
    // the team started again are named, behind the week before them.
    temp_folder all;
    for (int week = 25; week < 31; ++week)
        ASSERT_TRUE(save_team_file(all.file("w" + std::to_string(week) + ".tms"),
                                   weeks[static_cast<std::size_t>(week)]));
    league_document fresh{questions_};
    const folder_weeks made = add_new_weeks(fresh, {all.path().string()});
    ASSERT_TRUE(made.outcome);
    EXPECT_EQ(files_added(made.outcome),
              (std::vector<std::string>{all.file("w25.tms"), all.file("w26.tms"), all.file("w27.tms")}));
    EXPECT_EQ(made.skipped.size(), 3u);
    EXPECT_EQ(made.already_in_league, 0u);
}

TEST_F(KeepersWeek, ADeadPlayerRemovedIsOneStepToUndoAndAnUnsavedChange) {
    ASSERT_TRUE(document_.add(document_.plan_add(weeks_), check::next_only));
    const std::string league_file = files_.file("league.sta");
    ASSERT_TRUE(document_.save_as(league_file));
    // After an import too: the league read is the saved state.
    ASSERT_TRUE(document_.import(league_file));
    heard();
    const auto& players = document_.league()->players;
    const auto dead = std::find_if(players.begin(), players.end(),
                                   [](const grelt_player_ptr& p) { return p->dead; });
    const auto living = std::find_if(players.begin(), players.end(),
                                     [](const grelt_player_ptr& p) { return !p->dead; });
    ASSERT_NE(dead, players.end());
    ASSERT_NE(living, players.end());
    const grelt_player_ptr gone = *dead;
    const std::size_t count = players.size();

    EXPECT_FALSE(document_.remove_player(*living));
    EXPECT_EQ(players.size(), count);
    EXPECT_FALSE(document_.changed());
    EXPECT_TRUE(heard().empty());

    ASSERT_TRUE(document_.remove_player(gone));
    EXPECT_EQ(document_.league()->players.size(), count - 1);
    EXPECT_TRUE(document_.changed());
    EXPECT_EQ(heard(), std::vector<change>{change::player_removed});
    // Not in the league any more: no change.
    EXPECT_TRUE(document_.remove_player(gone).declined());
    EXPECT_TRUE(heard().empty());

    ASSERT_TRUE(document_.undo());
    EXPECT_EQ(document_.league()->players.size(), count);
    EXPECT_FALSE(document_.changed());
    EXPECT_EQ(heard(), std::vector<change>{change::stepped});
    ASSERT_TRUE(document_.redo());
    EXPECT_EQ(document_.league()->players.size(), count - 1);

    ASSERT_TRUE(document_.save());
    EXPECT_EQ(heard(), (std::vector<change>{change::stepped, change::saved}));
    EXPECT_FALSE(document_.changed());
}

} // namespace
