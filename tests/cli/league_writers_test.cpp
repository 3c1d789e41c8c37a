// Several programs at one league file, for real: grelt-stats processes that
// add weeks at the same time, wait for each other, and are killed halfway.

#include "cli_fixture.h"

#include "files/league_file.h"
#include "files/league_lock.h"
#include "model/grelt_player.h"
#include "model/grelt_statistics.h"
#include "simulator/league_simulator.h"
#include "team_file/team_file_writer.h"
#include "support/file_checks.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using clock_type = std::chrono::steady_clock;

// Starts grelt-stats with args; its standard error goes to err_file.
pid_t start_grelt_stats(const std::vector<std::string>& args, const std::string& err_file) {
    std::vector<std::string> all = {GRELT_STATS_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : all)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = -1;
    const int failed = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : -1;
}

// The exit code, or 128 + the signal that ended it.
int wait_for(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

grelt_statistics_ptr read_league(const std::string& path) {
    grelt_statistics_ptr league = new grelt_statistics;
    EXPECT_TRUE(succeeded(import_league(*league, path)));
    return league;
}

bool has_player(const grelt_statistics& league, const std::string& name) {
    return std::any_of(league.players.begin(), league.players.end(),
                       [&](const grelt_player_ptr& p) { return p->name == name; });
}

class LeagueWriters : public ::testing::Test {
protected:
    // A team file whose one player is named for it, and whose first team has
    // played as many games as its number.
    std::string week_file(int week) {
        team_file_builder builder;
        builder.add_player(0, "Week " + std::to_string(week), 30);
        builder.header(0).career_stats.wins = static_cast<std::int16_t>(week);
        const std::string path = files_.file("week_" + std::to_string(week) + ".tms");
        EXPECT_TRUE(builder.save(path));
        return path;
    }
    std::vector<std::string> league_folder_entries() const {
        std::vector<std::string> names = leagues_.entries();
        std::sort(names.begin(), names.end());
        return names;
    }

    temp_folder files_;
    temp_folder leagues_;
    std::string league_ = leagues_.file("c.sta");
    std::string err_ = files_.file("err.txt");
};

TEST_F(LeagueWriters, AddsAtTheSameTimeLoseNoWeek) {
    constexpr int writers = 4;
    constexpr int rounds = 10;
    std::vector<std::string> weeks;
    for (int week = 0; week <= writers; ++week)
        weeks.push_back(week_file(week));
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        fs::remove(league_);
        ASSERT_EQ(run_grelt_stats({"add", league_, weeks[0]}).code, 0);
        std::vector<pid_t> adds;
        for (int w = 1; w <= writers; ++w)
            // In whatever order they come: this is about losing no week.
            adds.push_back(
                start_grelt_stats({"add", "--force", league_, weeks[w]}, err_ + std::to_string(w)));
        for (int w = 1; w <= writers; ++w)
            EXPECT_EQ(wait_for(adds[w - 1]), 0) << file_bytes(err_ + std::to_string(w));
        grelt_statistics_ptr league = read_league(league_);
        EXPECT_EQ(league->league_week, writers);
        for (int w = 0; w <= writers; ++w)
            EXPECT_TRUE(has_player(*league, "Week " + std::to_string(w))) << w;
    }
    // The lock file goes with the last writer.
    EXPECT_EQ(league_folder_entries(), (std::vector<std::string>{"c.sta"}));
}

