#include "views/site_team_page.h"

#include "model/grelt_team.h"
#include "views/css_color.h"
#include "views/html_text.h"
#include "views/site_frame.h"
#include "views/site_links.h"
#include "views/site_table.h"
#include "views/svg_graph.h"
#include "views/table_types.h"

std::string site_team_page(const site_frame& frame, const site_links& links,
                           const grelt_team& team, const table& season_all,
                           std::string_view graphs) {
    std::string page = page_start(frame, team.name, "../");
    page += "<p><span class=\"team-colour\" style=\"background:" +
            css_color(color_from_code(team.primary_color_code)) +
            "\"></span><span class=\"team-colour\" style=\"background:" +
            css_color(color_from_code(team.secondary_color_code)) + "\"></span>Coach ";
    append_html_text(page, team.coach);
    page += ". This season " + std::to_string(team.season_stats.wins) + " wins, " +
            std::to_string(team.season_stats.losses) + " losses, " +
            std::to_string(team.season_stats.ties) + " ties; value " + std::to_string(team.value) +
            ".</p>\n";
    page += "<h2>Graphs of the season figures</h2>\n<div class=\"grid\">\n";
    page += graphs;
    page += "</div>\n<h2>Players</h2>\n";
    table players;
    players.columns = season_all.columns;
    for (const table_row& row : season_all.rows)
        if (row.text(2) == team.name)
            players.rows.push_back(row);
    append_site_table(page, players, "players", [&](std::size_t r, std::size_t c) -> std::string {
        const table_row& row = players.rows[r];
        if (c == 1)
            return links.player_page(row.caption.image_index, row.text(1), row.text(2));
        return {};
    });
    page += page_end("../");
    return page;
}
