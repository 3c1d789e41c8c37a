/*
 * Writes one HTML page for each week of the league's story. write_week_pages walks the weeks in
 * order and passes each, with its neighbours in the list, to week_page, which builds the text from
 * the shared frame, news and standings parts. The writer gets each page as soon as it is built.
 */
#include "views/site_week_pages.h"

#include "views/site_frame.h"
#include "views/site_season_pages.h"
#include "views/site_story_parts.h"

namespace {

std::string week_page(const site_frame& frame, const site_links& links, const week_news& news,
                      const week_news* before, const week_news* after) {
    std::string page = page_start(frame, week_heading(news), "../");
    page += "<p class=\"note\">";
    // A null neighbour marks the first or last week, whose link is left out together with its dot.
    // The names count from the site's root, so "../" leads up from the weeks folder first.
    if (before != nullptr)
        page += "<a href=\"../" + week_page_name(before->week) + "\">\u2039 League week " +
                std::to_string(before->week) + "</a> \u00b7 ";
    page += "<a href=\"../" + season_page_name(news.season) + "\">Season " +
            std::to_string(news.season) + "</a>";
    if (after != nullptr)
        page += " \u00b7 <a href=\"../" + week_page_name(after->week) + "\">League week " +
                std::to_string(after->week) + " \u203a</a>";
    page += "</p>\n<h2>Results and news</h2>\n";
    append_week_news(page, news, links, "../");
    page += "<h2>Standings after the week</h2>\n";
    append_standings(page, news.standings, links, "../");
    page += page_end("../");
    return page;
}

} // namespace

std::string week_page_name(int league_week) {
    return "weeks/week-" + std::to_string(league_week) + ".html";
}

std::string week_heading(const week_news& news) {
    return "Season " + std::to_string(news.season) + ", week " + std::to_string(news.season_week) +
           " (league week " + std::to_string(news.week) + ")";
}

file_result write_week_pages(const league_story& story, const site_frame& frame,
                             const site_links& links, const site_file_writer& write) {
    const std::vector<week_news>& weeks = story.weeks;
    // Neighbours are taken by place in the list, not by week number, so a gap in the numbers still
    // links to an existing page. The first write that fails ends the loop and its result is
    // returned; pages written before it stay.
    for (std::size_t i = 0; i < weeks.size(); ++i)
        if (file_result written =
                write({week_page_name(weeks[i].week),
                       week_page(frame, links, weeks[i], i > 0 ? &weeks[i - 1] : nullptr,
                                 i + 1 < weeks.size() ? &weeks[i + 1] : nullptr)});
            !written)
            return written;
    return file_result::ok();
}
