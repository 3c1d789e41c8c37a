/*
 * Builds the Atom document as one string: a head for the league, then an entry for each of the
 * latest weeks, newest first. The feed's own date stands in the head, so it is worked out in a
 * pass of its own before any entry is written.
 */
#include "views/site_feed.h"

#include "views/html_text.h"
#include "views/site_page_names.h"
#include "views/site_story_parts.h"
#include "views/site_week_dates.h"
#include "views/site_week_pages.h"

#include <algorithm>

std::string site_feed(const league_story& story, std::string_view league_name,
                      const site_links& links, const std::map<int, std::string>& dates) {
    // A week without a date gets time zero, so no updated element is left empty.
    const auto date = [&](int week) {
        const auto found = dates.find(week);
        return found == dates.end() ? atom_time(0) : found->second;
    };
    // The feed is as new as its newest entry.
    std::string updated = atom_time(0);
    // size() - i is the week's place from the end, 1 for the last: of 25 weeks, those from i = 5
    // on count. Dates are compared as text, which follows time only while they share one fixed
    // form.
    for (std::size_t i = 0; i < story.weeks.size(); ++i)
        if (story.weeks.size() - i <= feed_weeks)
            updated = std::max(updated, date(story.weeks[i].week));
    const std::string id = "urn:grelt-stats:league:" + page_slug(league_name, "league");
    std::string feed = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                       "<feed xmlns=\"http://www.w3.org/2005/Atom\">\n<title>";
    append_xml_utf8(feed, league_name);
    feed += ": the week's news</title>\n<id>" + id +
            "</id>\n<link rel=\"alternate\" type=\"text/html\" href=\"index.html\"/>\n"
            "<link rel=\"self\" type=\"application/atom+xml\" href=\"feed.xml\"/>\n<updated>" +
            updated + "</updated>\n<author><name>";
    append_xml_utf8(feed, league_name);
    feed += "</name></author>\n<generator>grelt-stats report</generator>\n";
    std::size_t written = 0;
    for (auto week = story.weeks.rbegin(); week != story.weeks.rend() && written < feed_weeks;
         ++week, ++written) {
        feed += "<entry>\n<title>" + week_heading(*week) + "</title>\n<id>" + id + ":week:" +
                std::to_string(week->week) + "</id>\n<updated>" + date(week->week) +
                "</updated>\n<link rel=\"alternate\" type=\"text/html\" href=\"" +
                week_page_name(week->week) + "\"/>\n<content type=\"html\">";
        std::string news;
        append_week_news(news, *week, links, "");
        // The news is HTML already and is escaped once more as a whole, as content of type html
        // requires; a reader undoes that layer and gets the markup back.
        append_xml_utf8(feed, news);
        feed += "</content>\n</entry>\n";
    }
    feed += "</feed>\n";
    return feed;
}
