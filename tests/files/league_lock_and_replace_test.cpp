// The file layer's system side, through calls every system has: the lock of
// a league, a save that replaces the file whole and leaves nothing beside
// it, and the stamp that tells a replaced file from the one read. These run on Windows too, where
// the POSIX-only tests do not.

#include "files/file_path.h"
#include "files/file_stamp.h"
#include "files/league_file.h"
#include "files/league_lock.h"
#include "league_fixtures.h"
#include "model/grelt_player.h"
#include "model/grelt_statistics.h"
#include "support/temp_folder.h"
#include "team_file/team_file_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

std::string first_player(const std::string& path) {
    grelt_statistics_ptr league = new grelt_statistics;
    const file_result read = import_league(*league, path);
    EXPECT_TRUE(read) << read.reason;
    return league->players.empty() ? "" : league->players.front()->name;
}

TEST(LeagueLock, OneHolderAtATimeWhicheverNameTheLeagueIsReachedBy) {
    temp_folder folder;
    const std::string league = folder.file("league.sta");
    // The second holder comes by a link where the system lets one be made
    // (Windows asks for a privilege): the lock is the league's, not the name's.
    std::string other_name = league;
    std::error_code no_link;
    fs::create_symlink("league.sta", file_path(folder.file("link.sta")), no_link);
    if (!no_link) {
        other_name = folder.file("link.sta");
        EXPECT_EQ(league_lock_path(other_name), league + ".lock");
    }
    league_lock first;
    ASSERT_TRUE(first.take(league));

    league_lock second;
    const auto start = std::chrono::steady_clock::now();
    const file_result refused = second.take(other_name, milliseconds(200));
    EXPECT_EQ(refused.problem, file_problem::in_use);
    EXPECT_EQ(refused.reason, "is in use by another program");
    EXPECT_GE(std::chrono::steady_clock::now() - start, milliseconds(200)); // it waited
    EXPECT_FALSE(second.held());

    first.release();
    EXPECT_TRUE(second.take(other_name, milliseconds(0)));
    EXPECT_TRUE(second.held());
    EXPECT_EQ(fs::file_size(file_path(league + ".lock")), 0u);
    second.release();
    // The lock file goes with the last holder.
    EXPECT_EQ(folder.entries(), no_link ? std::vector<std::string>{}
                                        : std::vector<std::string>{"link.sta"});
}

TEST(LeagueReplace, ReplacesTheFileWholeAndLeavesNothingBeside) {
    temp_folder folder;
    const std::string path = folder.file("league.sta");
    ASSERT_TRUE(export_league(*league_of("Old"), path));
    ASSERT_TRUE(export_league(*league_of("New"), path));
    EXPECT_EQ(first_player(path), "New");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"league.sta"});
}

TEST(LeagueReplace, GivesTheFileANewStampThatShowsTheChange) {
    temp_folder folder;
    const std::string path = folder.file("league.sta");
    EXPECT_FALSE(stamp_file(path).exists);
    ASSERT_TRUE(export_league(*league_of("Old"), path));
    const file_stamp read = stamp_file(path);
    EXPECT_TRUE(read.exists);
    EXPECT_FALSE(changed_since(stamp_file(path), read));
    // The same size, written within the same moment: the file's identity
    // still tells the saves apart.
    ASSERT_TRUE(export_league(*league_of("Now"), path));
    EXPECT_TRUE(changed_since(stamp_file(path), read));
}

// A big league is stamped from the bytes its read or save already holds,
// not read once more: the stamp must be the one a read of the file gives.
TEST(LeagueReplace, StampsFromTheBytesReadOrSavedAreTheFilesOwn) {
    temp_folder folder;
    const std::string path = folder.file("league.sta");
    file_stamp saved;
    ASSERT_TRUE(export_league(*league_of("Old"), path, &saved));
    // Just written: the times cannot be trusted, so the bytes are hashed.
    EXPECT_TRUE(saved.hashed);
    EXPECT_EQ(saved, stamp_file(path));
    grelt_statistics_ptr league = new grelt_statistics;
    file_stamp read;
    ASSERT_TRUE(import_league(*league, path, &read));
    EXPECT_EQ(read, stamp_file(path));
    ASSERT_TRUE(export_league(*league_of("Now"), path));
    EXPECT_TRUE(changed_since(stamp_file(path, &read), read));
}

TEST(FileStamp, TheHashOfBytesIsTheSameHoweverTheyArriveInPieces) {
    std::vector<std::uint8_t> bytes(100'003);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 131 + (i >> 9));
    file_bytes_hash whole;
    whole.add(bytes);
    for (const std::size_t piece : {1, 3, 8, 31, 32, 33, 4096, 65536}) {
        file_bytes_hash pieces;
        for (std::size_t at = 0; at < bytes.size(); at += piece)
            pieces.add(std::span(bytes).subspan(at, std::min(piece, bytes.size() - at)));
        EXPECT_EQ(pieces.value(), whole.value()) << "pieces of " << piece;
    }
    // One byte more, or one changed, is another hash.
    file_bytes_hash longer = whole;
    longer.add(std::vector<std::uint8_t>{0});
    EXPECT_NE(longer.value(), whole.value());
    bytes[50'000] ^= 1;
    file_bytes_hash changed;
    changed.add(bytes);
    EXPECT_NE(changed.value(), whole.value());
}

// A save must not take a read-only file for a writable one, even where the
// program may write anything (root, or an administrator on Windows).
TEST(LeagueReplace, RefusesAReadOnlyFileAndKeepsItAsItWas) {
    temp_folder folder;
    const std::string path = folder.file("league.sta");
    ASSERT_TRUE(export_league(*league_of("Old"), path));
    const fs::perms writable =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    fs::permissions(path, writable, fs::perm_options::remove);

    grelt_statistics_ptr league = league_of("New");
    const file_result refused = export_league(*league, path);
    EXPECT_EQ(refused.problem, file_problem::read_only);
    EXPECT_EQ(refused.reason, "is read-only");
    EXPECT_EQ(fs::status(file_path(path)).permissions() & writable, fs::perms::none);
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(first_player(path), "Old");
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"league.sta"});
}

TEST(LeagueReplace, SavesUnderANameOutsideAscii) {
    temp_folder folder;
    // UTF-8, as the programs pass paths on every system.
    const std::string sub = reinterpret_cast<const char*>(u8"Liga Süd ✓ Ω");
    const std::string path =
        file_path_text(folder.path() / file_path(sub) / file_path(sub + ".sta"));
    fs::create_directory(folder.path() / file_path(sub));
    ASSERT_TRUE(export_league(*league_of("Old"), path));
    ASSERT_TRUE(export_league(*league_of("New"), path));
    EXPECT_EQ(first_player(path), "New");
    league_lock lock;
    EXPECT_TRUE(lock.take(path));
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path() / file_path(sub)))
        names.push_back(file_path_text(entry.path().filename()));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{sub + ".sta", sub + ".sta.lock"}));
    // Let go, the lock file is gone.
    lock.release();
    EXPECT_FALSE(fs::exists(folder.path() / file_path(sub) / file_path(sub + ".sta.lock")));
}

} // namespace
