/*
 * Makes the static site of a league and hands it out file by file. write_league_site builds the
 * links, the frame and the story once and passes them to the page makers, whose strings go through
 * one emit that writes nothing more after a failure. The order counts: pages that need the weeks'
 * news come before it is freed, and the parts of a long page go out before its tail.
 * publish_report wraps this in a folder replacement with a background writer, and
 * publish_league_site settles the site's name before that.
 */
#include "views/league_report.h"

#include "files/background_folder_files.h"
#include "files/file_bytes.h"
#include "model/figure_catalogue.h"
#include "model/folded_compare.h"
#include "model/grelt_player.h"
#include "model/grelt_statistics.h"
#include "model/grelt_team.h"
#include "model/race.h"
#include "story/league_story.h"
#include "story/standings_order.h"
#include "views/graph_series.h"
#include "views/html_text.h"
#include "views/report_assets.h"
#include "views/report_league_name.h"
#include "views/row_sorting.h"
#include "views/site_frame.h"
#include "views/site_links.h"
#include "views/site_feed.h"
#include "views/site_player_page.h"
#include "views/site_records_page.h"
#include "views/site_season_pages.h"
#include "views/site_story_parts.h"
#include "views/site_search_index.h"
#include "views/site_table.h"
#include "views/site_team_page.h"
#include "views/site_week_dates.h"
#include "views/site_week_pages.h"
#include "views/site_graph.h"
#include "views/table_builder.h"
#include "views/table_columns.h"
#include "views/table_making.h"
#include "views/table_names.h"
#include "views/table_source.h"
#include "views/table_writers.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace {

constexpr char separator = '.';

// An upper limit: home_page shows fewer when fewer players have played this season.
constexpr std::size_t leaders_shown = 5;

// The file name of a table's page in the tables folder.
std::string table_page_name(table_view view, column_set set) {
    return std::string(view_key(view)) + '-' + std::string(set_key(set)) + ".html";
}

// An empty target means a cell without a link, so it has to stay empty; with the prefix it would
// become a link to the folder above.
std::string prefixed(std::string_view prefix, const std::string& target) {
    return target.empty() ? target : std::string(prefix) + target;
}

// Teams in the league's standings order.
table standings(const grelt_statistics& league) {
    // Pointers are sorted, not teams, so the league keeps its own order, which write_league_site
    // relies on to match teams with their stories and graphs.
    std::vector<const grelt_team*> teams;
    for (const grelt_team_ptr& team : league.teams)
        teams.push_back(team.get());
    const auto key = [](const grelt_team* team) {
        const team_counters& season = team->season_stats;
        return standing_key{season.wins, season.losses, season.ties, team->name};
    };
    // The sort is stable, so teams that ranks_above puts in neither order stay as the league lists
    // them.
    std::stable_sort(teams.begin(), teams.end(), [&](const grelt_team* a, const grelt_team* b) {
        return ranks_above(key(a), key(b));
    });
    // The cells of add_row below must follow this order, and teams_index takes the team's name
    // from column 0 to find its page.
    table t = make_table({{"team name", sort_kind::text},
                          {"coach", sort_kind::text},
                          {"wins", sort_kind::whole_number},
                          {"losses", sort_kind::whole_number},
                          {"ties", sort_kind::whole_number},
                          {"value", sort_kind::whole_number}});
    for (const grelt_team* team : teams)
        add_row(t, {team->name, team->coach, std::to_string(team->season_stats.wins),
                    std::to_string(team->season_stats.losses),
                    std::to_string(team->season_stats.ties), std::to_string(team->value)});
    return t;
}

void append_tables_list(std::string& page) {
    page += "<h2 id=\"tables\">Tables</h2>\n" + wide_box("Tables") + "<table>\n<tbody>\n";
    for (const table_view view : all_table_views) {
        page += "<tr><th>";
        page += view_title(view);
        page += "</th>";
        for (const column_set set : all_column_sets) {
            // The file name comes from the same function that names the written page, so link and
            // file cannot drift apart. The path starts at the site's root, which fits the home
            // page only.
            page += "<td><a href=\"tables/" + table_page_name(view, set) + "\">";
            page += set_caption(set);
            page += "</a></td>";
        }
        page += "</tr>\n";
    }
    page += "</tbody>\n</table>\n</div>\n";
}

