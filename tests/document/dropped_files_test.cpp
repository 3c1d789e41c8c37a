/*
 * Runs a table of dropped path lists through sort_dropped_files and checks where each path lands:
 * team files, the league file or the refused list.
 */
#include "document/dropped_files.h"

#include <gtest/gtest.h>

namespace {

TEST(DroppedFiles, TeamFilesOrOneLeagueAloneElseTheLeaguesAreRefused) {
    using list = std::vector<std::string>;
    const struct {
        list dropped;
        list team_files;
        std::string league;
        list refused;
    } cases[] = {
        {{"a/week_1.tms", "a/notes.txt"}, {"a/week_1.tms", "a/notes.txt"}, "", {}},
        {{"a/League.STA"}, {}, "a/League.STA", {}},
        {{"a/week_1.tms", "a/one.sta"}, {}, "", {"a/one.sta"}},
        {{"a/one.sta", "b/two.Sta"}, {}, "", {"a/one.sta", "b/two.Sta"}},
        // A name that merely holds "sta" is no league.
        {{"a/sta", "a/x.stat", "a/x.sta.tms"}, {"a/sta", "a/x.stat", "a/x.sta.tms"}, "", {}},
        {{}, {}, "", {}},
    };
    for (const auto& c : cases) {
        // front() on an empty vector is undefined, so the empty row gets a fixed label.
        SCOPED_TRACE(c.dropped.empty() ? "nothing" : c.dropped.front());
        const dropped_files files = sort_dropped_files(c.dropped);
        EXPECT_EQ(files.team_files, c.team_files);
        EXPECT_EQ(files.league_file, c.league);
        EXPECT_EQ(files.refused, c.refused);
        // No row may lose a path silently: the result is empty only when nothing was dropped.
        EXPECT_EQ(files.empty(), c.dropped.empty());
    }
}

} // namespace
