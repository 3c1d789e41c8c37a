#include "files/atomic_file.h"
#include "support/temp_folder.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

const std::vector<std::uint8_t> old_bytes = {'o', 'l', 'd'};
const std::vector<std::uint8_t> new_bytes = {'n', 'e', 'w', ' ', 'b', 'y', 't', 'e', 's'};

// The system's operations with one of them made to fail.
file_operations failing(const char* which) {
    file_operations ops = system_file_operations();
    const std::string step = which;
    if (step == "open")
        ops.open = [](const char*, int, mode_t) { return errno = EACCES, -1; };
    if (step == "write")
        ops.write = [](int, const void*, std::size_t) -> ssize_t { return errno = ENOSPC, -1; };
    if (step == "write midway") {
        // Part of the bytes go, then the disk is full.
        static int writes;
        writes = 0;
        ops.write = [](int fd, const void* data, std::size_t size) -> ssize_t {
            if (writes++ > 0)
                return errno = ENOSPC, -1;
            return system_file_operations().write(fd, data, size / 2);
        };
    }
    if (step == "fsync")
        ops.fsync = [](int) { return errno = EIO, -1; };
    if (step == "close")
        ops.close = [](int fd) {
            system_file_operations().close(fd);
            return errno = EIO, -1;
        };
    if (step == "rename")
        ops.rename = [](const char*, const char*) { return errno = EXDEV, -1; };
    return ops;
}

class FailedReplace : public ::testing::TestWithParam<const char*> {};

TEST_P(FailedReplace, KeepsTheOldFileAndRemovesTheNewOne) {
    temp_folder folder;
    const std::string path = folder.file("league.sta");
    write_contents(path, old_bytes);
    std::string why;
    EXPECT_FALSE(replace_file(path, new_bytes, why, failing(GetParam())));
    EXPECT_NE(why, "");
    EXPECT_EQ(file_contents(path), old_bytes);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"league.sta"});
}

INSTANTIATE_TEST_SUITE_P(Steps, FailedReplace,
                         ::testing::Values("open", "write", "write midway", "fsync", "close",
                                           "rename"));

TEST(ReplaceFile, ReportsTheFirstFailure) {
    temp_folder folder;
    std::string why;
    EXPECT_FALSE(replace_file(folder.file("x"), new_bytes, why, failing("write")));
    EXPECT_EQ(why, "cannot be written (No space left on device)");
    EXPECT_FALSE(replace_file(folder.file("x"), new_bytes, why, failing("fsync")));
    EXPECT_EQ(why, "cannot be saved to disk (Input/output error)");
}

TEST(ReplaceFile, WritesOnAfterShortWrites) {
    temp_folder folder;
    const std::string path = folder.file("league.sta");
    write_contents(path, old_bytes);
    file_operations ops = system_file_operations();
    static int interruptions;
    interruptions = 0;
    ops.write = [](int fd, const void* data, std::size_t) -> ssize_t {
        if (interruptions++ % 2 == 0)
            return errno = EINTR, -1;
        return system_file_operations().write(fd, data, 1);
    };
    std::string why;
    ASSERT_TRUE(replace_file(path, new_bytes, why, ops)) << why;
    EXPECT_EQ(file_contents(path), new_bytes);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"league.sta"});
}

TEST(ReplaceFile, CreatesOrReplacesKeepingPermissions) {
    temp_folder folder;
    const std::string path = folder.file("league.sta");
    std::string why;
    ASSERT_TRUE(replace_file(path, old_bytes, why)) << why;
    EXPECT_EQ(file_contents(path), old_bytes);

    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(replace_file(path, new_bytes, why)) << why;
    EXPECT_EQ(file_contents(path), new_bytes);
    struct stat info;
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(ReplaceFile, LeavesAStrayFileOfTheTemporaryNameAlone) {
    temp_folder folder;
    const std::string path = folder.file("league.sta");
    const std::string stray = path + ".tmp-" + std::to_string(::getpid()) + "-0";
    write_contents(stray, old_bytes);
    std::string why;
    ASSERT_TRUE(replace_file(path, new_bytes, why)) << why;
    EXPECT_EQ(file_contents(stray), old_bytes);
    EXPECT_EQ(file_contents(path), new_bytes);
}

// Bytes made as they are written: a source of three chunks.
TEST(ReplaceFileFrom, StopsAtTheFirstFailureOfWriteOrSource) {
    temp_folder folder;
    const std::string path = folder.file("league.sta");
    write_contents(path, old_bytes);
    int chunks_taken = 0;
    const auto three_chunks = [&](const byte_sink& sink, std::string&) {
        for (int chunk = 0; chunk < 3; ++chunk)
            if (!sink(new_bytes))
                return false;
            else
                ++chunks_taken;
        return true;
    };
    std::string why;
    EXPECT_FALSE(replace_file_from(path, three_chunks, why, failing("write midway")));
    EXPECT_EQ(why, "cannot be written (No space left on device)");
    EXPECT_EQ(chunks_taken, 0); // the first chunk went only half

    const auto gives_up = [&](const byte_sink& sink, std::string& reason) {
        sink(new_bytes);
        reason = "player 2's name is too long";
        return false;
    };
    EXPECT_FALSE(replace_file_from(path, gives_up, why));
    EXPECT_EQ(why, "player 2's name is too long");

    EXPECT_EQ(file_contents(path), old_bytes);
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"league.sta"});

    ASSERT_TRUE(replace_file_from(path, three_chunks, why)) << why;
    std::vector<std::uint8_t> all;
    for (int chunk = 0; chunk < 3; ++chunk)
        all.insert(all.end(), new_bytes.begin(), new_bytes.end());
    EXPECT_EQ(file_contents(path), all);
}

} // namespace