TEST_F(LeagueWriters, AWriterWaitsForTheLeagueThenGivesUp) {
    ASSERT_EQ(run_grelt_stats({"add", league_, week_file(0)}).code, 0);
    const std::string before = file_bytes(league_);

    // Held a moment: the add waits for it and goes on.
    league_lock held;
    ASSERT_TRUE(held.take(league_));
    std::thread letting_go([&] {
        std::this_thread::sleep_for(milliseconds(500));
        held.release();
    });
    const auto start = clock_type::now();
    EXPECT_EQ(wait_for(start_grelt_stats({"add", league_, week_file(1)}, err_)), 0)
        << file_bytes(err_);
    EXPECT_GE(clock_type::now() - start, milliseconds(400));
    letting_go.join();
    EXPECT_EQ(read_league(league_)->league_week, 1);

    // Held on: the add gives up, saying why, and the league stays as it was.
    const std::string after_one = file_bytes(league_);
    ASSERT_TRUE(held.take(league_));
    EXPECT_EQ(wait_for(start_grelt_stats({"add", league_, week_file(2)}, err_)), 1);
    EXPECT_EQ(file_bytes(err_), "grelt-stats: " + league_ + ": is in use by another program\n");
    EXPECT_TRUE(file_bytes(league_) == after_one);
    EXPECT_TRUE(after_one != before);
}

TEST_F(LeagueWriters, AReadOnlyLeagueIsNotReplaced) {
    ASSERT_EQ(run_grelt_stats({"add", league_, week_file(0)}).code, 0);
    ASSERT_EQ(::chmod(league_.c_str(), 0444), 0);
    const std::string before = file_bytes(league_);
    EXPECT_EQ(wait_for(start_grelt_stats({"add", league_, week_file(1)}, err_)), 1);
    EXPECT_EQ(file_bytes(err_), "grelt-stats: " + league_ + ": is read-only\n");
    EXPECT_TRUE(file_bytes(league_) == before);
    EXPECT_EQ(fs::status(league_).permissions(), fs::perms(0444));
}

// A league of about a megabyte, so a save takes long enough to be killed in.
TEST_F(LeagueWriters, SavesKilledHalfwayLeaveNoTemporaryFiles) {
    const std::vector<team_blocks> weeks = simulate_weeks(5, 50);
    std::vector<std::string> args = {"add", league_};
    for (std::size_t w = 0; w + 1 < weeks.size(); ++w) {
        args.push_back(files_.file("w" + std::to_string(w) + ".tms"));
        ASSERT_TRUE(save_team_file(args.back(), weeks[w]));
    }
    ASSERT_EQ(run_grelt_stats(args).code, 0);
    const std::string last_week = files_.file("last.tms");
    ASSERT_TRUE(save_team_file(last_week, weeks.back()));
    const std::string before = file_bytes(league_);

    // How long one add takes here; the kills fall anywhere within it.
    auto start = clock_type::now();
    ASSERT_EQ(wait_for(start_grelt_stats({"add", league_, last_week}, err_)), 0);
    const auto one_add =
        std::chrono::duration_cast<std::chrono::microseconds>(clock_type::now() - start);
    std::ofstream(league_, std::ios::binary | std::ios::trunc) << before;

    // Kills aim at the first three quarters of an add and go on until enough
    // have landed, so a busy machine that slows or speeds the adds cannot
    // leave the test with too few.
    std::mt19937 random(7);
    std::uniform_int_distribution<long> moment(0, one_add.count() * 3 / 4);
    int killed = 0;
    for (int round = 0; round < 100 && killed < 15; ++round) {
        // Forced: a save that was not killed in time has added the week already.
        const pid_t add = start_grelt_stats({"add", "--force", league_, last_week}, err_);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        ::kill(add, SIGKILL);
        killed += wait_for(add) == 128 + SIGKILL;
        // Whatever the moment, the league is whole: the old one or the new.
        grelt_statistics_ptr league = read_league(league_);
        if (league->league_week != 49)
            std::ofstream(league_, std::ios::binary | std::ios::trunc) << before;
    }
    EXPECT_GE(killed, 15);

    EXPECT_EQ(wait_for(start_grelt_stats({"add", "--force", league_, last_week}, err_)), 0)
        << file_bytes(err_);
    EXPECT_EQ(league_folder_entries(), (std::vector<std::string>{"c.sta"}));
}

} // namespace
