#include "views/league_report.h"

#include "model/folded_compare.h"
#include "model/grelt_player.h"
#include "model/grelt_statistics.h"
#include "model/grelt_team.h"
#include "model/race.h"
#include "story/standings_order.h"
#include "views/graph_series.h"
#include "views/html_text.h"
#include "views/report_assets.h"
#include "views/row_sorting.h"
#include "views/svg_graph.h"
#include "views/table_builder.h"
#include "views/table_columns.h"
#include "views/table_names.h"
#include "views/table_writers.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

const std::string_view report_mark = "<meta name=\"generator\" content=\"grelt-stats report\">";

namespace {

constexpr char separator = '.';

// The team graphs on a team page (season figures) and the history graphs
// on a player page: tab and whether season figures.
constexpr int team_page_tabs[] = {0, 5, 6, 8, 15, 16, 17, 19};
constexpr std::pair<int, bool> player_page_graphs[] = {{10, true}, {0, false}, {2, false}};
constexpr std::string_view leader_figures[] = {"rushing tiles", "goals scored",  "kills for",
                                               "injuries for",  "checks landed", "sacks for",
                                               "value"};
constexpr std::size_t leaders_shown = 5;

// A file name from a name: ASCII letters and digits, lower case, anything
// else one '-'.
std::string slug_of(std::string_view name, std::string_view fallback) {
    std::string slug;
    for (char c : name) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9'))
            slug += c;
        else if (byte >= 'A' && byte <= 'Z')
            slug += static_cast<char>(byte - 'A' + 'a');
        else if (!slug.empty() && slug.back() != '-')
            slug += '-';
        if (slug.size() >= 40)
            break;
    }
    while (!slug.empty() && slug.back() == '-')
        slug.pop_back();
    return slug.empty() ? std::string(fallback) : slug;
}

// Hands out slugs, each once: a repeated one gets "-2", "-3", ...
class slug_book {
public:
    std::string take(std::string_view name, std::string_view fallback) {
        const std::string base = slug_of(name, fallback);
        std::string slug = base;
        for (int n = 2; !m_taken.insert(slug).second; ++n)
            slug = base + '-' + std::to_string(n);
        return slug;
    }

private:
    std::set<std::string> m_taken;
};

using player_key = std::tuple<int, std::string, std::string>; // race, name, team name

struct site_names {
    std::map<const grelt_team*, std::string> team_pages;           // "teams/x.html"
    std::map<std::string, std::string> team_page_by_name;          // first team of a name
    std::map<const grelt_player*, std::string> player_pages;       // "players/x.html"
    std::map<player_key, const grelt_player*> first_player_of_row; // as player_of_row finds
};

site_names name_pages(const grelt_statistics& league) {
    site_names names;
    slug_book teams;
    for (const grelt_team_ptr& team : league.teams) {
        const std::string page = "teams/" + teams.take(team->name, "team") + ".html";
        names.team_pages[team.get()] = page;
        names.team_page_by_name.emplace(team->name, page);
    }
    slug_book players;
    for (const grelt_player_ptr& player : league.players) {
        names.first_player_of_row.emplace(player_key{player->race, player->name, player->team_name},
                                          player.get());
        if (!player->dead)
            names.player_pages[player.get()] =
                "players/" + players.take(player->name, "player") + ".html";
    }
    return names;
}

std::string relative(std::string_view prefix, const std::string& page) {
    return page.empty() ? page : std::string(prefix) + page;
}

// Links a table's cells to the pages of their player and team.
cell_link table_links(const table& t, bool player_table, const site_names& names,
                      std::string_view prefix) {
    return [&t, player_table, &names, prefix](std::size_t r, std::size_t c) -> std::string {
        const table_row& row = t.rows[r];
        const std::size_t team_column = player_table ? 2 : 0;
        if (c == team_column) {
            const auto team = names.team_page_by_name.find(row.text(c));
            return team == names.team_page_by_name.end() ? std::string()
                                                         : relative(prefix, team->second);
        }
        if (player_table && c == 1 && row.sub_items.size() >= 2) {
            const auto player = names.first_player_of_row.find(
                player_key{row.caption.image_index, row.sub_items[0].text, row.sub_items[1].text});
            if (player == names.first_player_of_row.end())
                return {};
            const auto page = names.player_pages.find(player->second);
            return page == names.player_pages.end() ? std::string()
                                                    : relative(prefix, page->second);
        }
        return {};
    };
}

