// Files that are not what they claim, and outputs and names that are not
// what a program expects.

#include "cli_fixture.h"

#include "files/file_result.h"
#include "files/team_file_layout.h"
#include "files/team_file_reader.h"
#include "support/simulated_team_files.h"

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class UntrustedFiles : public ::testing::Test {
protected:
    void SetUp() override {
        weeks_ = write_simulated_weeks(folder_, 5, 2, 3);
        ASSERT_EQ(run_grelt_stats({"add", league_, weeks_[0]}).code, 0);
    }

    // The program itself, its standard output sent to out.
    int run_program(const std::string& args, const std::string& out) {
        const std::string command = std::string(GRELT_STATS_BINARY) + " " + args + " >" + out +
                                    " 2>" + folder_.file("stderr.txt");
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    temp_folder folder_;
    std::vector<std::string> weeks_;
    std::string league_ = folder_.file("league.sta");
};

TEST_F(UntrustedFiles, AddSucceedsWhenOnlyItsSummaryLineIsLost) {
    EXPECT_EQ(run_program("add " + league_ + " " + weeks_[1], "/dev/full"), 0);
    EXPECT_TRUE(file_bytes(folder_.file("stderr.txt")).starts_with("grelt-stats: warning: "));
    EXPECT_TRUE(run_grelt_stats({"info", league_}).out.find("league week: 1\n") !=
                std::string::npos);
    // A table that cannot be printed is still a failure.
    EXPECT_EQ(run_program("table " + league_ + " player-season", "/dev/full"), 1);
}

TEST_F(UntrustedFiles, ALeagueFileIsReadOnlyAfterItsMagic) {
    // A sparse file of 6 GB: refused at its first bytes.
    const std::string sparse = folder_.file("sparse.sta");
    const int fd = ::open(sparse.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, off_t{6} << 30), 0);
    ::close(fd);
    const cli_result info = run_grelt_stats({"info", sparse});
    EXPECT_EQ(info.code, 1);
    EXPECT_EQ(info.err, "grelt-stats: " + sparse + ": not a league file\n");
}

// A FIFO, a folder or a device where a league or a team file belongs is
// refused at once, never waited on nor read without end.
TEST_F(UntrustedFiles, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
    const std::string fifo = folder_.file("fifo.sta");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::vector<std::string> paths = {fifo, folder_.path().string()};
    // A private twin of the endless zero device, never the machine's own.
    const std::string zeros = folder_.file("zero");
    if (::mknod(zeros.c_str(), S_IFCHR | 0600, makedev(1, 5)) == 0)
        paths.push_back(zeros);
    for (const std::string& path : paths) {
        for (const std::string& command : {"info " + path, "add " + league_ + " " + path}) {
            const int status = std::system(("timeout 60 " + std::string(GRELT_STATS_BINARY) + " " +
                                            command + " >/dev/null 2>" + folder_.file("err.txt"))
                                               .c_str());
            EXPECT_EQ(WEXITSTATUS(status), 1) << command;
            EXPECT_EQ(file_bytes(folder_.file("err.txt")),
                      "grelt-stats: " + path + ": is not a regular file\n")
                << command;
        }
    }
}

#if defined(__SANITIZE_ADDRESS__)
#define GRELT_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GRELT_ADDRESS_SANITIZER 1
#endif
#endif

TEST_F(UntrustedFiles, ALeagueTooLargeForMemoryFailsWithAReason) {
#ifdef GRELT_ADDRESS_SANITIZER
    GTEST_SKIP() << "the address sanitizer's own allocator does not survive a memory limit";
#else
    // A league file's magic, then a gigabyte of nothing, read by a process
    // that may have 64 MB more than it has.
    const std::string huge = folder_.file("huge.sta");
    const std::string magic = file_bytes(league_).substr(0, 4);
    std::ofstream(huge, std::ios::binary) << magic;
    ASSERT_EQ(::truncate(huge.c_str(), off_t{1} << 30), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rlimit limit{};
        ::getrlimit(RLIMIT_AS, &limit);
        std::ifstream status("/proc/self/statm");
        std::size_t pages = 0;
        status >> pages;
        limit.rlim_cur = pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)) + (64 << 20);
        ::setrlimit(RLIMIT_AS, &limit);
        const cli_result info = run_grelt_stats({"info", huge});
        ::_exit(info.code == 1 && info.err == "grelt-stats: " + huge +
                                                  ": is too large for the memory there is\n"
                    ? 0
                    : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
#endif
}

