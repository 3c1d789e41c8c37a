/*
 * Builds the records page as one string: a note on how figures are counted, two tables of bests,
 * then the leaders, players before teams in both halves. A table and its leaders lists read the
 * same figure_records vector from the story, so a figure carries the same catalogue caption in
 * both. The empty prefix is passed to page_start, to the feats and to page_end alike, since the
 * page lies at the site's root; the three must change together if it moves to a folder.
 */
#include "views/site_records_page.h"

#include "model/figure_catalogue.h"
#include "views/site_frame.h"
#include "views/site_links.h"
#include "views/site_story_parts.h"

namespace {

// The test for neither player nor team must come first: append_feat would print such a feat as "no
// team" with its amount. A shared feat also needs one of the two set to reach append_feat and show
// its count.
void append_record_cell(std::string& page, const feat& best, const site_links& links) {
    page += "<td>";
    if (best.player == nullptr && best.team == nullptr)
        page += "<span class=\"note\">none yet</span>";
    else
        append_feat(page, best, links, "", true);
    page += "</td>";
}

void append_records(std::string& page, const std::vector<figure_records>& records,
                    const site_links& links, std::string_view label) {
    page += wide_box(label) + "<table class=\"records\">\n<thead>\n<tr><th>figure</th>"
            "<th>best week</th><th>best season</th><th>best career</th></tr>\n</thead>\n"
            "<tbody>\n";
    for (const figure_records& figure : records) {
        page += "<tr><th>";
        page += figure_of(figure.figure).caption;
        page += "</th>";
        append_record_cell(page, figure.best_week, links);
        append_record_cell(page, figure.best_season, links);
        append_record_cell(page, figure.best_career, links);
        page += "</tr>\n";
    }
    // The closing div belongs to the box that wide_box opened before the table.
    page += "</tbody>\n</table>\n</div>\n";
}

void append_all_time_leaders(std::string& page, const std::vector<figure_records>& records,
                             const site_links& links) {
    page += "<div class=\"grid\">\n";
    for (const figure_records& figure : records) {
        // A figure without leaders is left out, heading and all, while append_records keeps a row
        // for every figure, so the grid can show fewer figures than the table.
        if (figure.career_leaders.empty())
            continue;
        page += "<div>\n<h3>";
        page += figure_of(figure.figure).caption;
        page += "</h3>\n<ol class=\"leaders\">\n";
        for (const feat& leader : figure.career_leaders) {
            page += "<li>";
            append_feat(page, leader, links, "", false);
            page += "</li>\n";
        }
        page += "</ol>\n</div>\n";
    }
    page += "</div>\n";
}

} // namespace

std::string site_records_page(const league_story& story, const site_frame& frame,
                              const site_links& links) {
    std::string page = page_start(frame, "Records", "");
    page += "<p class=\"note\">A week's figure is its gain within a season; a season's, the "
            "season's total at its last week; a career's, the total over every season. A best of 1, "
            "or one that more than " +
            std::to_string(crowded_tie) + " share, is no record.</p>\n";
    page += "<h2>Player records</h2>\n";
    append_records(page, story.player_records, links, "Player records");
    page += "<h2>Team records</h2>\n";
    append_records(page, story.team_records, links, "Team records");
    page += "<h2>All-time leaders of the players</h2>\n";
    append_all_time_leaders(page, story.player_records, links);
    page += "<h2>All-time leaders of the teams</h2>\n";
    append_all_time_leaders(page, story.team_records, links);
    page += page_end("");
    return page;
}
