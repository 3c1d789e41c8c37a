/*
 * Builds one player's page: a summary sentence, the transfers that link his records with other
 * teams, a table of his seasons, his attributes and a graph for each chosen figure. The page is
 * one string that grows from top to bottom, so each helper appends at its end and each opened
 * element has to be closed in turn. The player's record supplies the attributes and the graphs,
 * while the career supplies the season lines, the moves and the week of death. Links start with
 * "../" because the page lies one folder below the site's root.
 */
#include "views/site_player_page.h"

#include "model/figure_catalogue.h"
#include "model/grelt_player.h"
#include "model/race.h"
#include "story/league_story.h"
#include "views/graph_series.h"
#include "views/html_text.h"
#include "views/site_frame.h"
#include "views/site_links.h"
#include "views/site_graph.h"
#include "views/site_story_parts.h"

namespace {

// A long career's graph keeps every week's point up to this many, then an
// even choice of them with the last: a graph is a few hundred pixels wide.
constexpr std::size_t points_drawn = 240;

// Takes the lines by value, as it moves points out of them; a line at or under the limit passes
// unchanged.
graph_lines thinned(graph_lines lines) {
    for (graph_line& line : lines.lines) {
        const std::size_t count = line.points.size();
        if (count <= points_drawn)
            continue;
        std::vector<graph_point> kept;
        kept.reserve(points_drawn + 1);
        // Of 480 points this keeps 0, 2, 4 and so on to 478, and the last, 479, follows after the
        // loop. As count is above points_drawn, the indexes keep rising and stay short of the last
        // point, so no point is moved from twice.
        for (std::size_t i = 0; i < points_drawn; ++i)
            kept.push_back(std::move(line.points[i * count / points_drawn]));
        kept.push_back(std::move(line.points.back()));
        line.points = std::move(kept);
    }
    return lines;
}

// The caption goes in without escaping, so it must be plain text that HTML can take as it is.
void append_row(std::string& page, std::string_view caption, long long value) {
    page += "<tr><th>";
    page += caption;
    page += "</th><td>" + std::to_string(value) + "</td></tr>\n";
}

void append_counters(std::string& page, const player_counters& counters) {
    // The cells follow the order of player_counters::fields, while the table's headings come from
    // player_figures(). The two must agree in order and number, or figures stand under the wrong
    // caption.
    for (const auto field : player_counters::fields)
        page += "<td>" + std::to_string(counters.*field) + "</td>";
}

// One row per season played, then the career's totals.
void append_career_lines(std::string& page, const player_career& career) {
    // wide_box opens a div here that is closed after the table.
    page += "<h2>Career, season by season</h2>\n" + wide_box("Career, season by season") +
            "<table class=\"figures\">\n"
            "<thead>\n<tr><th>season</th><th class=\"n\">last week</th><th class=\"n\">value</th>";
    for (const figure_entry* figure : player_figures()) {
        page += "<th class=\"n\">";
        page += figure->caption;
        page += "</th>";
    }
    page += "</tr>\n</thead>\n<tbody>\n";
    for (const player_season_line& line : career.seasons) {
        page += "<tr><td>Season " + std::to_string(line.season) + "</td><td>" +
                std::to_string(line.week) + "</td><td>" + std::to_string(line.value) + "</td>";
        append_counters(page, line.season_stats);
        page += "</tr>\n";
    }
    page += "</tbody>\n";
    // The newest season's line already carries the career's figures, so nothing is added up here.
    // Without a season there is no last line to read and the foot is left out.
    if (!career.seasons.empty()) {
        // The two empty cells stand under last week and value, which have no career total.
        page += "<tfoot>\n<tr><th>Career</th><td></td><td></td>";
        append_counters(page, career.seasons.back().career_stats);
        page += "</tr>\n</tfoot>\n";
    }
    page += "</table>\n</div>\n";
}

} // namespace

std::string site_player_page(const site_frame& frame, const site_links& links,
                             const grelt_player& player, const player_career& career) {
    std::string page = page_start(frame, player.name, "../");
    page += "<p>";
    // The dead flag alone does not decide: where moved_on holds for the career, the record gets no
    // death sentence.
    if (player.dead && !moved_on(career))
        page += "<span class=\"dead-mark\">Dead</span>: died in league week " +
                std::to_string(death_week(career)) +
                ". ";
    // The name starts a sentence, so its first letter is raised; the test for an empty name comes
    // before the look at that letter.
    std::string race(race_name(player.race));
    if (!race.empty() && race[0] >= 'a' && race[0] <= 'z')
        race[0] = static_cast<char>(race[0] - 'a' + 'A');
    page += race + " of ";
    append_team_name_link(page, player.team_name, links, "../");
    page += ", worth " + std::to_string(player.value) + ". Played from league week " +
            std::to_string(player.first_week_played) + " (season " +
            std::to_string(player.first_season_played) + ") to league week " +
            std::to_string(player.last_week_played) + " (season " +
            std::to_string(player.last_season_played) + ").</p>\n";
    // The league keeps a record for each team the player played for: each
    // move links the record of the other team.
    if (!career.moves.empty()) {
        page += "<ul class=\"moves\">\n";
        for (const transfer& move : career.moves) {
            // Compares addresses, not names: player must be the very record the transfers point
            // to, as a copy would make each move read as "Moved to".
            const bool arrived = move.joined == &player;
            const grelt_player& other = arrived ? *move.left : *move.joined;
            // The link goes by record and not by name, so it reaches the other team's record even
            // where several players share race, name and team.
            page += "<li><a href=\"../" + links.player_page(other) + "\">" +
                    (arrived ? "Moved from " : "Moved to ");
            append_html_text(page, other.team_name);
            page += " in league week " + std::to_string(move.week) + "</a></li>\n";
        }
        page += "</ul>\n";
    }

    append_career_lines(page, career);
    page += "<div class=\"grid\">\n<div>\n<h2>Attributes</h2>\n<table class=\"profile figures\">\n<tbody>\n";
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
    // A dead player's history stays worth seeing: it ends where he died.
    page += "<div>\n<h2>History</h2>\n";
    for (const figure_entry* figure : player_page_graph_figures()) {
        // The value is drawn as it stood each week, a counter as it grew.
        const bool weekly = figure->reading == figure_reading::value;
        // The place is taken from player_graph_figures(), not from this loop, because
        // profile_history_lines picks its figure by that number. It also gives each graph a name
        // of its own, such as "graph3".
        const int tab = static_cast<int>(place_in(player_graph_figures(), *figure));
        page += site_graph(thinned(profile_history_lines(player, tab, weekly)),
                           {520, 240, '.', "graph" + std::to_string(tab)},
                           std::string(figure->caption) +
                               (weekly ? ", week by week" : " over the career"));
    }
    page += "</div>\n";
    // Closes the grid opened before the attributes; the history column was closed just above.
    page += "</div>\n" + page_end("../");
    return page;
}