std::string home_page(const grelt_statistics& league, const league_story& story,
                      const site_frame& frame, const site_links& links) {
    std::string page = page_start(frame, {}, "");
    page += "<h1>";
    // The league's name is UTF-8, while the column names further down go through the Windows-1252
    // form.
    append_html_utf8(page, frame.league_name);
    page += "</h1>\n";
    // A moved player's record of the team he left is neither another player
    // nor dead.
    std::size_t players = 0;
    std::size_t dead = 0;
    for (const player_career& career : story.players)
        if (!moved_on(career)) {
            ++players;
            // Counted inside the same test as the players, so the dead can never outnumber them:
            // three records, one moved on and one of the others dead, give "2 players (1 dead)".
            dead += career.player->dead ? 1 : 0;
        }
    page += "<p class=\"note\">" + frame.when + " (league week " +
            std::to_string(league.league_week) + "): " + std::to_string(league.teams.size()) +
            " teams, " + std::to_string(players) + " players (" +
            std::to_string(dead) + " dead).</p>\n";

    // Without news for the last week the pointer is null and the whole section is left out.
    if (const week_news* news = story.news(story.last_week)) {
        page += "<h2>This week</h2>\n";
        append_week_news(page, *news, links, "");
        page += "<p><a href=\"" + week_page_name(news->week) +
                "\">The week's page, and the weeks before it</a></p>\n";
    }
    page += "<h2>Standings</h2>\n";
    append_standings(page, story.standings(), links, "");
    page += "<p><a href=\"seasons/index.html\">Every season and its champion</a> \u00b7 "
            "<a href=\"records.html\">All-time records</a> \u00b7 "
            "<a href=\"feed.xml\">News feed</a></p>\n";
    page += "<h2>Leaders of the season</h2>\n<div class=\"grid\">\n";
    // Those who played this season; the dead of earlier seasons keep their
    // last season's figures.
    std::vector<const grelt_player*> playing;
    for (const grelt_player_ptr& player : league.players)
        if (player->last_season_played == league.season)
            playing.push_back(player.get());
    for (const figure_entry* figure : season_leader_figures()) {
        // Used both for ranking and for the printed cell, so the number shown is the one that
        // decided the place. The player's value is no season counter and is read from the player
        // itself.
        const auto value = [&](const grelt_player* player) {
            return figure->reading == figure_reading::value
                       ? int(player->value)
                       : whole_figure_of(*figure, player->season_stats);
        };
        // Among equals, the one first seen first.
        std::vector<const grelt_player*> order = playing;
        // Keeps the middle iterator of partial_sort inside the list: with three players it is 3,
        // and with none the table simply has no rows.
        const std::size_t shown = std::min(leaders_shown, order.size());
        std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(shown),
                          order.end(), [&](const grelt_player* a, const grelt_player* b) {
                              // partial_sort is not stable, so equal values must be settled here.
                              // Values 7, 9, 7 with first weeks 5, 2, 3 come out as the 9, then
                              // the 7 of week 3, then the 7 of week 5.
                              return value(a) != value(b) ? value(a) > value(b)
                                                          : a->first_week_played < b->first_week_played;
                          });
        table leaders = make_table({{"name", sort_kind::text},
                                    {"team name", sort_kind::text},
                                    {std::string(figure->column), sort_kind::whole_number}});
        for (std::size_t i = 0; i < shown; ++i)
            add_row(leaders, {order[i]->name, order[i]->team_name, std::to_string(value(order[i]))});
        page += "<div>\n<h3>";
        // Turns the first letter into a capital, 'v' into 'V' for instance. This needs a column
        // name that is not empty and starts with a letter from a to z.
        page += static_cast<char>(figure->column.front() - 'a' + 'A');
        append_html_text(page, figure->column.substr(1));
        page += "</h3>\n";
        // Rows were added in the order of the sorted list, so row r belongs to order[r]; the links
        // depend on the two staying in step.
        append_html_table(page, leaders, {}, [&](std::size_t r, std::size_t c) -> std::string {
            if (c == 0)
                return links.player_page(*order[r]);
            return c == 1 ? links.team_page(order[r]->team_name) : std::string();
        });
        page += "</div>\n";
    }
    page += "</div>\n";
    append_tables_list(page);
    page += page_end("");
    return page;
}

