/*
 * Writes the index of seasons and then one page for each season, handing each finished text to the
 * write callback. The team graphs are made once over the whole league, coloured, and then cut to a
 * season's weeks for each page, so a team keeps its colour from season to season. Finished seasons
 * come from story.seasons; the one under way is worked out from the last finished week and the
 * current standings. The first write that fails ends the work, and its result goes back to the
 * caller.
 */
#include "views/site_season_pages.h"

#include "model/grelt_statistics.h"
#include "views/graph_series.h"
#include "views/site_frame.h"
#include "views/site_links.h"
#include "views/site_story_parts.h"
#include "views/site_week_pages.h"
#include "views/site_graph.h"
#include "views/team_line_colours.h"

#include <algorithm>

namespace {

// The team graphs of a season page: tab and caption.
constexpr std::pair<int, std::string_view> season_graphs[] = {
    {16, "Wins during the season"},
    {0, "Rushing tiles during the season"},
    {5, "Kills and injuries caused during the season"},
    {19, "Value during the season"}};

// The lines of every team, keeping the points of weeks first to last.
graph_lines weeks_between(const graph_lines& all, int first, int last) {
    // Copies, so the shared league-wide graphs stay whole for the next season's page. Both ends
    // count: with first 21 and last 40, points at weeks 21 and 40 are kept, 20 and 41 are not.
    graph_lines some;
    some.title = all.title;
    for (const graph_line& line : all.lines) {
        graph_line kept;
        kept.title = line.title;
        kept.color = line.color;
        // Points are in week order: find the season's stretch.
        const auto begin = std::lower_bound(
            line.points.begin(), line.points.end(), first,
            [](const graph_point& point, int week) { return point.x < week; });
        for (auto point = begin; point != line.points.end() && point->x <= last; ++point)
            kept.points.push_back(*point);
        // A team with no point in these weeks gets no line. Colours were set by position before
        // this cut, so dropping a line does not shift those of the others.
        if (!kept.points.empty())
            some.lines.push_back(std::move(kept));
    }
    return some;
}

// finished is null for the season under way, which changes the note and the standings heading and
// leaves out champion and leaders. graphs must follow the order of season_graphs and be no longer,
// since captions are taken by the same index.
std::string season_page(const site_frame& frame, const site_links& links, int season,
                        int first_week, int last_week, std::span<const standing> standings,
                        const season_summary* finished,
                        const std::vector<graph_lines>& graphs) {
    std::string page = page_start(frame, "Season " + std::to_string(season), "../");
    page += "<p class=\"note\">League weeks " + std::to_string(first_week) + " to " +
            std::to_string(last_week) + (finished ? "." : ", under way.") + "</p>\n<p class=\"weeks\">Week by week:";
    // The link goes by league week, but its text counts from the season's first week, which reads
    // 0: with first_week 21, league week 24 reads 3.
    for (int week = first_week; week <= last_week; ++week)
        page += " <a href=\"../" + week_page_name(week) + "\">" + std::to_string(week - first_week) +
                "</a>";
    page += "</p>\n";
    // A finished season can still lack a champion; the line is then left out.
    if (finished != nullptr && finished->champion != nullptr) {
        page += "<p class=\"champion\">Champion: <strong>";
        append_team_link(page, finished->champion, links, "../");
        page += "</strong></p>\n";
    }
    page += finished ? "<h2>Final standings</h2>\n" : "<h2>Standings so far</h2>\n";
    append_standings(page, standings, links, "../");
    if (finished != nullptr) {
        page += "<h2>Leaders of the season</h2>\n";
        append_leaders(page, finished->leaders, links, "../");
    }
    page += "<h2>The season week by week</h2>\n<div class=\"grid\">\n";
    // The index in the id keeps the graphs of one page apart.
    for (std::size_t g = 0; g < graphs.size(); ++g)
        page += site_graph(weeks_between(graphs[g], first_week, last_week),
                          {560, 260, '.', "graph" + std::to_string(g)}, season_graphs[g].second);
    page += "</div>\n" + page_end("../");
    return page;
}

} // namespace

// The name starts at the site's root, as the writer gets it; a page inside seasons/ needs "../"
// before it or must use the bare file name, as the index does.
std::string season_page_name(int season) {
    return "seasons/season-" + std::to_string(season) + ".html";
}

file_result write_season_pages(const grelt_statistics& league, const league_story& story,
                               const site_frame& frame, const site_links& links,
                               const site_file_writer& write) {
    std::vector<graph_lines> graphs;
    const std::vector<color_value> colours = team_line_colours(league.teams);
    for (const auto& [tab, caption] : season_graphs) {
        graphs.push_back(team_graph_lines(league, tab, true));
        // Line t takes the colour of team t, so team_graph_lines must give its lines in the order
        // of league.teams. The loop stops at the shorter of the two, and a line beyond the colours
        // keeps the one it had.
        for (std::size_t t = 0; t < graphs.back().lines.size() && t < colours.size(); ++t)
            graphs.back().lines[t].color = colours[t];
    }

    std::string index = page_start(frame, "Seasons", "../");
    index += wide_box("Seasons") + "<table>\n<thead>\n<tr><th>season</th><th>league weeks</th>"
             "<th>champion</th></tr>\n</thead>\n<tbody>\n";
    // Season links have no "../", as the index lies in the same folder as the season pages; the
    // champion's link has to climb out of it. Rows go into index by reference, so all must be
    // added before index is moved into the write below.
    const auto index_row = [&](int season, int first, int last, const grelt_team* champion) {
        index += "<tr><td><a href=\"season-" + std::to_string(season) + ".html\">Season " +
                 std::to_string(season) + "</a></td><td>" + std::to_string(first) + "\u2013" +
                 std::to_string(last) + "</td><td>";
        if (champion != nullptr)
            append_team_link(index, champion, links, "../");
        else
            index += "<span class=\"note\">under way</span>";
        index += "</td></tr>\n";
    };
    // The season under way first, then the finished ones, the latest first.
    int current_first = 0;
    if (!story.seasons.empty())
        current_first = story.seasons.back().last_week + 1;
    // A new season counts once a week lies past the last finished one and there are standings to
    // show. If the last finished season ended at week 20, current_first is 21: a last_week of 20
    // means none is under way, 21 means one is. With no finished season the count starts at week
    // 0.
    const bool under_way = story.last_week >= current_first && !story.standings().empty();
    if (under_way)
        index_row(story.season, current_first, story.last_week, nullptr);
    for (auto season = story.seasons.rbegin(); season != story.seasons.rend(); ++season)
        index_row(season->season, season->first_week, season->last_week, season->champion);
    index += "</tbody>\n</table>\n</div>\n" + page_end("../");
    if (file_result written = write({"seasons/index.html", std::move(index)}); !written)
        return written;

    // The address of the summary is what marks the page as that of a finished season.
    for (const season_summary& season : story.seasons)
        if (file_result written = write(
                {season_page_name(season.season),
                 season_page(frame, links, season.season, season.first_week, season.last_week,
                             season.standings, &season, graphs)});
            !written)
            return written;
    // The same test as for the index row, so the row and the page it links to come together.
    if (under_way)
        return write({season_page_name(story.season),
                      season_page(frame, links, story.season, current_first, story.last_week,
                                  story.standings(), nullptr, graphs)});
    return file_result::ok();
}
