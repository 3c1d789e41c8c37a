// grelt-stats watch for real: a process that watches a folder while team
// files are written into it, then is asked to stop.
#include "cli_fixture.h"

#include "files/league_file.h"
#include "model/grelt_statistics.h"
#include "simulator/league_simulator.h"
#include "team_file/team_file_writer.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

// POSIX leaves this declaration to the program; it is passed on so that the child gets the same
// environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Starts the program without waiting for it and returns its process id, or -1 if it could not be
// started. The caller has to end it with stop(), which also reaps it.
pid_t start_watch(std::vector<std::string> args, const std::string& out_file) {
    args.insert(args.begin(), {GRELT_STATS_BINARY, "watch"});
    std::vector<char*> argv;
    // Taken after the insert, which may move the strings, and by reference: argv points into args
    // itself, which has to stay unchanged until posix_spawn has returned.
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries out these actions in the order they were added: descriptor 1 is opened on
    // the file first, then copied to 2. Both share one file offset, so messages and errors follow
    // one another and do not overwrite each other.
    posix_spawn_file_actions_addopen(&actions, 1, out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    // posix_spawn returns the error number instead of setting errno, and takes argv[0] as a path
    // without searching PATH.
    const int failed = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? pid : -1;
}

// Sends the signal and blocks until the process has ended. A process that handles the signal gives
// its own exit status; one killed by it gives 128 plus the signal's number, as shells do, so 143
// for SIGTERM.
int stop(pid_t pid, int signal) {
    ::kill(pid, signal);
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The output's lines without the time before each.
std::vector<std::string> events(const std::string& out_file) {
    std::istringstream lines(file_bytes(out_file));
    std::vector<std::string> result;
    // The time before each event is taken to be 20 characters wide; a line no longer than that is
    // kept as it is. The file is read anew at each call, so it can be polled while the watch still
    // writes.
    for (std::string line; std::getline(lines, line);)
        result.push_back(line.size() > 20 ? line.substr(20) : line);
    return result;
}

// Tries the condition every 20 ms and gives up after 20 seconds. The steady clock keeps that limit
// right even if the system time is changed meanwhile.
bool wait_until(const std::function<bool()>& done) {
    for (auto give_up = std::chrono::steady_clock::now() + 20s;
         std::chrono::steady_clock::now() < give_up; std::this_thread::sleep_for(20ms))
        if (done())
            return true;
    return false;
}

// Gives -1 for a league that cannot be read, such as one not made yet, so waiting for week 0 does
// not end too early.
int league_week_of(const std::string& path) {
    grelt_statistics_ptr league = new grelt_statistics();
    return import_league(*league, path) ? league->league_week : -1;
}

TEST(WatchCommand, AddsEachTeamFileTheGameWritesOnceItIsWholeUntilStopped) {
    temp_folder game;
    // The league, the site and the output lie outside the watched folder, so the watch does not
    // meet its own files there.
    temp_folder keeper;
    const std::vector<team_blocks> weeks = simulate_weeks(5, 3);
    const std::string league = keeper.file("league.sta");
    const std::string site = keeper.file("site");
    const std::string out = keeper.file("out.txt");
    // Written before the watch: taken at its start.
    ASSERT_TRUE(save_team_file(game.file("week_0.tms"), weeks[0]));

    const pid_t watch = start_watch({game.path().string(), "--league", league, "--report", site}, out);
    ASSERT_GT(watch, 0);
    ASSERT_TRUE(wait_until([&] { return fs::exists(site + "/index.html"); })) << file_bytes(out);

    // The next week written in two pieces, a moment apart: never read half.
    const std::vector<std::uint8_t> bytes = write_team_file(weeks[1]);
    {
        std::ofstream file(game.file("week_1.tms"), std::ios::binary);
        // Without the flush the bytes could stay in the stream's buffer, and the watch might not
        // see a file of 30,000 bytes during the pause.
        file.write(reinterpret_cast<const char*>(bytes.data()), 30000).flush();
        std::this_thread::sleep_for(500ms);
        file.write(reinterpret_cast<const char*>(bytes.data()) + 30000,
                   static_cast<std::streamsize>(bytes.size() - 30000));
    }
    ASSERT_TRUE(wait_until([&] { return league_week_of(league) == 1; })) << file_bytes(out);
    // A week the league holds already, and a file of another league.
    fs::copy_file(game.file("week_0.tms"), game.file("again.tms"));
    // Six lines: the start, two weeks with a report each, and the copy of week 0. Waiting for them
    // before writing the next file fixes the order of the last events.
    ASSERT_TRUE(wait_until([&] { return events(out).size() >= 6; })) << file_bytes(out);
    team_file_builder other;
    other.header(0).career_stats.wins = 9;
    ASSERT_TRUE(other.save(game.file("zz_other.tms")));
    ASSERT_TRUE(wait_until([&] { return events(out).size() >= 7; })) << file_bytes(out);

    EXPECT_EQ(stop(watch, SIGTERM), 0);
    const std::vector<std::string> expected = {
        "watching " + game.path().string() + " for " + league,
        "season 1 week 0 added from " + game.file("week_0.tms"),
        "report of season 1 week 0 published to " + site,
        "season 1 week 1 added from " + game.file("week_1.tms"),
        "report of season 1 week 1 published to " + site,
        game.file("again.tms") + " is already in the league",
        "skipped " + game.file("zz_other.tms") + ": none of its teams is in the league",
        "stopped",
    };
    // The whole list is compared, so a line about the half-written week_1.tms or a repeated event
    // would fail here too.
    EXPECT_EQ(events(out), expected);
    EXPECT_EQ(league_week_of(league), 1);
}

TEST(WatchCommand, ABadFileIsNamedOnceAndAFileFilledAfterItsSizeIsAddedOnce) {
    temp_folder game;
    temp_folder keeper;
    const std::vector<team_blocks> weeks = simulate_weeks(5, 3);
    const std::string league = keeper.file("league.sta");
    const std::string out = keeper.file("out.txt");
    ASSERT_TRUE(save_team_file(game.file("week_0.tms"), weeks[0]));
    std::ofstream(game.file("broken.tms"), std::ios::binary) << std::string(1000, 'x');

    const pid_t watch = start_watch({game.path().string(), "--league", league}, out);
    ASSERT_GT(watch, 0);
    ASSERT_TRUE(wait_until([&] { return league_week_of(league) == 0; })) << file_bytes(out);

    // A copy that sets the size first: all 75,216 bytes, the second half
    // still zeros for a while, then filled in place.
    std::vector<std::uint8_t> bytes = write_team_file(weeks[1]);
    std::vector<std::uint8_t> half = bytes;
    // Of the 75,216 bytes, the first 37,608 are real and the rest are zeros.
    std::fill(half.begin() + static_cast<std::ptrdiff_t>(half.size() / 2), half.end(), 0);
    {
        std::fstream file(game.file("week_1.tms"),
                          std::ios::binary | std::ios::out | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(half.data()),
                   static_cast<std::streamsize>(half.size()))
            .flush();
        // The size is already final during this pause, so it cannot tell the watch that the file
        // is unfinished. The expected events have no line for this state.
        std::this_thread::sleep_for(1500ms);
        // Goes back to the start in the same open file: the bytes change in place while the size
        // stays the same.
        file.seekp(0);
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    ASSERT_TRUE(wait_until([&] { return league_week_of(league) == 1; })) << file_bytes(out);
    // One more week keeps the watch at work after week 1, so that a repeated line about broken.tms
    // or week_1.tms can show up in the output.
    ASSERT_TRUE(save_team_file(game.file("week_2.tms"), weeks[2]));
    ASSERT_TRUE(wait_until([&] { return league_week_of(league) == 2; })) << file_bytes(out);

    EXPECT_EQ(stop(watch, SIGTERM), 0);
    const std::vector<std::string> expected = {
        "watching " + game.path().string() + " for " + league,
        "skipped " + game.file("broken.tms") + ": not a whole team file",
        "season 1 week 0 added from " + game.file("week_0.tms"),
        "season 1 week 1 added from " + game.file("week_1.tms"),
        "season 1 week 2 added from " + game.file("week_2.tms"),
        "stopped",
    };
    EXPECT_EQ(events(out), expected);
}

TEST(WatchCommand, StoppedAtAnyMomentItLeavesTheLeagueAndTheSiteWhole) {
    temp_folder game;
    temp_folder keeper;
    const std::vector<team_blocks> weeks = simulate_weeks(9, 30);
    // By name w10 comes before w2, so the names do not give the order in which the weeks were
    // played.
    for (std::size_t w = 0; w < weeks.size(); ++w)
        ASSERT_TRUE(save_team_file(game.file("w" + std::to_string(w) + ".tms"), weeks[w]));
    const std::string league = keeper.file("league.sta");
    const std::string site = keeper.file("site");
    for (int round = 0; round < 6; ++round) {
        const pid_t watch = start_watch({game.path().string(), "--league", league, "--report", site},
                                        keeper.file("out.txt"));
        // The signal comes after 0, 40, 80 and so on up to 200 ms, to meet the watch at different
        // stages of its work. The league and the site stay between rounds, so a later round may
        // start from what an earlier one saved.
        std::this_thread::sleep_for(std::chrono::milliseconds(40 * round));
        // Before the watch has begun, the signal ends the process outright.
        const int signal = round % 2 == 0 ? SIGTERM : SIGINT;
        const int code = stop(watch, signal);
        EXPECT_TRUE(code == 0 || code == 128 + signal) << code;
        // The league is there whole, or not yet there at all.
        EXPECT_TRUE(!fs::exists(league) || league_week_of(league) == 29) << round;
        EXPECT_TRUE(!fs::exists(site) || fs::exists(site + "/index.html")) << round;
        // A stopped watch must not leave an entry with this prefix beside the league.
        for (const auto& entry : fs::directory_iterator(keeper.path()))
            EXPECT_FALSE(entry.path().filename().string().starts_with(".grelt")) << round;
    }
}

TEST(WatchCommand, WrongArgumentsAreUsageErrors) {
    temp_folder folder;
    EXPECT_EQ(run_grelt_stats({"watch", folder.path().string()}).code, 2);
    EXPECT_EQ(run_grelt_stats({"watch", "--league", "x.sta"}).code, 2);
    // The arguments are complete here and the folder is what fails, so the status is 1 and not the
    // 2 of a usage error.
    const cli_result missing =
        run_grelt_stats({"watch", folder.file("none"), "--league", folder.file("l.sta")});
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(missing.err, "grelt-stats: " + folder.file("none") + ": is not a folder\n");
}

} // namespace