// The table's rows are made one at a time: a player table of a large
// league holds tens of thousands.
std::string table_page(const site_frame& frame, const grelt_statistics& league, table_view view,
                       column_set set, const table_options& options, const site_links& links,
                       const page_spill& spill) {
    // The page lies in the tables folder, one level below the root, hence "../" here and at its
    // end. Links to the other column sets need no prefix, since those pages are its neighbours.
    std::string page = page_start(frame, table_title(view, set), "../");
    page += "<p>";
    for (const column_set other : all_column_sets) {
        if (other == set) {
            page += "<strong>";
            page += set_caption(other);
            page += "</strong> ";
        } else {
            page += "<a href=\"" + table_page_name(view, other) + "\">";
            page += set_caption(other);
            page += "</a> ";
        }
    }
    page += "</p>\n";
    const table_source source(league, view, set, options, separator);
    table_row row;
    // Shared by the two callbacks below: making a row sets it and link reads it, so a row's cells
    // have to be linked before the next row is made. Null marks a row that stands for a team.
    const grelt_player* player = nullptr;
    // A player table links its name and team cells, a team table its team
    // cells, to their pages.
    const auto link = [&](const table_row&, std::size_t c) -> std::string {
        if (player == nullptr)
            return c == 0 ? links.team_page(row.text(0)) : std::string();
        return c == 1 ? links.row_page(*player)
               : c == 2 ? links.team_page(player->team_name)
                        : std::string();
    };
    append_site_table(
        page, source.columns(), source.row_count(),
        [&](std::size_t r) -> const table_row& {
            // One row object is filled again for every row and returned by reference, so its
            // contents last only until the next call.
            source.make_row(r, row);
            player = source.row_player(r);
            return row;
        },
        "stats", link, spill);
    // If spill has taken earlier parts, page holds only what came after them, so the caller must
    // still emit the returned string under the same path.
    page += page_end("../");
    return page;
}

std::string teams_index(const grelt_statistics& league, const site_frame& frame,
                        const site_links& links) {
    std::string page = page_start(frame, "Teams", "../");
    const table teams = standings(league);
    page += wide_box("Teams");
    append_html_table(page, teams, "sortable", [&](std::size_t r, std::size_t c) -> std::string {
        // Page paths start at the site's root, as write_league_site uses them as file names too;
        // from inside the teams folder they need "../" in front.
        return c == 0 ? prefixed("../", links.team_page(teams.rows[r].text(0))) : std::string();
    });
    page += "</div>\n" + page_end("../");
    return page;
}

std::string players_index(const grelt_statistics& league, const site_frame& frame,
                          const site_links& links, const page_spill& spill) {
    std::string page = page_start(frame, "Players", "../");
    // make_table serves only to get the columns; the rows are made one at a time below, so no
    // table of all players is ever held.
    const std::vector<table_column> columns = make_table({{"race", sort_kind::text},
                                                          {"name", sort_kind::text},
                                                          {"team name", sort_kind::text},
                                                          {"value", sort_kind::whole_number},
                                                          {"state", sort_kind::text}})
                                                  .columns;
    std::vector<const grelt_player*> all;
    for (const grelt_player_ptr& player : league.players)
        all.push_back(player.get());
    // Names that compare equal when folded keep the league's order, since the sort is stable.
    std::stable_sort(all.begin(), all.end(), [](const grelt_player* a, const grelt_player* b) {
        return compare_folded(a->name, b->name) < 0;
    });
    table_row row;
    // The caption is the first cell, so five columns need four sub-items. They must exist before
    // the row callback writes to them by index.
    row.sub_items.resize(columns.size() - 1);
    // Set by the row callback and read by the link callback, so links are right only for the row
    // made last.
    const grelt_player* shown = nullptr;
    append_site_table(
        page, columns, all.size(),
        [&](std::size_t r) -> const table_row& {
            shown = all[r];
            row.caption.text = race_name(shown->race);
            row.sub_items[0].text = shown->name;
            row.sub_items[1].text = shown->team_name;
            row.sub_items[2].text = std::to_string(shown->value);
            row.sub_items[3].text = shown->dead ? "dead" : "living";
            return row;
        },
        "players", [&](const table_row&, std::size_t c) -> std::string {
            // Column numbers count the caption as 0, so column 1 is sub_items[0], the name, and
            // column 2 is sub_items[1], the team.
            if (c == 1)
                return links.player_page(*shown);
            return c == 2 ? links.team_page(shown->team_name) : std::string();
        },
        spill);
    page += page_end("../");
    return page;
}

