#include "files/league_lock.h"
#include "support/other_user.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <iostream>
#include <sys/sysmacros.h>
#include <filesystem>
#include <grp.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// A child process that holds something (whatever take does) until it is
// killed; its id, or -1 when take failed.
pid_t holder_process(const std::function<bool()>& take) {
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t holder = ::fork();
    if (holder == 0) {
        const char taken = take() ? 'y' : 'n';
        (void)::write(ready[1], &taken, 1);
        ::pause();
        ::_exit(0);
    }
    char taken = 0;
    const bool held = ::read(ready[0], &taken, 1) == 1 && taken == 'y';
    ::close(ready[0]);
    ::close(ready[1]);
    return held ? holder : -1;
}

TEST(LeagueLock, TheLockFileNameFitsWhateverTheLeaguesName) {
    temp_folder folder;
    const std::string longest = std::string(250, 'l');
    EXPECT_EQ(league_lock_path(folder.file(longest)), folder.file(longest + ".lock"));
    for (const std::string& name : {std::string(251, 'l'), std::string(255, 'l')}) {
        const std::string lock = fs::path(league_lock_path(folder.file(name))).filename();
        EXPECT_LE(lock.size(), 255u);
        EXPECT_TRUE(lock.ends_with(".lock")) << lock;
        league_lock held;
        EXPECT_TRUE(held.take(folder.file(name))) << name.size();
    }
    // Names alike but for their end have locks of their own.
    EXPECT_NE(league_lock_path(folder.file(std::string(254, 'l') + "a")),
              league_lock_path(folder.file(std::string(254, 'l') + "b")));
}

TEST(LeagueLock, AHolderThatIsKilledLetsGo) {
    temp_folder folder;
    const std::string league = folder.file("league.sta");
    const pid_t holder = holder_process([&] {
        static league_lock lock;
        return bool(lock.take(league));
    });
    ASSERT_GT(holder, 0);
    league_lock lock;
    EXPECT_FALSE(lock.take(league, milliseconds(50)));
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_TRUE(lock.take(league, milliseconds(1000)));
}