std::string season_line(const grelt_statistics& league) {
    return "Season " + std::to_string(league.season) + ", week " +
           std::to_string(league.season_week);
}

// The file name of a table's page in the tables folder.
std::string table_page_name(table_view view, column_set set) {
    return std::string(view_key(view)) + '-' + std::string(set_key(set)) + ".html";
}

// The page's start: head, the bar with the way home, and the heading.
// prefix leads from the page's folder to the site's root ("" or "../").
std::string page_start(const grelt_statistics& league, std::string_view title,
                       std::string_view prefix) {
    std::string page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    page += report_mark;
    page += "\n<title>";
    append_html_text(page, title);
    page += "</title>\n<link rel=\"icon\" href=\"data:,\">\n<link rel=\"stylesheet\" href=\"";
    page += prefix;
    page += "report.css\">\n</head>\n<body>\n<header><a href=\"";
    page += prefix;
    page += "index.html\">League</a><a href=\"";
    page += prefix;
    page += "players/index.html\">Players</a>" + season_line(league) + "</header>\n<main>\n<h1>";
    append_html_text(page, title);
    page += "</h1>\n";
    return page;
}

std::string page_end(std::string_view prefix) {
    return "</main>\n<script src=\"" + std::string(prefix) +
           "report.js\"></script>\n</body>\n</html>\n";
}

// A sortable table with its filter box; id names it within the page.
void append_filtered_table(std::string& page, const table& t, std::string_view id,
                           const cell_link& link) {
    const std::string count_id = std::string(id) + "-count";
    page += "<p><input type=\"search\" class=\"filter\" placeholder=\"Filter rows\" "
            "aria-label=\"Filter rows\" data-table=\"" +
            std::string(id) + "\" data-count=\"" + count_id + "\"><span class=\"count\" id=\"" +
            count_id + "\">" + std::to_string(t.rows.size()) + " rows</span></p>\n";
    std::string element;
    append_html_table(element, t, "sortable", link);
    element.insert(6, " id=\"" + std::string(id) + "\""); // after "<table"
    page += "<div class=\"wide\">\n" + element + "</div>\n";
}

table make_table(std::vector<std::pair<std::string, sort_kind>> columns) {
    table t;
    for (auto& [caption, kind] : columns)
        t.columns.push_back({std::move(caption), width_mode::fit_caption, kind});
    return t;
}

void add_row(table& t, std::vector<std::string> cells, int caption_image = -1) {
    table_row row;
    row.caption = {std::move(cells.front()), caption_image};
    for (std::size_t i = 1; i < cells.size(); ++i)
        row.sub_items.push_back({std::move(cells[i]), -1});
    t.rows.push_back(std::move(row));
}

std::size_t column_of(const table& t, std::string_view caption) {
    for (std::size_t c = 0; c < t.columns.size(); ++c)
        if (t.columns[c].caption == caption)
            return c;
    return t.columns.size();
}