// The team graphs of each team, drawn once for all teams.
std::vector<std::string> team_graphs(const grelt_statistics& league) {
    // One string for each team, in the order of league.teams; write_league_site picks them by that
    // index.
    std::vector<std::string> graphs(league.teams.size());
    for (const figure_entry* figure : team_page_graph_figures()) {
        // The figure's place among all team graph figures, not among those drawn here; it selects
        // the lines and the caption, and keeps the names of several graphs on one page apart.
        const int tab = static_cast<int>(place_in(team_graph_figures(), *figure));
        // The lines of all teams come from a single call for each figure and are then dealt out,
        // instead of being worked out again for each team.
        const graph_lines all = team_graph_lines(league, tab, true);
        const std::string caption =
            std::string(team_graph_captions()[static_cast<std::size_t>(tab)]) + " this season";
        // The second bound keeps the index valid if there are fewer lines than teams; such a team
        // goes without this graph.
        for (std::size_t t = 0; t < graphs.size() && t < all.lines.size(); ++t) {
            graph_lines one;
            one.title = all.title;
            one.lines.push_back(all.lines[t]);
            graphs[t] += site_graph(one, {460, 240, separator, "graph" + std::to_string(tab)},
                                    caption);
        }
    }
    return graphs;
}

} // namespace

file_result write_league_site(const grelt_statistics& league, const report_options& options,
                              const site_file_writer& write) {
    const site_links links(league);
    const site_frame frame = frame_of(league, options.league_name);
    file_result written = file_result::ok();
    // After a failure this does nothing and written keeps that first failure, so calls may follow
    // each other unchecked. Its argument is still made, though, which is why the long loops below
    // test the returned value.
    const auto emit = [&](std::string path, std::string bytes) {
        if (written)
            written = write({std::move(path), std::move(bytes)});
        return bool(written);
    };
    emit("report.css", std::string(report_stylesheet));
    emit("report.js", std::string(report_script));
    emit("search.js", site_search_index(league, links));

    // Not const, because its weeks are dropped once the last page that tells them is out; its
    // players and teams are needed to the end.
    league_story story = tell_story(league);
    std::string home = home_page(league, story, frame, links);
    // The home page must contain "<title>": if find came back with npos, insert would throw
    // std::out_of_range. The name kept here is what lets a later report go on using it.
    home.insert(home.find("<title>"),
                league_name_meta(options.league_name) +
                    "<link rel=\"alternate\" type=\"application/atom+xml\" href=\"feed.xml\" "
                    "title=\"News\">\n");
    emit("index.html", std::move(home));

    emit("records.html", site_records_page(story, frame, links));
    std::vector<int> weeks;
    for (const week_news& news : story.weeks)
        weeks.push_back(news.week);
    const std::map<int, std::string> dates =
        dated_weeks(options.week_dates, weeks, atom_time(options.published_at));
    emit("feed.xml", site_feed(story, options.league_name, links, dates));
    // The same dates go into the feed and into this file, which publish_report reads back at the
    // next publishing, so a week keeps its date when the site is replaced.
    emit(std::string(week_dates_file), week_dates_text(dates));
    // The season and week pages are handed to write directly, not through emit, so the check and
    // the keeping of the result have to be done here.
    if (written)
        written = write_season_pages(league, story, frame, links, write);
    if (written)
        written = write_week_pages(story, frame, links, write);
    // No page after these tells the weeks' news: a long league's is large.
    std::vector<week_news>().swap(story.weeks);

    // A long page goes out in parts as it grows.
    const auto spill_to = [&](const std::string& path) {
        // The path is captured by value, since the argument may be a temporary that is gone when
        // the page spills; emit is a local that outlives each use.
        return [&emit, path](std::string& page) {
            emit(path, std::move(page));
            // A moved-from string has no promised contents, so it is cleared to let the next part
            // start empty.
            page.clear();
        };
    };
    for (const table_view view : all_table_views)
        for (const column_set set : all_column_sets) {
            const std::string path = "tables/" + table_page_name(view, set);
            // The table's earlier parts go out while table_page runs, and this emit adds the last
            // one. Leaving at the first failure saves making the remaining tables.
            if (!emit(path, table_page(frame, league, view, set, options.tables, links,
                                       spill_to(path))))
                return written;
        }


    const std::vector<std::string> graphs = team_graphs(league);
    emit("teams/index.html", teams_index(league, frame, links));
    // Everyone who played for a team, by its name: a player keeps the team
    // it was first seen in.
    std::unordered_map<std::string_view, std::vector<const player_career*>> players_of;
    // The map holds views of the players' team names and pointers into story.players, so neither
    // may change while the team pages are made.
    for (const player_career& career : story.players)
        players_of[career.player->team_name].push_back(&career);
    // Counts along with league.teams to pick the story and the graphs of the same team, so it must
    // advance for every team, even one without players.
    std::size_t t = 0;
    for (const grelt_team_ptr& team : league.teams) {
        // A team nobody is recorded for has no entry; its page then gets an empty span.
        const auto players = players_of.find(team->name);
        emit(links.team_page(*team),
             site_team_page(frame, links, *team, story.teams[t],
                            players == players_of.end()
                                ? std::span<const player_career* const>()
                                : std::span<const player_career* const>(players->second),
                            graphs[t]));
        ++t;
    }
    emit("players/index.html",
         players_index(league, frame, links, spill_to("players/index.html")));
    // story.players is read in step with league.players, one record for each player, so the two
    // must have the same order.
    std::size_t p = 0;
    for (const grelt_player_ptr& player : league.players)
        if (!emit(links.player_page(*player),
                  site_player_page(frame, links, *player, story.players[p++])))
            break;
    return written;
}

