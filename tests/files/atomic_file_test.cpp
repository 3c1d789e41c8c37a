/*
 * Swaps single system operations for failing or awkward ones while files in a temporary folder are
 * replaced, and checks what is left on disk. A test takes the table from system_file_operations(),
 * overwrites one function in it and hands it to replace_file or replace_file_from as the last
 * argument. After a failure the old bytes must still be there, with nothing beside them. The
 * replacement functions capture nothing and keep their counts in statics, which are reset before
 * each use.
 */
#include "files/atomic_file.h"
#include "support/temp_folder.h"

#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The two contents differ in length too (3 bytes against 9), so a file cut short or only partly
// overwritten matches neither.
const std::vector<std::uint8_t> old_bytes = {'o', 'l', 'd'};
const std::vector<std::uint8_t> new_bytes = {'n', 'e', 'w', ' ', 'b', 'y', 't', 'e', 's'};

// The system's operations with one of them made to fail.
file_operations failing(const char* which) {
    // Starting from the real table keeps all the other steps working. A name that matches no case
    // gives the table back unchanged, so a test that waits for a failure would see a success.
    file_operations ops = system_file_operations();
    const std::string step = which;
    // The comma operator sets errno first and then yields -1, which is how a system call reports
    // an error.
    if (step == "open")
        ops.open = [](const char*, int, mode_t) { return errno = EACCES, -1; };
    if (step == "write")
        ops.write = [](int, const void*, std::size_t) -> ssize_t { return errno = ENOSPC, -1; };
    if (step == "write midway") {
        // Part of the bytes go, then the disk is full.
        static int writes;
        // The count outlives this call, so without the reset a second table for this step would
        // fail at its very first write.
        writes = 0;
        ops.write = [](int fd, const void* data, std::size_t size) -> ssize_t {
            // The first call sees 0 and passes on half: asked for 9 bytes it writes 4. The call
            // for the rest sees 1 and fails.
            if (writes++ > 0)
                return errno = ENOSPC, -1;
            return system_file_operations().write(fd, data, size / 2);
        };
    }
    if (step == "fsync")
        ops.fsync = [](int) { return errno = EIO, -1; };
    if (step == "close")
        ops.close = [](int fd) {
            // The descriptor is really closed before the error is reported, so the test leaks
            // none.
            system_file_operations().close(fd);
            return errno = EIO, -1;
        };
    if (step == "link")
        ops.link = [](int, const char*) { return errno = EPERM, -1; };
    if (step == "rename")
        ops.rename = [](const char*, const char*) { return errno = EXDEV, -1; };
    return ops;
}

// The parameter is the name of a step as failing() knows it.
class FailedReplace : public ::testing::TestWithParam<const char*> {};

TEST_P(FailedReplace, KeepsTheOldFileAndRemovesTheNewOne) {
    temp_folder folder;
    const std::string path = folder.file("league.sta");
    write_contents(path, old_bytes);
    const file_result replaced = replace_file(path, new_bytes, failing(GetParam()));
    EXPECT_EQ(replaced.problem, file_problem::cannot_write);
    EXPECT_NE(replaced.reason, "");
    EXPECT_EQ(file_contents(path), old_bytes);
    // Comparing the whole listing also catches a temporary file left behind under whatever name.
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"league.sta"});
}

// Each name here must match a case in failing() exactly, or nothing is made to fail.
INSTANTIATE_TEST_SUITE_P(Steps, FailedReplace,
                         ::testing::Values("open", "write", "write midway", "fsync", "close",
                                           "link", "rename"));

TEST(ReplaceFile, ReportsTheFirstFailure) {
    temp_folder folder;
    // The words before the brackets tell the step and those inside come from errno, so a clean-up
    // that overwrote errno before the reason was made would show here. No file "x" exists
    // beforehand.
    EXPECT_EQ(replace_file(folder.file("x"), new_bytes, failing("write")).reason,
              "cannot be written (No space left on device)");
    EXPECT_EQ(replace_file(folder.file("x"), new_bytes, failing("fsync")).reason,
              "cannot be saved to disk (Input/output error)");
}

TEST(ReplaceFile, WritesOnAfterShortWrites) {
    temp_folder folder;
    const std::string path = folder.file("league.sta");
    write_contents(path, old_bytes);
    file_operations ops = system_file_operations();
    static int interruptions;
    interruptions = 0;
    ops.write = [](int fd, const void* data, std::size_t) -> ssize_t {
        // Calls 0, 2, 4 and so on are interrupted, and those between write a single byte. The 9
        // bytes thus need 18 calls, and only a writer that retries after EINTR and moves on by the
        // count returned gets them all out in order.
        if (interruptions++ % 2 == 0)
            return errno = EINTR, -1;
        return system_file_operations().write(fd, data, 1);
    };
    const file_result replaced = replace_file(path, new_bytes, ops);
    ASSERT_TRUE(replaced) << replaced.reason;
    EXPECT_EQ(file_contents(path), new_bytes);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"league.sta"});
}

