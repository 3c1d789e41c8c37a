#include "views/site_player_page.h"

#include "model/grelt_player.h"
#include "model/race.h"
#include "views/graph_series.h"
#include "views/html_text.h"
#include "views/site_frame.h"
#include "views/site_links.h"
#include "views/svg_graph.h"

namespace {

// The history graphs of a living player's page.
struct history_graph {
    int tab;
    bool season;
    std::string_view caption;
};
constexpr history_graph history_graphs[] = {{10, true, "Value, week by week"},
                                            {0, false, "Rushing tiles over the career"},
                                            {2, false, "Kills over the career"}};

void append_row(std::string& page, std::string_view caption, long long value) {
    page += "<tr><th>";
    page += caption;
    page += "</th><td class=\"n\">" + std::to_string(value) + "</td></tr>\n";
}

} // namespace

std::string site_player_page(const site_frame& frame, const site_links& links,
                             const grelt_player& player) {
    std::string page = page_start(frame, player.name, "../");
    page += "<p>";
    if (player.dead)
        page += "<span class=\"dead-mark\">Dead</span>: last played in league week " +
                std::to_string(player.last_week_played) + " (season " +
                std::to_string(player.last_season_played) + "). ";
    page += race_name(player.race);
    page += " of ";
    const std::string team = links.team_page(player.team_name);
    if (team.empty()) {
        append_html_text(page, player.team_name);
    } else {
        page += "<a href=\"../" + team + "\">";
        append_html_text(page, player.team_name);
        page += "</a>";
    }
    page += ", worth " + std::to_string(player.value) + ". Played from league week " +
            std::to_string(player.first_week_played) + " (season " +
            std::to_string(player.first_season_played) + ") to league week " +
            std::to_string(player.last_week_played) + " (season " +
            std::to_string(player.last_season_played) + ").</p>\n";

    page += "<div class=\"grid\">\n<div>\n<h2>Attributes</h2>\n<table class=\"profile\">\n<tbody>\n";
    const std::pair<std::string_view, int> attributes[] = {
        {"Action points", player.action_points}, {"Reflexes", player.reflexes},
        {"Jump", player.jump},                   {"Checking", player.checking},
        {"Strength", player.strength},           {"Toughness", player.toughness},
        {"Hands", player.hands},                 {"Dodge", player.dodge},
        {"Points to spend", player.points_to_spend}, {"Position", player.position},
        {"Last position", player.last_position}};
    for (const auto& [caption, value] : attributes)
        append_row(page, caption, value);
    page += "</tbody>\n</table>\n</div>\n";
    if (!player.dead) {
        page += "<div>\n<h2>History</h2>\n";
        for (const history_graph& graph : history_graphs)
            page += graph_svg(profile_history_lines(player, graph.tab, graph.season),
                              {520, 240, '.', "graph" + std::to_string(graph.tab)}, graph.caption);
        page += "</div>\n";
    }
    page += "</div>\n" + page_end("../");
    return page;
}
