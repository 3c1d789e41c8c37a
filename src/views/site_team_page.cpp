/*
 * Builds the HTML page of one team as a single string. site_team_page opens the page and writes
 * the colours, coach and record. It then hands the growing string to append_season_lines and
 * append_team_players, with the finished graphs put in between, and closes it with page_end. Both
 * helpers only append, so the order of the calls is the order on the page. Captions of the figure
 * columns come from the figure catalogue and cells from the counters of teams and players, so the
 * two must agree in order.
 */
#include "views/site_team_page.h"

#include "model/figure_catalogue.h"
#include "model/grelt_player.h"
#include "model/grelt_team.h"
#include "model/race.h"
#include "story/league_story.h"
#include "views/css_color.h"
#include "views/html_text.h"
#include "views/site_frame.h"
#include "views/site_links.h"
#include "views/site_table.h"
#include "views/svg_graph.h"
#include "views/table_types.h"

namespace {

void append_season_lines(std::string& page, const team_career& career) {
    page += "<h2>Season by season</h2>\n<div class=\"wide\">\n<table class=\"figures\">\n"
            "<thead>\n<tr><th>season</th><th class=\"n\">place</th><th class=\"n\">value</th>";
    for (const figure_entry* figure : team_season_line_figures()) {
        page += "<th class=\"n\">";
        page += figure->caption;
        page += "</th>";
    }
    page += "</tr>\n</thead>\n<tbody>\n";
    // Walks the same figure list as the header above, so the cells line up with their captions.
    // The season rows pass season_stats and the footer passes career_stats.
    const auto counters = [&](const team_counters& figures) {
        for (const figure_entry* figure : team_season_line_figures())
            page += "<td>" + std::to_string(whole_figure_of(*figure, figures)) + "</td>";
    };
    for (const team_season_line& line : career.seasons) {
        page += "<tr><td><a href=\"../seasons/season-" + std::to_string(line.season) +
                ".html\">Season " + std::to_string(line.season) + "</a></td><td>" +
                std::to_string(line.position) + "</td><td>" + std::to_string(line.value) + "</td>";
        counters(line.season_stats);
        page += "</tr>\n";
    }
    page += "</tbody>\n";
    // The footer does not add up the rows: it shows career_stats of the last line, which must
    // therefore be the latest season. With no seasons, back() would have nothing to return, so the
    // footer is left out. Its two empty cells stand under place and value.
    if (!career.seasons.empty()) {
        page += "<tfoot>\n<tr><th>All seasons</th><td></td><td></td>";
        counters(career.seasons.back().career_stats);
        page += "</tr>\n</tfoot>\n";
    }
    page += "</table>\n</div>\n";
}

// Everyone who has played for the team, the dead too, with their careers.
void append_team_players(std::string& page, const site_links& links,
                         std::span<const player_career* const> players) {
    std::vector<table_column> columns = {{"race", width_mode::fit_cells, sort_kind::text},
                                         {"name", width_mode::fit_cells, sort_kind::text},
                                         {"state", width_mode::fit_cells, sort_kind::text},
                                         {"first season", width_mode::fit_caption, sort_kind::whole_number},
                                         {"last season", width_mode::fit_caption, sort_kind::whole_number},
                                         {"value", width_mode::fit_caption, sort_kind::whole_number}};
    // The figure columns follow the six fixed ones. Their cells are filled from
    // player_counters::fields below, so both lists need the same order and length.
    for (const figure_entry* figure : player_figures())
        columns.push_back({std::string(figure->caption), width_mode::fit_caption, sort_kind::whole_number});
    // One row serves all players: each call of the row function overwrites it and returns a
    // reference, so a row must be used before the next is asked for.
    table_row row;
    row.sub_items.resize(columns.size() - 1);
    // The link function is given no row number, so the row function leaves its player here. This
    // works only while a row's links are asked for after that row is made and before the next one
    // is.
    const grelt_player* shown = nullptr;
    append_site_table(
        page, columns, players.size(),
        [&](std::size_t r) -> const table_row& {
            const player_career& career = *players[r];
            const grelt_player& player = *career.player;
            shown = &player;
            // Column 0 lives in the caption and column c in sub_items[c - 1], so the name, column
            // 1, is sub_items[0]. For the state, moved_on is tested before dead, so a player for
            // whom both hold is shown as moved, by the last of the moves.
            const auto set = [&](std::size_t c, std::string text) {
                (c == 0 ? row.caption : row.sub_items[c - 1]).text = std::move(text);
            };
            set(0, std::string(race_name(player.race)));
            set(1, player.name);
            set(2, moved_on(career) ? "moved to " + career.moves.back().joined->team_name +
                                          " in week " + std::to_string(career.moves.back().week)
                   : player.dead ? "died in week " + std::to_string(death_week(career))
                                 : std::string("playing"));
            set(3, std::to_string(player.first_season_played));
            set(4, std::to_string(player.last_season_played));
            set(5, std::to_string(player.value));
            std::size_t c = 6;
            for (const auto field : player_counters::fields)
                set(c++, std::to_string(player.career_stats.*field));
            return row;
        },
        "players",
        [&](const table_row&, std::size_t c) { return c == 1 ? links.player_page(*shown) : std::string(); });
}

} // namespace

std::string site_team_page(const site_frame& frame, const site_links& links,
                           const grelt_team& team, const team_career& career,
                           std::span<const player_career* const> players,
                           std::string_view graphs) {
    std::string page = page_start(frame, team.name, "../");
    page += "<p><span class=\"team-colour\" style=\"background:" +
            css_color(color_from_code(team.primary_color_code)) +
            "\"></span><span class=\"team-colour\" style=\"background:" +
            css_color(color_from_code(team.secondary_color_code)) + "\"></span>Coach ";
    // The name is free text, so it is escaped on the way in, unlike the numbers joined on below.
    append_html_text(page, team.coach);
    page += ". This season " + std::to_string(team.season_stats.wins) + " wins, " +
            std::to_string(team.season_stats.losses) + " losses, " +
            std::to_string(team.season_stats.ties) + " ties; value " + std::to_string(team.value) +
            ".</p>\n";
    append_season_lines(page, career);
    page += "<h2>Graphs of the season figures</h2>\n<div class=\"grid\">\n";
    // Added as it is, since it already holds markup; escaping it would show the tags as text.
    page += graphs;
    page += "</div>\n<h2>Players</h2>\n";
    append_team_players(page, links, players);
    page += page_end("../");
    return page;
}