TEST_F(UntrustedFiles, WhatIsNoTeamFileIsNotAddedAsAWeek) {
    const std::string zeros = folder_.file("zeros.tms");
    std::ofstream(zeros, std::ios::binary) << std::string(team_file_size, '\0');
    // Bytes after the twelve teams stay ignored.
    const std::string longer = folder_.file("longer.tms");
    std::ofstream(longer, std::ios::binary) << file_bytes(weeks_[1]) << "tail";
    const struct {
        std::string path;
        std::string reason;
    } refused[] = {
        {league_, "is a league file, not a team file"},
        {zeros, "is not a team file: none of its teams has a name"},
    };
    const std::string before = file_bytes(league_);
    for (const auto& file : refused) {
        const cli_result added = run_grelt_stats({"add", league_, file.path});
        EXPECT_EQ(added.code, 1) << file.path;
        EXPECT_EQ(added.err, "grelt-stats: " + file.path + ": " + file.reason + "\n");
        EXPECT_EQ(file_bytes(league_), before) << file.path;
    }
    auto blocks = std::make_unique<std::array<team_block, teams_per_file>>();
    EXPECT_EQ(load_team_file(zeros, *blocks).problem, file_problem::wrong_kind);
    EXPECT_EQ(run_grelt_stats({"add", league_, longer}).code, 0);
}

TEST_F(UntrustedFiles, PathsInMessagesShowControlCharactersEscaped) {
    const std::string name = "\x1b[2J\x1b]0;owned\x07\tweek\n7.tms";
    const cli_result added = run_grelt_stats({"add", league_, folder_.file(name)});
    EXPECT_EQ(added.code, 1);
    EXPECT_EQ(added.err, "grelt-stats: " + folder_.file("") +
                             "\\x1B[2J\\x1B]0;owned\\x07\\tweek\\n7.tms: cannot be opened\n");
}

// Run by root on another user's league, a lock file planted as a hard link
// to root's own file must neither hand that file over nor be used; a FIFO
// planted there must not hang the add. Once they are gone the add goes on and
// leaves no lock file behind.
TEST_F(UntrustedFiles, APlantedLockFileIsRefusedAndNeverHandedOver) {
    const std::string lock_file = league_ + ".lock";
    const std::string secret = folder_.file("secret");
    std::ofstream(secret) << "secret";
    ASSERT_EQ(::chmod(secret.c_str(), 0600), 0);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(league_.c_str(), 65534, 65534), 0);
    }
    const std::string before = file_bytes(league_);
    const std::string add = "add " + league_ + " " + weeks_[1];

    ASSERT_EQ(::link(secret.c_str(), lock_file.c_str()), 0);
    EXPECT_EQ(run_program(add, "/dev/null"), 1);
    EXPECT_EQ(file_bytes(folder_.file("stderr.txt")),
              "grelt-stats: " + league_ +
                  ": cannot be locked: league.sta.lock has other names (hard links)\n");
    struct stat info {};
    ASSERT_EQ(::stat(secret.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, ::geteuid());
    EXPECT_EQ(info.st_mode & 07777, 0600u);
    EXPECT_EQ(info.st_nlink, 2u);
    EXPECT_EQ(file_bytes(league_), before);

    ASSERT_EQ(::unlink(lock_file.c_str()), 0);
    ASSERT_EQ(::mkfifo(lock_file.c_str(), 0600), 0);
    // The time limit only ends a hang (exit 124); a refusal comes at once.
    const int status = std::system(("timeout 60 " + std::string(GRELT_STATS_BINARY) + " " + add +
                                    " 2>" + folder_.file("stderr.txt"))
                                       .c_str());
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(file_bytes(folder_.file("stderr.txt")),
              "grelt-stats: " + league_ + ": cannot be locked: league.sta.lock is not a regular file\n");

    ASSERT_EQ(::unlink(lock_file.c_str()), 0);
    EXPECT_EQ(run_program(add, "/dev/null"), 0) << file_bytes(folder_.file("stderr.txt"));
    EXPECT_FALSE(std::filesystem::exists(lock_file));
}

} // namespace
