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
    EXPECT_EQ(arrivals.given_up(t0 + team_file_arrivals::patience),
              std::vector<std::string>{"b.tms"});
    EXPECT_TRUE(arrivals.ready(t0 + team_file_arrivals::patience));
    // A file that went away is no news.
    arrivals.look({}, t0 + 20s);
    EXPECT_FALSE(arrivals.ready(t0 + 30s));
}

} // namespace
