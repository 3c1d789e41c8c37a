#include "views/site_feed.h"

#include "views/html_text.h"
#include "views/site_page_names.h"
#include "views/site_story_parts.h"

#include <cstdio>

std::string feed_date(int league_week) {
    // Days since 1970-01-01 to a civil date (the proleptic Gregorian calendar).
    long long days = 10959 + 7LL * (league_week < 0 ? 0 : league_week); // 2000-01-03
    days += 719468;
    const long long era = days / 146097;
    const long long day_of_era = days - era * 146097;
    const long long year_of_era =
        (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    const long long day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    const long long month_index = (5 * day_of_year + 2) / 153;
    const long long day = day_of_year - (153 * month_index + 2) / 5 + 1;
    const long long month = month_index < 10 ? month_index + 3 : month_index - 9;
    const long long year = year_of_era + era * 400 + (month <= 2 ? 1 : 0);
    char text[96];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lldT00:00:00Z", year, month, day);
    return text;
}

std::string site_feed(const league_story& story, std::string_view league_name,
                      const site_links& links) {
    const std::string id = "urn:grelt-stats:league:" + page_slug(league_name, "league");
    std::string feed = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                       "<feed xmlns=\"http://www.w3.org/2005/Atom\">\n<title>";
    append_html_utf8(feed, league_name);
    feed += ": the week's news</title>\n<id>" + id +
            "</id>\n<link rel=\"alternate\" type=\"text/html\" href=\"index.html\"/>\n"
            "<link rel=\"self\" type=\"application/atom+xml\" href=\"feed.xml\"/>\n<updated>" +
            feed_date(story.last_week) + "</updated>\n<author><name>";
    append_html_utf8(feed, league_name);
    feed += "</name></author>\n<generator>grelt-stats report</generator>\n";
    std::size_t written = 0;
    for (auto week = story.weeks.rbegin(); week != story.weeks.rend() && written < feed_weeks;
         ++week, ++written) {
        const std::string when =
            "Season " + std::to_string(week->season) + ", league week " + std::to_string(week->week);
        feed += "<entry>\n<title>" + when + "</title>\n<id>" + id + ":week:" +
                std::to_string(week->week) + "</id>\n<updated>" + feed_date(week->week) +
                "</updated>\n<link rel=\"alternate\" type=\"text/html\" href=\"index.html\"/>\n"
                "<content type=\"html\">";
        std::string news;
        append_week_news(news, *week, links, "");
        append_xml_utf8(feed, news);
        feed += "</content>\n</entry>\n";
    }
    feed += "</feed>\n";
    return feed;
}
