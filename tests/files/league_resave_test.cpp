// Saving a league over the one there, as every week's add does, on every
// system (these run under Windows too).

#include "files/file_path.h"
#include "files/league_file.h"
#include "league_fixtures.h"
#include "model/grelt_player.h"
#include "model/grelt_statistics.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

TEST(LeagueResave, ALeagueIsSavedOverItselfWhateverSlashesItsPathHolds) {
    temp_folder folder;
    std::filesystem::create_directory(folder.path() / "sub");
    // As a script or a POSIX-minded shell gives it: forward slashes only.
    std::string path = file_path_text(folder.path() / "sub" / "league.sta");
    std::replace(path.begin(), path.end(), '\\', '/');
    for (const char* player : {"Ann", "Bob", "Cid"}) {
        grelt_statistics_ptr league = league_of(player);
        const file_result saved = export_league(*league, path);
        ASSERT_TRUE(saved) << player << ": " << saved.reason;
        grelt_statistics_ptr read = new grelt_statistics;
        ASSERT_TRUE(import_league(*read, path));
        EXPECT_EQ(read->players.front()->name, player);
    }
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "sub"))
        names.push_back(file_path_text(entry.path().filename()));
    EXPECT_EQ(names, std::vector<std::string>{"league.sta"});
}

} // namespace