TEST(ReplaceFile, CreatesOrReplacesKeepingPermissions) {
    temp_folder folder;
    const std::string path = folder.file("league.sta");
    // Nothing is at the path yet, so this save creates the file.
    ASSERT_TRUE(replace_file(path, old_bytes));
    EXPECT_EQ(file_contents(path), old_bytes);

    ::chmod(path.c_str(), 0640);
    // The umask has no say in chmod, so the old file has exactly 0640 here. The save must carry
    // that mode over to the file that takes its place.
    ASSERT_TRUE(replace_file(path, new_bytes));
    EXPECT_EQ(file_contents(path), new_bytes);
    struct stat info;
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// Whatever the mode of the file it replaces, the new file is made private:
// nobody else reads the league from it while it is being written.
TEST(ReplaceFile, MakesTheNewFilePrivateAsItCreatesIt) {
    temp_folder folder;
    const std::string path = folder.file("league.sta");
    write_contents(path, old_bytes);
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    file_operations ops = system_file_operations();
    static std::vector<mode_t> modes;
    modes.clear();
    ops.open = [](const char* name, int flags, mode_t mode) {
        // Records the mode asked for, before the umask can take bits away and hide one that is too
        // wide.
        modes.push_back(mode);
        return system_file_operations().open(name, flags, mode);
    };
    ASSERT_TRUE(replace_file(path, new_bytes, ops));
    // With no open recorded the loop below would pass without checking anything.
    ASSERT_FALSE(modes.empty());
    // The mask 0077 covers the bits of group and others: 0600 leaves 0, while 0640 would leave
    // 0040.
    for (const mode_t mode : modes)
        EXPECT_EQ(mode & 0077, 0u) << std::oct << mode;
    struct stat info;
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// Where the system has no unnamed files the new file has a temporary name;
// a file of that name (this very process's) is never overwritten.
TEST(ReplaceFile, WithoutUnnamedFilesLeavesAFileOfTheTemporaryNameAlone) {
    temp_folder folder;
    const std::string path = folder.file("league.sta");
    // Carries this process's id and the number 0, so a save must get by with that name taken.
    const std::string stray = folder.file(".grelt-save-" + std::to_string(::getpid()) + "-0");
    write_contents(stray, old_bytes);
    file_operations ops = system_file_operations();
    ops.open = [](const char* name, int flags, mode_t mode) {
        // O_TMPFILE shares a bit with O_DIRECTORY on Linux, so the whole value is compared;
        // testing for just one common bit would also refuse a plain opening of a folder.
        if ((flags & O_TMPFILE) == O_TMPFILE)
            return errno = EOPNOTSUPP, -1;
        return system_file_operations().open(name, flags, mode);
    };
    // The second save meets the stray file again, and this time a league file as well.
    for (int save = 0; save < 2; ++save)
        ASSERT_TRUE(replace_file(path, new_bytes, ops));
    EXPECT_EQ(file_contents(stray), old_bytes);
    EXPECT_EQ(file_contents(path), new_bytes);
    // The stray file and league.sta; a temporary file left by either save would make it three.
    EXPECT_EQ(folder.entries().size(), 2u);
}

// Bytes made as they are written: a source of three chunks.
TEST(ReplaceFileFrom, StopsAtTheFirstFailureOfWriteOrSource) {
    temp_folder folder;
    const std::string path = folder.file("league.sta");
    write_contents(path, old_bytes);
    int chunks_taken = 0;
    // Counts only the chunks the sink accepted, and stops at the first one refused, with an empty
    // reason of its own.
    const auto three_chunks = [&](const byte_sink& sink) {
        for (int chunk = 0; chunk < 3; ++chunk)
            if (!sink(new_bytes))
                return file_result::failure(file_problem::cannot_write, "");
            else
                ++chunks_taken;
        return file_result::ok();
    };
    const file_result full = replace_file_from(path, three_chunks, failing("write midway"));
    EXPECT_EQ(full.problem, file_problem::cannot_write);
    // The source gave an empty reason, so these words can only come from the write that failed
    // before it.
    EXPECT_EQ(full.reason, "cannot be written (No space left on device)");
    EXPECT_EQ(chunks_taken, 0); // the first chunk went only half

    // Here the writing works and the source itself fails: its problem and reason must come back
    // unchanged, and the chunk already handed over must not reach the old file.
    const auto gives_up = [&](const byte_sink& sink) {
        sink(new_bytes);
        return file_result::failure(file_problem::text_too_long, "player 2's name is too long");
    };
    const file_result refused = replace_file_from(path, gives_up);
    EXPECT_EQ(refused.problem, file_problem::text_too_long);
    EXPECT_EQ(refused.reason, "player 2's name is too long");

    // Checked once for both failures above, as neither may have touched the folder.
    EXPECT_EQ(file_contents(path), old_bytes);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"league.sta"});

    ASSERT_TRUE(replace_file_from(path, three_chunks));
    std::vector<std::uint8_t> all;
    for (int chunk = 0; chunk < 3; ++chunk)
        all.insert(all.end(), new_bytes.begin(), new_bytes.end());
    // Three chunks of 9 bytes, 27 in all, joined with nothing between them.
    EXPECT_EQ(file_contents(path), all);
}

} // namespace
