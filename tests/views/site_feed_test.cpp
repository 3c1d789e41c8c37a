#include "views/site_feed.h"

#include "model/grelt_player.h"
#include "model/grelt_statistics.h"
#include "model/grelt_team.h"
#include "simulator/league_simulator.h"
#include "views/site_links.h"
#include "views/site_week_dates.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace {

TEST(SiteFeed, TimesAreWrittenAsAtomWritesThem) {
    const std::pair<long long, const char*> times[] = {
        {0, "1970-01-01T00:00:00Z"},          {951782400, "2000-02-29T00:00:00Z"},
        {1766041886, "2025-12-18T07:11:26Z"}, {4102444799, "2099-12-31T23:59:59Z"}};
    for (const auto& [seconds, text] : times)
        EXPECT_EQ(atom_time(seconds), text) << seconds;
}

TEST(SiteFeed, TheSiteRemembersWhenItFirstPublishedEachWeek) {
    // What a site kept: bad lines are passed over, not carried into the feed.
    const std::map<int, std::string> kept = read_week_dates(
        "0 2025-01-06T10:00:00Z\n1 2025-01-13T10:00:00Z\n2 2025-01-20 10:00\n-3 2025-01-06T10:00:00Z\n"
        "x 2025-01-06T10:00:00Z\n4 2025-01-27T10:00:00Z<b>\n5 2025-02-03T10:00:00Z");
    EXPECT_EQ(kept, (std::map<int, std::string>{{0, "2025-01-06T10:00:00Z"},
                                                {1, "2025-01-13T10:00:00Z"},
                                                {5, "2025-02-03T10:00:00Z"}}));
    // Known weeks keep their date, new ones take the run's; weeks no longer
    // in the league are forgotten.
    const std::map<int, std::string> dates = dated_weeks(kept, {1, 2, 5}, "2025-03-01T00:00:00Z");
    EXPECT_EQ(dates, (std::map<int, std::string>{{1, "2025-01-13T10:00:00Z"},
                                                 {2, "2025-03-01T00:00:00Z"},
                                                 {5, "2025-02-03T10:00:00Z"}}));
    EXPECT_EQ(read_week_dates(week_dates_text(dates)), dates);
}

// The entries of a feed by id, each with its whole text. Cut by hand: the
// standard library's regex recurses once per character it skips, which runs
// out of stack over a whole entry in an unoptimized sanitizer build.
std::map<std::string, std::string> entries(const std::string& feed) {
    std::map<std::string, std::string> found;
    const std::regex head("<entry>\n<title>[^<]*</title>\n<id>([^<]*)</id>");
    for (std::size_t at = feed.find("<entry>"); at != std::string::npos;
         at = feed.find("<entry>", at + 1)) {
        const std::size_t close = feed.find("</entry>\n", at);
        if (close == std::string::npos)
            break;
        const std::string text = feed.substr(at, close + 9 - at);
        std::smatch id;
        if (std::regex_search(text, id, head, std::regex_constants::match_continuous))
            found[id[1]] = text;
    }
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
    // Week N was first published on day N of 2025.
    std::string feed(std::string_view name = "Sunday <League> & Co") {
        const league_story story = tell_story(league_);
        std::map<int, std::string> dates;
        for (const week_news& week : story.weeks)
            dates[week.week] = atom_time(1735689600 + 86400LL * week.week);
        return site_feed(story, name, site_links(league_), dates);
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
                                 "<title>Sunday &lt;League&gt; &amp; Co: the week's news</title>\n"
                                 "<id>urn:grelt-stats:league:sunday-league-co</id>\n"));
    EXPECT_TRUE(text.ends_with("</entry>\n</feed>\n"));
    EXPECT_NE(text.find("<updated>2025-01-26T00:00:00Z</updated>\n<author><name>"), std::string::npos)
        << "the feed is as new as its latest week, 25";

    // The latest twenty weeks, newest first, each with its own id and date.
    // Each links to its week's page.
    const std::regex ids("<id>urn:grelt-stats:league:sunday-league-co:week:([0-9]+)</id>\n"
                         "<updated>([^<]+)</updated>\n<link rel=\"alternate\" type=\"text/html\" "
                         "href=\"weeks/week-([0-9]+).html\"/>");
    std::vector<int> weeks;
    for (std::sregex_iterator it(text.begin(), text.end(), ids), end; it != end; ++it) {
        weeks.push_back(std::stoi((*it)[1]));
        EXPECT_EQ((*it)[2], atom_time(1735689600 + 86400LL * weeks.back()));
        EXPECT_EQ(std::stoi((*it)[3]), weeks.back());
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

TEST_F(SiteFeedOfALeague, ANameCannotBreakTheFeed) {
    add_weeks(2);
    // "]]>" may not stand in XML text, U+FFFE and U+FFFF nowhere in XML.
    const std::string text = feed("Cup ]]> \xEF\xBF\xBE\xEF\xBF\xBF end");
    EXPECT_NE(text.find("<title>Cup ]]&gt; \xEF\xBF\xBD\xEF\xBF\xBD end: the week's news</title>"),
              std::string::npos);
    EXPECT_NE(text.find("<name>Cup ]]&gt; \xEF\xBF\xBD\xEF\xBF\xBD end</name>"), std::string::npos);
    EXPECT_EQ(text.find("]]>"), std::string::npos);
    EXPECT_EQ(text.find("\xEF\xBF\xBE"), std::string::npos);
    EXPECT_EQ(text.find("\xEF\xBF\xBF"), std::string::npos);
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
