// Saving a league where it really lives: behind links, owned by someone else,
// read-only, with a long name, and beside what a killed save left.

#include "files/league_file.h"
#include "league_fixtures.h"
#include "model/grelt_statistics.h"
#include "support/other_user.h"
#include "support/temp_folder.h"
#include "team_file/team_file_writer.h"
#include "support/file_checks.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A failed stat marks the test as failed but still hands back the zeroed struct, so the caller's
// checks go on with owner 0 and mode 0. EXPECT is needed because ASSERT only works in functions
// that return void.
struct stat status_of(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info;
}

// Runs body in a child process as the user nobody; its exit code, or -1 when
// it could not become nobody.
template <typename Body> int as_nobody(Body body) {
    // The child ends through _exit, so it neither unwinds the test's stack nor runs destructors on
    // its copies of the parent's objects.
    const pid_t child = ::fork();
    if (child == 0) {
        // The order matters: once the user id is no longer root's, the process may not change its
        // groups, so setuid comes last. Exit code 100 is kept for a failure here, so body must not
        // return it.
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)
            ::_exit(100);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal also gives -1, as it has no exit code to pass on.
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 100)
        return -1;
    return WEXITSTATUS(status);
}

// Saves through a chain: link2.sta holds the full path of link.sta, which holds a relative path to
// the league. The relative part counts from the link's own folder, not from the working directory.
TEST(LeagueSave, ThroughSymbolicLinksReplacesTheFileTheyPointTo) {
    temp_folder folder;
    fs::create_directory(folder.file("data"));
    const std::string target = folder.file("data/league.sta");
    grelt_statistics_ptr old_league = league_of("Old");
    ASSERT_TRUE(succeeded(export_league(*old_league, target)));
    // A relative link, and a link to that link.
    fs::create_symlink("data/league.sta", folder.file("link.sta"));
    fs::create_symlink(folder.file("link.sta"), folder.file("link2.sta"));
    // A link whose league does not exist yet.
    fs::create_symlink("data/new.sta", folder.file("new-link.sta"));

    grelt_statistics_ptr league = league_of("New");
    ASSERT_TRUE(succeeded(export_league(*league, folder.file("link2.sta"))));
    ASSERT_TRUE(succeeded(export_league(*league, folder.file("new-link.sta"))));

    // A save that renamed its new file onto the name it was given would leave a regular file where
    // the link was.
    for (const char* link : {"link.sta", "link2.sta", "new-link.sta"})
        EXPECT_TRUE(fs::is_symlink(folder.file(link))) << link;
    EXPECT_EQ(file_contents(target), bytes_of(*league));
    EXPECT_EQ(file_contents(folder.file("data/new.sta")), bytes_of(*league));
    EXPECT_EQ(fs::read_symlink(folder.file("link.sta")), "data/league.sta");
}

// Opening a FIFO for writing normally waits for a reader, and there is none here: a save that
// simply opened the path would hang instead of failing.
TEST(LeagueSave, RefusesToReplaceWhatIsNotARegularFile) {
    temp_folder folder;
    const std::string path = folder.file("pipe.sta");
    ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
    grelt_statistics_ptr league = league_of("New");
    const file_result saved = export_league(*league, path);
    EXPECT_FALSE(saved);
    EXPECT_EQ(saved.reason, "is not a regular file");
    EXPECT_TRUE(fs::is_fifo(path));
}

TEST(LeagueSave, KeepsOwnerGroupAndModeOfAnotherUsersFile) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root saves files of other users";
    temp_folder folder;
    const std::string path = folder.file("league.sta");
    grelt_statistics_ptr old_league = league_of("Old");
    ASSERT_TRUE(export_league(*old_league, path));
    ASSERT_EQ(::chown(path.c_str(), nobody, nobody), 0);
    // A file made with 0666 under the usual umask of 022 would get 0644, so 0640 shows that the
    // mode was carried over.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);

    grelt_statistics_ptr league = league_of("New");
    ASSERT_TRUE(succeeded(export_league(*league, path)));
    const struct stat after = status_of(path);
    EXPECT_EQ(after.st_uid, nobody);
    EXPECT_EQ(after.st_gid, nobody);
    // The mask drops the file type bits and keeps the permission, set-id and sticky bits.
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(file_contents(path), bytes_of(*league));
}