// Holders that come and go while others wait: each waiter must end up on the
// lock file at the name, never on one its holder has just removed, or two
// would hold the league at once. Each holder adds one to a count in a file
// the slow way; a lost addition shows two holders at a time.
TEST(LeagueLock, HoldersThatRemoveTheLockFileStillTakeTurns) {
    temp_folder folder;
    const std::string league = folder.file("league.sta");
    const std::string count = folder.file("count");
    write_contents(count, {0});
    constexpr int holders = 6;
    constexpr int turns = 25;
    std::vector<pid_t> children;
    for (int h = 0; h < holders; ++h) {
        const pid_t child = ::fork();
        if (child == 0) {
            for (int turn = 0; turn < turns; ++turn) {
                league_lock lock;
                if (!lock.take(league, milliseconds(20000)))
                    ::_exit(1);
                const std::vector<std::uint8_t> seen = file_contents(count);
                if (seen.size() != 1) // caught halfway through another holder's write
                    ::_exit(2);
                ::usleep(200);
                write_contents(count, {static_cast<std::uint8_t>(seen[0] + 1)});
            }
            ::_exit(0);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(file_contents(count), std::vector<std::uint8_t>{holders * turns});
    EXPECT_FALSE(fs::exists(league + ".lock"));
}

// Whatever someone planted at the lock file's name is refused at once, with
// the reason, and left exactly as it was: its owner, its mode, its bytes.
TEST(LeagueLock, APlantedLockFileIsRefusedAndLeftAsItWas) {
    temp_folder folder;
    const std::string league = folder.file("league.sta");
    const std::string lock_file = league + ".lock";
    const std::string kept = folder.file("kept");
    struct planted {
        const char* what;
        std::function<bool()> plant;
        std::string reason;
    };
    const std::vector<planted> cases = {
        {"a hard link to a file", [&] { return ::link(kept.c_str(), lock_file.c_str()) == 0; },
         "cannot be locked: league.sta.lock has other names (hard links)"},
        {"a symbolic link to a file",
         [&] { return ::symlink(kept.c_str(), lock_file.c_str()) == 0; },
         "cannot be locked: league.sta.lock is a symbolic link"},
        {"a symbolic link to nothing",
         [&] { return ::symlink(folder.file("none").c_str(), lock_file.c_str()) == 0; },
         "cannot be locked: league.sta.lock is a symbolic link"},
        {"a FIFO", [&] { return ::mkfifo(lock_file.c_str(), 0600) == 0; },
         "cannot be locked: league.sta.lock is not a regular file"},
        {"a folder", [&] { return ::mkdir(lock_file.c_str(), 0700) == 0; },
         "cannot be locked: league.sta.lock is not a regular file"},
        // A private twin of the null device, never the machine's own.
        {"a device", [&] { return ::mknod(lock_file.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
         "cannot be locked: league.sta.lock is not a regular file"},
    };
    for (const planted& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(lock_file);
        write_contents(kept, {1, 2, 3});
        ASSERT_EQ(::chmod(kept.c_str(), 0600), 0);
        if (!c.plant()) {
            ASSERT_EQ(std::string(c.what), "a device") << std::strerror(errno);
            std::cout << "[  SKIPPED ] no device twin: mknod needs a privilege this test lacks\n";
            continue;
        }
        struct stat before {};
        ASSERT_EQ(::lstat(lock_file.c_str(), &before), 0);
        league_lock lock;
        const file_result refused = lock.take(league, milliseconds(100));
        EXPECT_EQ(refused.problem, file_problem::cannot_write);
        EXPECT_EQ(refused.reason, c.reason);
        EXPECT_FALSE(lock.held());
        lock.release();
        struct stat after {};
        ASSERT_EQ(::lstat(lock_file.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(file_contents(kept), (std::vector<std::uint8_t>{1, 2, 3}));
        EXPECT_EQ(fs::status(kept).permissions(), fs::perms(0600));
    }
}

// Root adding to another user's league. A third user's lock file that no
// program holds was left by a run that ended without letting go: it is taken
// over (removed, and the lock taken afresh); one held still waits.
TEST(LeagueLock, ALockFileOfAnotherUserIsTakenOverWhenNothingHoldsIt) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root makes files for other users";
    temp_folder folder;
    const std::string league = folder.file("league.sta");
    const std::string lock_file = league + ".lock";
    write_contents(league, {1});
    write_contents(lock_file, {});
    ASSERT_EQ(::chown(lock_file.c_str(), nobody, nobody), 0);
    {
        league_lock lock;
        EXPECT_TRUE(lock.take(league, milliseconds(100)));
    }
    EXPECT_FALSE(fs::exists(lock_file));

    // Held by another user's program: in use, and left as it is.
    write_contents(lock_file, {});
    ASSERT_EQ(::chown(lock_file.c_str(), nobody, nobody), 0);
    const pid_t holder = holder_process([&] {
        const int fd = ::open(lock_file.c_str(), O_RDONLY);
        return fd >= 0 && ::flock(fd, LOCK_EX) == 0;
    });
    ASSERT_GT(holder, 0);
    {
        league_lock lock;
        EXPECT_EQ(lock.take(league, milliseconds(100)).problem, file_problem::in_use);
    }
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    struct stat info {};
    ASSERT_EQ(::stat(lock_file.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, nobody);
    ASSERT_EQ(::unlink(lock_file.c_str()), 0);

    // In a shared folder (sticky, as /tmp) a user may not remove another's
    // file: the refusal says what to do.
    ASSERT_EQ(::chmod(folder.path().c_str(), 01777), 0);
    write_contents(lock_file, {});
    ASSERT_EQ(::chown(lock_file.c_str(), nobody, nobody), 0);
    ASSERT_EQ(::chown(league.c_str(), nobody - 1, nobody - 1), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody - 1) != 0 ||
            ::setuid(nobody - 1) != 0)
            ::_exit(2);
        league_lock lock;
        const file_result refused = lock.take(league, milliseconds(100));
        ::_exit(refused.reason == "cannot be locked: league.sta.lock belongs to another user "
                                  "and no program holds it; remove it to add to the league "
                                  "again"
                    ? 0
                    : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(fs::exists(lock_file));
    ASSERT_EQ(::unlink(lock_file.c_str()), 0);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0700), 0);
    ASSERT_EQ(::chown(league.c_str(), 0, 0), 0);
}

// Root adding to another user's league: the league owner's lock file is
// taken, and does not change hands.
TEST(LeagueLock, TheLeagueOwnersLockFileIsTaken) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root makes files for other users";
    temp_folder folder;
    const std::string league = folder.file("league.sta");
    const std::string lock_file = league + ".lock";
    write_contents(league, {1});
    write_contents(lock_file, {});
    ASSERT_EQ(::chown(lock_file.c_str(), nobody, nobody), 0);
    struct stat info {};

    // The league is theirs: so may the lock file be, and it goes after use.
    ASSERT_EQ(::chown(league.c_str(), nobody, nobody), 0);
    {
        league_lock lock;
        EXPECT_TRUE(lock.take(league, milliseconds(100)));
        ASSERT_EQ(::stat(lock_file.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, nobody);
    }
    EXPECT_FALSE(fs::exists(lock_file));

    // One root made is removed after use, so it never stands in their way.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
    {
        league_lock lock;
        ASSERT_TRUE(lock.take(league));
    }
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)
            ::_exit(2);
        league_lock lock;
        ::_exit(lock.take(league, milliseconds(100)) ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace
