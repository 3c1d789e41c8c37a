// Saving a league when the file system refuses, for real: the old league file
// stays byte for byte and no temporary file is left beside it. (A target that
// is a folder, or in a missing folder, is in league_file_test.cpp.)

#include "files/league_file.h"
#include "model/grelt_player.h"
#include "model/grelt_statistics.h"
#include "model/grelt_team.h"
#include "model/player_color_container.h"
#include "support/small_file_system.h"
#include "support/temp_folder.h"
#include "team_file/team_file_writer.h"
#include "support/file_checks.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t small_disk = 8 * 1024;

// One week of two teams, saved at path: well under a kilobyte.
grelt_statistics_ptr saved_small_league(const std::string& path) {
    team_file_builder week;
    week.add_player(0, "Ann", 30);
    week.add_player(1, "Ren\xE9", 40);
    grelt_statistics_ptr league = new grelt_statistics;
    league->merge_week(week.blocks().data(), 2);
    EXPECT_TRUE(succeeded(export_league(*league, path)));
    return league;
}

// Ten more weeks of all twelve teams: the league file grows past small_disk.
void grow(grelt_statistics& league) {
    team_file_builder week;
    week.add_player(0, "Ann", 30);
    week.add_player(1, "Ren\xE9", 40);
    for (std::size_t team = 2; team < teams_per_file; ++team)
        week.add_player(team, "Player " + std::to_string(team), 20);
    for (int w = 0; w < 10; ++w)
        league.merge_week(week.blocks().data(), teams_per_file);
}

std::size_t saved_size(const grelt_statistics& league) {
    std::vector<std::uint8_t> bytes;
    const file_result written = serialize_league(league, bytes);
    EXPECT_TRUE(written) << written.reason;
    return bytes.size();
}

std::vector<std::string> names_beside(const std::string& path) {
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(path).parent_path()))
        names.push_back(entry.path().filename().string());
    return names;
}

// After a failed export: the file as it was, alone in its folder.
void expect_old_file_kept(const std::string& path, const std::vector<std::uint8_t>& before) {
    EXPECT_EQ(file_contents(path), before);
    EXPECT_EQ(names_beside(path), std::vector<std::string>{"league.sta"});
}

TEST(FailedExport, OnAFullDisk) {
    small_file_system disk(small_disk);
    if (!disk.unavailable().empty())
        GTEST_SKIP() << "no small file system to fill: " << disk.unavailable();
    const std::string path = disk.file("league.sta");
    grelt_statistics_ptr league = saved_small_league(path);
    const std::vector<std::uint8_t> before = file_contents(path);
    ASSERT_FALSE(before.empty());
    grow(*league);
    ASSERT_GT(saved_size(*league), small_disk);

    EXPECT_EQ(export_league(*league, path).reason, "cannot be written (No space left on device)");
    expect_old_file_kept(path, before);
    // The part written was given back: the small league saves again.
    saved_small_league(path);
}

TEST(FailedExport, InAReadOnlyFolder) {
    // Root writes into a folder whatever its mode, so as root the folder is a
    // file system mounted read-only.
    small_file_system disk(small_disk);
    temp_folder plain;
    const bool mounted = disk.unavailable().empty();
    if (!mounted && ::geteuid() == 0)
        GTEST_SKIP() << "root ignores a folder's mode, and " << disk.unavailable();
    const std::string path = mounted ? disk.file("league.sta") : plain.file("league.sta");
    grelt_statistics_ptr league = saved_small_league(path);
    const std::vector<std::uint8_t> before = file_contents(path);
    ASSERT_FALSE(before.empty());
    if (mounted)
        ASSERT_TRUE(disk.make_read_only()) << disk.unavailable();
    else
        ASSERT_EQ(::chmod(plain.path().c_str(), 0555), 0);

    EXPECT_EQ(export_league(*league, path).reason, mounted
                                                       ? "cannot be created (Read-only file system)"
                                                       : "cannot be created (Permission denied)");
    expect_old_file_kept(path, before);
    ::chmod(plain.path().c_str(), 0755); // so the folder can be removed
}

// Lowers the size of the largest file this process may write, so a write
// stops short and the next fails with EFBIG, and sets what the signal that
// passing the limit sends (SIGXFSZ) does. Both come back afterwards.
class file_size_limit {
public:
    file_size_limit(rlim_t bytes, void (*on_signal)(int)) {
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        m_handler = std::signal(SIGXFSZ, on_signal);
        rlimit lower = m_before;
        lower.rlim_cur = bytes;
        m_set = ::setrlimit(RLIMIT_FSIZE, &lower) == 0;
    }
    ~file_size_limit() {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }
    file_size_limit(const file_size_limit&) = delete;
    file_size_limit& operator=(const file_size_limit&) = delete;

    bool set() const noexcept { return m_set; }

private:
    rlimit m_before{};
    void (*m_handler)(int) = SIG_DFL;
    bool m_set = false;
};

// With SIGXFSZ ignored, and with its default action, which ends the process:
// that one runs in a child, whose save must fail and say so rather than die.
TEST(FailedExportDeathTest, WhenTheFileSizeLimitStopsTheWriteHalfway) {
    for (const auto on_signal : {SIG_IGN, SIG_DFL}) {
        SCOPED_TRACE(on_signal == SIG_IGN ? "SIGXFSZ ignored" : "SIGXFSZ by default");
        temp_folder folder;
        const std::string path = folder.file("league.sta");
        grelt_statistics_ptr league = saved_small_league(path);
        const std::vector<std::uint8_t> before = file_contents(path);
        ASSERT_FALSE(before.empty());
        grow(*league);
        const rlim_t half = saved_size(*league) / 2;
        const std::string too_large = "cannot be written (File too large)";

        if (on_signal == SIG_IGN) {
            file_result saved;
            {
                const file_size_limit limit(half, on_signal);
                ASSERT_TRUE(limit.set());
                saved = export_league(*league, path);
            }
            EXPECT_FALSE(saved);
            EXPECT_EQ(saved.reason, too_large);
        } else {
            EXPECT_EXIT(
                {
                    const file_size_limit limit(half, on_signal);
                    const bool failed_as_it_should =
                        limit.set() && export_league(*league, path).reason == too_large;
                    std::exit(failed_as_it_should ? 0 : 1);
                },
                ::testing::ExitedWithCode(0), "");
        }
        expect_old_file_kept(path, before);
    }
}

} // namespace
