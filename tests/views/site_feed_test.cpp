#include "views/site_feed.h"

#include "model/grelt_player.h"
#include "model/grelt_statistics.h"
#include "model/grelt_team.h"
#include "simulator/league_simulator.h"
#include "views/site_links.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace {

TEST(SiteFeed, WeeksAreDatedAWeekApartFromMondayThirdJanuary2000) {
    const std::pair<int, const char*> dates[] = {
        {0, "2000-01-03T00:00:00Z"}, {1, "2000-01-10T00:00:00Z"}, {8, "2000-02-28T00:00:00Z"},
        {9, "2000-03-06T00:00:00Z"}, {52, "2001-01-01T00:00:00Z"}, {2000, "2038-05-03T00:00:00Z"}};
    for (const auto& [week, date] : dates)
        EXPECT_EQ(feed_date(week), date) << week;
}

// The entries of a feed by id, each with its whole text.
std::map<std::string, std::string> entries(const std::string& feed) {
    std::map<std::string, std::string> found;
    const std::regex entry("<entry>\n<title>[^<]*</title>\n<id>([^<]*)</id>[^]*?</entry>\n");
    for (std::sregex_iterator it(feed.begin(), feed.end(), entry), end; it != end; ++it)
        found[(*it)[1]] = (*it)[0];
    return found;
}

class SiteFeedOfALeague : public ::testing::Test {
protected:
    void add_weeks(int count) {
        for (team_blocks& week : simulate_weeks(6, count, 4)) {
            if (merged_++ < merged_before_)
                continue;
            ASSERT_TRUE(league_.merge_week(week.data(), week.size()));
        }
        merged_before_ = merged_;
        merged_ = 0;
    }
    std::string feed(std::string_view name = "Sunday <League> & Co") {
        const league_story story = tell_story(league_);
        return site_feed(story, name, site_links(league_));
    }

    grelt_statistics league_;
    int merged_ = 0;
    int merged_before_ = 0;
};

TEST_F(SiteFeedOfALeague, IsAtomWithTheLatestWeeksFirstAndEveryTextEscaped) {
    add_weeks(26);
    league_.players.front()->name = "<script>alert(1)</script> & \"Bo\"";
    const std::string text = feed();
    EXPECT_TRUE(text.starts_with("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                 "<feed xmlns=\"http://www.w3.org/2005/Atom\">\n"
                                 "<title>Sunday &lt;League> &amp; Co: the week's news</title>\n"
                                 "<id>urn:grelt-stats:league:sunday-league-co</id>\n"));
    EXPECT_TRUE(text.ends_with("</entry>\n</feed>\n"));
    EXPECT_NE(text.find("<updated>2000-06-26T00:00:00Z</updated>\n<author><name>"), std::string::npos)
        << "the feed is as new as its latest week, 25";

    // The latest twenty weeks, newest first, each with its own id and date.
    const std::regex ids("<id>urn:grelt-stats:league:sunday-league-co:week:([0-9]+)</id>\n"
                         "<updated>([^<]+)</updated>");
    std::vector<int> weeks;
    for (std::sregex_iterator it(text.begin(), text.end(), ids), end; it != end; ++it) {
        weeks.push_back(std::stoi((*it)[1]));
        EXPECT_EQ((*it)[2], feed_date(weeks.back()));
    }
    std::vector<int> expected;
    for (int week = 25; week > 25 - int(feed_weeks); --week)
        expected.push_back(week);
    EXPECT_EQ(weeks, expected);

    // Well formed: past the feed's own elements no '<' is left, and every
    // '&' starts an entity; the news is HTML written as text.
    const std::string bare = std::regex_replace(
        text, std::regex("<\\?xml[^>]*>|</?(feed|title|id|link|updated|author|name|generator|"
                         "entry|content)( [a-z]+=\"[^\"<]*\")*/?>"),
        "");
    EXPECT_EQ(bare.find('<'), std::string::npos) << bare.substr(bare.find('<'), 200);
    EXPECT_TRUE(std::regex_search(text, std::regex("&lt;li&gt;&lt;strong&gt;Results")));
    EXPECT_FALSE(std::regex_search(text, std::regex("&(?!(lt|gt|amp|quot);)")));
    EXPECT_EQ(text.find("&lt;script"), std::string::npos) << "a name is escaped twice in the news";
}

TEST_F(SiteFeedOfALeague, AnEntryStaysTheSameWhenLaterWeeksAreAdded) {
    add_weeks(10);
    const auto before = entries(feed());
    EXPECT_EQ(before.size(), 10u);
    EXPECT_EQ(entries(feed()), before) << "the same league gives the same feed";
    add_weeks(12);
    const auto after = entries(feed());
    ASSERT_EQ(after.size(), 12u);
    // Weeks 0 to 8 were told before and are told alike; week 9's news is about
    // the week itself and does not change either.
    for (const auto& [id, entry] : before)
        EXPECT_EQ(after.at(id), entry) << id;
    EXPECT_EQ(entries(feed("Another league")).begin()->first.find("urn:grelt-stats:league:another-league:week:"), 0u);
}

} // namespace
