/*
 * Runs the tracker of newly arrived team files on made-up folder listings and made-up times, so no
 * test waits or touches a disk. start() takes the listing that counts as old, and each look()
 * hands in the present one as name, size and version with the time it was seen. ready(),
 * until_ready() and given_up() are then asked about chosen moments, and take() hands over the
 * names that are news. The last test also passes in a check that decides whether a file of full
 * size reads whole.
 */
#include "files/team_file_arrivals.h"
#include "files/team_file_layout.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using seen = team_file_arrivals::seen_file;

TEST(TeamFileArrivals, AFileIsTakenOnceWholeAndQuiet) {
    const auto t0 = team_file_arrivals::clock::now();
    team_file_arrivals arrivals;
    arrivals.start({{"old.tms", team_file_size, 1}});
    arrivals.look({{"old.tms", team_file_size, 1}}, t0);
    EXPECT_FALSE(arrivals.ready(t0 + 1s)) << "what was there before is no news";

    // The game writes a new file in pieces.
    arrivals.look({{"old.tms", team_file_size, 1}, {"new.tms", 6268, 2}}, t0);
    EXPECT_FALSE(arrivals.ready(t0 + 1s)) << "not whole";
    // The quiet time runs from the last change seen, here t0 + 1s, and not from the first sight of
    // the name at t0.
    arrivals.look({{"old.tms", team_file_size, 1}, {"new.tms", team_file_size, 3}}, t0 + 1s);
    EXPECT_FALSE(arrivals.ready(t0 + 1s + team_file_arrivals::quiet - 1ms)) << "not quiet";
    EXPECT_EQ(arrivals.until_ready(t0 + 1s), team_file_arrivals::quiet);
    EXPECT_TRUE(arrivals.ready(t0 + 1s + team_file_arrivals::quiet));
    EXPECT_EQ(arrivals.take(), std::vector<std::string>{"new.tms"});
    EXPECT_FALSE(arrivals.ready(t0 + 5s));

    // The same name written again (a new week in the same file) is news.
    arrivals.look({{"old.tms", team_file_size, 1}, {"new.tms", team_file_size, 4}}, t0 + 6s);
    EXPECT_TRUE(arrivals.ready(t0 + 7s));
}

TEST(TeamFileArrivals, OneFileStillBeingWrittenHoldsBackTheOthersUntilGivenUp) {
    const auto t0 = team_file_arrivals::clock::now();
    team_file_arrivals arrivals;
    arrivals.start({});
    arrivals.look({{"a.tms", team_file_size, 1}, {"b.tms", 100, 1}}, t0);
    EXPECT_FALSE(arrivals.ready(t0 + 2s));
    EXPECT_TRUE(arrivals.given_up(t0 + 2s).empty());
    // a.tms is whole and quiet early on, yet waits for b.tms, whose size stays at 100. Once b.tms
    // is given up it no longer counts, and a.tms is ready at that same moment.
    EXPECT_EQ(arrivals.given_up(t0 + team_file_arrivals::patience),
              std::vector<std::string>{"b.tms"});
    EXPECT_TRUE(arrivals.ready(t0 + team_file_arrivals::patience));
    // A file that went away is no news.
    arrivals.look({}, t0 + 20s);
    EXPECT_FALSE(arrivals.ready(t0 + 30s));
}

TEST(TeamFileArrivals, AFileOfFullSizeIsTakenOnlyOnceItReadsWhole) {
    // As a copy tool that sets the size first writes: new.tms is whole only
    // from its second version on; bad.tms never is.
    std::vector<std::string> checked;
    bool filled = false;
    team_file_arrivals arrivals([&](const std::string& path) {
        checked.push_back(path);
        return path == "new.tms" && filled;
    });
    const auto t0 = team_file_arrivals::clock::now();
    arrivals.start({});
    arrivals.look({{"new.tms", team_file_size, 1}}, t0);
    EXPECT_FALSE(arrivals.ready(t0 + team_file_arrivals::quiet - 1ms));
    EXPECT_TRUE(checked.empty()) << "not read before it is quiet";
    EXPECT_FALSE(arrivals.ready(t0 + 1s));
    EXPECT_FALSE(arrivals.ready(t0 + 2s));
    EXPECT_EQ(checked, std::vector<std::string>{"new.tms"}) << "read once while it stays as it is";
    // A failed check is not repeated for the same version, so the next moment worth waking for is
    // the giving up: patience counted from the look at t0, less the 2s gone by.
    EXPECT_EQ(arrivals.until_ready(t0 + 2s), team_file_arrivals::patience - 2s);

    filled = true;
    arrivals.look({{"new.tms", team_file_size, 2}}, t0 + 3s);
    EXPECT_TRUE(arrivals.ready(t0 + 3s + team_file_arrivals::quiet));
    EXPECT_EQ(arrivals.take(), std::vector<std::string>{"new.tms"});

    // One that stays damaged holds another back until it is given up, once.
    arrivals.look({{"new.tms", team_file_size, 3}, {"bad.tms", team_file_size, 1}}, t0 + 10s);
    EXPECT_FALSE(arrivals.ready(t0 + 11s));
    EXPECT_TRUE(arrivals.given_up(t0 + 11s).empty());
    const auto late = t0 + 10s + team_file_arrivals::patience;
    EXPECT_EQ(arrivals.given_up(late), std::vector<std::string>{"bad.tms"});
    EXPECT_TRUE(arrivals.given_up(late + 1s).empty());
    EXPECT_TRUE(arrivals.ready(late));
    EXPECT_EQ(arrivals.take(), std::vector<std::string>{"new.tms"});
}

} // namespace
