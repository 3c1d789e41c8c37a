#include "files/league_lock.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

constexpr uid_t nobody = 65534;

TEST(LeagueLock, OneHolderAtATimeWhicheverNameTheLeagueIsReachedBy) {
    temp_folder folder;
    const std::string league = folder.file("league.sta");
    fs::create_symlink("league.sta", folder.file("link.sta"));
    EXPECT_EQ(league_lock_path(folder.file("link.sta")), league + ".lock");

    league_lock first;
    ASSERT_TRUE(first.take(league));
    league_lock second;
    const file_result refused = second.take(folder.file("link.sta"), milliseconds(100));
    EXPECT_EQ(refused.problem, file_problem::in_use);
    EXPECT_EQ(refused.reason, "is in use by another program");
    EXPECT_FALSE(second.held());

    first.release();
    EXPECT_TRUE(second.take(folder.file("link.sta"), milliseconds(100)));
    EXPECT_EQ(fs::file_size(league + ".lock"), 0u);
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
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        league_lock lock;
        const char taken = lock.take(league) ? 'y' : 'n';
        (void)::write(ready[1], &taken, 1);
        ::pause();
        ::_exit(0);
    }
    char taken = 0;
    ASSERT_EQ(::read(ready[0], &taken, 1), 1);
    ASSERT_EQ(taken, 'y');
    league_lock lock;
    EXPECT_FALSE(lock.take(league, milliseconds(50)));
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_TRUE(lock.take(league, milliseconds(1000)));
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(LeagueLock, ALockFileRootMakesForAnotherUsersLeagueIsTheirs) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root makes files for other users";
    temp_folder folder;
    const std::string league = folder.file("league.sta");
    write_contents(league, {1});
    ASSERT_EQ(::chown(league.c_str(), nobody, nobody), 0);
    ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
    {
        league_lock lock;
        ASSERT_TRUE(lock.take(league));
    }
    struct stat info {};
    ASSERT_EQ(::stat((league + ".lock").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, nobody);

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