file_result publish_report(const grelt_statistics& league, report_options options,
                           const std::string& folder) {
    // Opened before any page is made, so a folder that cannot be replaced ends the work at once.
    folder_replacement replacement(folder, "index.html", report_mark);
    if (!replacement.state())
        return replacement.state();
    // The site being replaced tells when it first published each week.
    std::vector<std::uint8_t> kept;
    // This has to be read before the replacement is finished, while the old site still stands. If
    // it cannot be read, as with a first report, the dates passed in options stay in force.
    if (read_file_bytes(folder + "/" + std::string(week_dates_file), kept, 1 << 20))
        options.week_dates = read_week_dates(
            std::string_view(reinterpret_cast<const char*>(kept.data()), kept.size()));
    options.published_at = publishing_time();
    // Each page is written while the next is made.
    background_folder_files adding(replacement);
    // The result of add is the result of write, so a failure it reports stops the making of
    // further pages.
    file_result written = write_league_site(
        league, options, [&](folder_file&& file) { return adding.add(std::move(file)); });
    // Called even when writing has failed, and before the replacement is finished: only then are
    // the queued files known to be in place, and an error of the background writer is reported
    // first.
    if (file_result added = adding.finish(); !added)
        return added;
    // Leaving without replacement.finish() is what keeps the earlier report as it was.
    if (!written)
        return written;
    return replacement.finish();
}

published_site publish_league_site(const grelt_statistics& league, const table_options& tables,
                                   std::string_view name, const std::string& folder,
                                   const std::string& league_path) {
    report_options options;
    options.tables = tables;
    // The name may come from the site already in the folder, so it has to be settled before
    // publish_report replaces that site.
    options.league_name = site_league_name(name, folder, league_path);
    published_site published{publish_report(league, std::move(options), folder), {}};
    // On failure what stays empty. The week named is the one within the season, not the league
    // week that the home page prints.
    if (published.result)
        published.what = "report of season " + std::to_string(league.season) + " week " +
                         std::to_string(league.season_week);
    return published;
}