// Teams in the league's standings order.
table standings(const grelt_statistics& league) {
    std::vector<const grelt_team*> teams;
    for (const grelt_team_ptr& team : league.teams)
        teams.push_back(team.get());
    const auto key = [](const grelt_team* team) {
        const team_counters& season = team->season_stats;
        return standing_key{season.wins, season.losses, season.ties, team->name};
    };
    std::stable_sort(teams.begin(), teams.end(), [&](const grelt_team* a, const grelt_team* b) {
        return ranks_above(key(a), key(b));
    });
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

std::string index_page(const grelt_statistics& league, const site_names& names,
                       const table& season_all) {
    std::string page = page_start(league, "Grelt League: " + season_line(league), "");
    std::size_t dead = 0;
    for (const grelt_player_ptr& player : league.players)
        dead += player->dead ? 1 : 0;
    page += "<p>League week " + std::to_string(league.league_week) + ", " +
            std::to_string(league.players.size()) + " players (" + std::to_string(dead) +
            " dead), " + std::to_string(league.teams.size()) + " teams.</p>\n";

    page += "<h2>Standings</h2>\n";
    const table teams = standings(league);
    append_html_table(page, teams, "sortable", table_links(teams, false, names, ""));

    page += "<h2>Leaders of the season</h2>\n<div class=\"grid\">\n";
    for (const std::string_view figure : leader_figures) {
        const std::size_t column = column_of(season_all, figure);
        if (column == season_all.columns.size())
            continue;
        std::vector<table_row> rows = season_all.rows;
        sort_rows(rows, {-1, static_cast<int>(column)}, season_all.columns[column].kind);
        table leaders = make_table({{"name", sort_kind::text},
                                    {"team name", sort_kind::text},
                                    {std::string(figure), sort_kind::whole_number}});
        for (std::size_t r = 0; r < rows.size() && r < leaders_shown; ++r)
            add_row(leaders, {rows[r].text(1), rows[r].text(2), rows[r].text(column)},
                    rows[r].caption.image_index);
        const cell_link link = [&](std::size_t r, std::size_t c) -> std::string {
            if (c == 1) {
                const auto team = names.team_page_by_name.find(leaders.rows[r].text(1));
                return team == names.team_page_by_name.end() ? std::string() : team->second;
            }
            if (c != 0)
                return {};
            const auto player = names.first_player_of_row.find(
                player_key{rows[r].caption.image_index, rows[r].text(1), rows[r].text(2)});
            if (player == names.first_player_of_row.end())
                return {};
            const auto found = names.player_pages.find(player->second);
            return found == names.player_pages.end() ? std::string() : found->second;
        };
        page += "<div>\n<h3>";
        append_html_text(page, figure);
        page += "</h3>\n";
        append_html_table(page, leaders, {}, link);
        page += "</div>\n";
    }
    page += "</div>\n";

    page += "<h2>Tables</h2>\n<table>\n<tbody>\n";
    for (const table_view view : all_table_views) {
        page += "<tr><th>";
        page += view_title(view);
        page += "</th>";
        for (const column_set set : all_column_sets) {
            page += "<td><a href=\"tables/" + table_page_name(view, set) + "\">";
            page += set_caption(set);
            page += "</a></td>";
        }
        page += "</tr>\n";
    }
    page += "</tbody>\n</table>\n";

    page += "<h2>Teams</h2>\n<ul class=\"links\">\n";
    for (const grelt_team_ptr& team : league.teams) {
        page += "<li><a href=\"" + names.team_pages.at(team.get()) + "\">";
        append_html_text(page, team->name);
        page += "</a></li>\n";
    }
    page += "</ul>\n<h2>Players</h2>\n<p><a href=\"players/index.html\">All " +
            std::to_string(names.player_pages.size()) + " living players</a></p>\n";
    page += page_end("");
    return page;
}

std::string table_page(const grelt_statistics& league, const table& t, table_view view,
                       column_set set, const site_names& names) {
    std::string page = page_start(league, table_title(view, set), "../");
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
    append_filtered_table(page, t, "stats", table_links(t, is_player_view(view), names, "../"));
    page += page_end("../");
    return page;
}

std::string team_page(const grelt_statistics& league, const grelt_team& team,
                      const table& season_all, const site_names& names,
                      const std::map<int, graph_lines>& team_graphs, std::size_t team_index) {
    std::string page = page_start(league, team.name, "../");
    page += "<p>Coach ";
    append_html_text(page, team.coach);
    page += ". Season record " + std::to_string(team.season_stats.wins) + " wins, " +
            std::to_string(team.season_stats.losses) + " losses, " +
            std::to_string(team.season_stats.ties) + " ties; value " + std::to_string(team.value) +
            ".</p>\n";
    page += "<h2>Graphs of the season</h2>\n<div class=\"grid\">\n";
    for (const int tab : team_page_tabs) {
        const std::string id = "graph" + std::to_string(tab);
        const graph_lines& all = team_graphs.at(tab);
        graph_lines one;
        one.title = all.title;
        if (team_index < all.lines.size())
            one.lines.push_back(all.lines[team_index]);
        page += graph_svg(one, {460, 240, separator, id},
                          team_graph_captions()[static_cast<std::size_t>(tab)]);
    }
    page += "</div>\n<h2>Players this season</h2>\n";
    table players;
    players.columns = season_all.columns;
    for (const table_row& row : season_all.rows)
        if (row.text(2) == team.name)
            players.rows.push_back(row);
    append_filtered_table(page, players, "players", table_links(players, true, names, "../"));
    page += page_end("../");
    return page;
}

std::string player_page(const grelt_statistics& league, const grelt_player& player,
                        const site_names& names) {
    std::string page = page_start(league, player.name, "../");
    table profile = make_table({{"", sort_kind::text}, {"", sort_kind::text}});
    const auto number = [](auto value) { return std::to_string(static_cast<long long>(value)); };
    add_row(profile, {"Name", player.name});
    add_row(profile, {"Team name", player.team_name});
    add_row(profile, {"Race", std::string(race_name(player.race))});
    add_row(profile, {"Total value", number(player.value)});
    add_row(profile, {"Position", number(player.position)});
    add_row(profile, {"Last Position", number(player.last_position)});
    add_row(profile, {"Points to spend", number(player.points_to_spend)});
    add_row(profile, {"first week played", number(player.first_week_played)});
    add_row(profile, {"first season played", number(player.first_season_played)});
    add_row(profile, {"last week played", number(player.last_week_played)});
    add_row(profile, {"last season played", number(player.last_season_played)});
    add_row(profile, {"Action Points", number(player.action_points)});
    add_row(profile, {"Reflexes", number(player.reflexes)});
    add_row(profile, {"Jump", number(player.jump)});
    add_row(profile, {"Checking", number(player.checking)});
    add_row(profile, {"Strength", number(player.strength)});
    add_row(profile, {"Toughness", number(player.toughness)});
    add_row(profile, {"Hands", number(player.hands)});
    add_row(profile, {"Dodge", number(player.dodge)});

    // The profile's rows without the header line the table writer gives.
    std::string rows;
    append_html_table(rows, profile, "profile", [&](std::size_t r, std::size_t c) -> std::string {
        if (r == 1 && c == 1) {
            const auto team = names.team_page_by_name.find(player.team_name);
            return team == names.team_page_by_name.end() ? std::string()
                                                         : relative("../", team->second);
        }
        return {};
    });
    const std::size_t head_start = rows.find("<thead>");
    const std::size_t head_end = rows.find("</thead>\n");
    rows.erase(head_start, head_end + 9 - head_start);
    page += "<div class=\"grid\">\n<div>\n" + rows + "</div>\n<div>\n";
    for (const auto& [tab, season] : player_page_graphs) {
        const std::string id = "graph" + std::to_string(tab);
        page += graph_svg(profile_history_lines(player, tab, season), {520, 240, separator, id});
    }
    page += "</div>\n</div>\n" + page_end("../");
    return page;
}

std::string players_index(const grelt_statistics& league, const site_names& names) {
    std::string page = page_start(league, "Living players", "../");
    table players = make_table({{"race", sort_kind::text},
                                {"name", sort_kind::text},
                                {"team name", sort_kind::text},
                                {"value", sort_kind::whole_number}});
    std::vector<const grelt_player*> living;
    for (const grelt_player_ptr& player : league.players)
        if (!player->dead)
            living.push_back(player.get());
    std::stable_sort(living.begin(), living.end(),
                     [](const grelt_player* a, const grelt_player* b) {
                         return compare_folded(a->name, b->name) < 0;
                     });
    for (const grelt_player* player : living)
        add_row(players,
                {std::string(race_name(player->race)), player->name, player->team_name,
                 std::to_string(player->value)},
                player->race);
    append_filtered_table(page, players, "players", table_links(players, true, names, "../"));
    page += page_end("../");
    return page;
}

} // namespace