TEST(LeagueSave, AnotherUserMayReplaceOnlyWhatTheyMayWrite) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to become another user";
    temp_folder folder;
    // Everyone may make files in the folder; only the file's mode protects it.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
    const std::string roots = folder.file("roots.sta");
    const std::string theirs = folder.file("theirs.sta");
    grelt_statistics_ptr old_league = league_of("Old");
    ASSERT_TRUE(export_league(*old_league, roots));
    ASSERT_TRUE(export_league(*old_league, theirs));
    // Others may read this file but not write it. The open folder alone would let them rename a
    // new file over it, so the save has to heed the file's own mode.
    ASSERT_EQ(::chmod(roots.c_str(), 0644), 0);
    ASSERT_EQ(::chown(theirs.c_str(), nobody, nobody), 0);
    const std::vector<std::uint8_t> before = file_contents(roots);

    grelt_statistics_ptr league = league_of("New");
    // A failed EXPECT in the child would not reach the parent's results, so the exit code carries
    // the verdict: 0 only for a refusal with exactly this reason, 1 for anything else.
    const int refused = as_nobody([&] {
        const file_result saved = export_league(*league, roots);
        return !saved && saved.reason == "is read-only" ? 0 : 1;
    });
    ASSERT_NE(refused, -1) << "cannot become nobody";
    EXPECT_EQ(refused, 0);
    EXPECT_EQ(file_contents(roots), before);
    EXPECT_EQ(status_of(roots).st_uid, 0u);

    EXPECT_EQ(as_nobody([&] { return export_league(*league, theirs) ? 0 : 1; }), 0);
    EXPECT_EQ(file_contents(theirs), bytes_of(*league));
    EXPECT_EQ(status_of(theirs).st_uid, nobody);
}

// Where names may have 255 bytes, this one leaves room for five more, so a temporary name made by
// adding a longer ending to it would not fit.
TEST(LeagueSave, ALeagueNameOf250BytesSaves) {
    temp_folder folder;
    const std::string name = std::string(246, 'l') + ".sta";
    ASSERT_EQ(name.size(), 250u);
    grelt_statistics_ptr league = league_of("New");
    // The first save makes the file and the second replaces it, so both ways meet the long name.
    for (int save = 0; save < 2; ++save)
        ASSERT_TRUE(succeeded(export_league(*league, folder.file(name))));
    EXPECT_EQ(folder.entries(), std::vector<std::string>{name});
}

// A process that has ended: its pid, reaped.
pid_t ended_process() {
    // The wait is what makes the pid disappear: until it is reaped, an ended child still counts as
    // an existing process.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(LeagueSave, RemovesTemporaryFilesOfSavesThatWereKilled) {
    temp_folder folder;
    const std::string path = folder.file("league.sta");
    // Temporary names carry their writer's pid: a writer that has ended left
    // its file behind; one that still runs (the first process) is left alone.
    const std::string dead = ".grelt-save-" + std::to_string(ended_process()) + "-0";
    const std::string alive = ".grelt-save-1-0";
    write_contents(folder.file(dead), {1, 2, 3});
    write_contents(folder.file(alive), {1, 2, 3});

    grelt_statistics_ptr league = league_of("New");
    ASSERT_TRUE(succeeded(export_league(*league, path)));
    std::vector<std::string> names = folder.entries();
    // Folders list their entries in no set order. Once sorted, the name starting with a dot comes
    // before "league.sta".
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{alive, "league.sta"}));
}

} // namespace