std::vector<folder_file> league_report(const grelt_statistics& league,
                                       const table_options& options) {
    const site_names names = name_pages(league);
    std::vector<folder_file> files;
    files.push_back({"report.css", std::string(report_stylesheet)});
    files.push_back({"report.js", std::string(report_script)});

    // The player season figures with every column: leaders and team pages.
    const table season_all =
        build_table(league, table_view::player_season, column_set::all, options, separator);
    files.push_back({"index.html", index_page(league, names, season_all)});

    for (const table_view view : all_table_views)
        for (const column_set set : all_column_sets) {
            const table t = build_table(league, view, set, options, separator);
            files.push_back(
                {"tables/" + table_page_name(view, set), table_page(league, t, view, set, names)});
        }

    std::map<int, graph_lines> team_graphs;
    for (const int tab : team_page_tabs)
        team_graphs[tab] = team_graph_lines(league, tab, true);
    std::size_t team_index = 0;
    for (const grelt_team_ptr& team : league.teams)
        files.push_back({names.team_pages.at(team.get()),
                         team_page(league, *team, season_all, names, team_graphs, team_index++)});

    files.push_back({"players/index.html", players_index(league, names)});
    for (const grelt_player_ptr& player : league.players)
        if (!player->dead)
            files.push_back(
                {names.player_pages.at(player.get()), player_page(league, *player, names)});
    return files;
}

file_result publish_report(const grelt_statistics& league, const table_options& options,
                           const std::string& folder) {
    return replace_folder(folder, league_report(league, options), "index.html", report_mark);
}
