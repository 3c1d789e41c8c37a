/*
 * Turns pieces of the league's story into HTML, each appended to the caller's out string, with no
 * state kept between calls. The larger parts are built from the smaller: standings, leaders and
 * news use the link functions, and leaders and news also use append_feat, so a change to a link or
 * a feat shows in all of them. The prefix is handed down unchanged to each link, so it must suit
 * the folder of the page being built. Names pass through append_html_text, and feat amounts
 * through number_text, on their way into the page.
 */
#include "views/site_story_parts.h"

#include "model/figure_catalogue.h"
#include "model/grelt_player.h"
#include "model/grelt_team.h"
#include "views/css_color.h"
#include "views/html_text.h"
#include "views/site_frame.h"
#include "views/site_links.h"
#include "views/story_document.h"

namespace {

// At most this many names in one line of news, then "and N more".
constexpr std::size_t names_in_a_line = 12;

// Groups the digits in threes. The sign is put on last, so that it is not counted as a digit: -123
// would otherwise become "-,123".
std::string number_text(long long value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    // i is the number of digits still left of the last comma. Working from the right keeps the
    // places further left valid: 1234567 becomes 1234,567 with i at 4, then 1,234,567 with i at 1.
    // Stopping at 3 keeps 123 from getting a leading comma.
    for (std::size_t i = digits.size(); i > 3; i -= 3)
        digits.insert(i - 3, ",");
    return value < 0 ? "-" + digits : digits;
}

// 11 to 13 are tested before the last digit, or they would read 11st, 12nd and 13rd. The remainder
// by 100 carries this to larger numbers: 112 gives 12 and so "112th", while 121 gives 21 and so
// "121st".
std::string place_text(int position) {
    const int tens = position % 100;
    const char* suffix = tens >= 11 && tens <= 13 ? "th"
                         : position % 10 == 1     ? "st"
                         : position % 10 == 2     ? "nd"
                         : position % 10 == 3     ? "rd"
                                                  : "th";
    return std::to_string(position) + suffix;
}

void append_caption(std::string& out, figure_id figure) {
    out += figure_of(figure).caption;
}

// Lowers the first letter for use in mid-sentence. It works on a copy, leaving the catalogue's
// caption as it is, and touches A to Z alone, so a caption that starts with a digit or another
// character passes unchanged.
void append_lower_caption(std::string& out, figure_id figure) {
    std::string caption(figure_of(figure).caption);
    if (!caption.empty() && caption[0] >= 'A' && caption[0] <= 'Z')
        caption[0] = static_cast<char>(caption[0] - 'A' + 'a');
    out += caption;
}

// append must write its item to the same out, since this function adds just the separators and the
// tail. With 15 items and the usual limit, 12 are written, then " and 3 more". Passing the list's
// own size as shown turns the limit off.
template <class Item, class Append>
void append_names(std::string& out, const std::vector<Item>& items, Append append,
                  std::size_t shown = names_in_a_line) {
    for (std::size_t i = 0; i < items.size() && i < shown; ++i) {
        if (i != 0)
            out += ", ";
        append(items[i]);
    }
    if (items.size() > shown)
        out += " and " + std::to_string(items.size() - shown) + " more";
}

} // namespace

void append_player_link(std::string& out, const grelt_player& player, const site_links& links,
                        std::string_view prefix) {
    out += "<a href=\"";
    out += prefix;
    out += links.player_page(player) + "\">";
    append_html_text(out, player.name);
    out += "</a>";
}

void append_team_link(std::string& out, const grelt_team* team, const site_links& links,
                      std::string_view prefix) {
    // A null team is allowed and gives plain words without a link, so callers can pass a holder's
    // or a standing's team untested.
    if (team == nullptr) {
        out += "no team";
        return;
    }
    out += "<a href=\"";
    out += prefix;
    out += links.team_page(*team) + "\"><span class=\"team-colour\" style=\"background:" +
           css_color(color_from_code(team->primary_color_code)) + "\"></span>";
    append_html_text(out, team->name);
    out += "</a>";
}

void append_team_name_link(std::string& out, const std::string& name, const site_links& links,
                           std::string_view prefix) {
    const std::string page = links.team_page(name);
    // An empty page is how links reports a name it has no team for.
    if (page.empty()) {
        append_html_text(out, name);
        return;
    }
    out += "<a href=\"";
    out += prefix;
    out += page + "\">";
    append_html_text(out, name);
    out += "</a>";
}

// Writes the holder, the amount and, if asked, the time. A shared feat leaves early with the
// amount and the count, so its player, team, season and week are not shown even when with_time is
// set.
void append_feat(std::string& out, const feat& holder, const site_links& links,
                 std::string_view prefix, bool with_time) {
    if (holder.shared_by > 1) {
        // Several reached it, at several times: none of them is named, and
        // the amount leads so that it is not read as part of their count.
        out += number_text(holder.amount) + ", " + shared_text(holder);
        return;
    }
    // A player without a team reads "Bob (no team) 34". A feat with neither player nor team reads
    // "no team 34", so a caller that wants other words must test for it first, as the records page
    // does.
    if (holder.player != nullptr) {
        append_player_link(out, *holder.player, links, prefix);
        out += " (";
        append_team_link(out, holder.team, links, prefix);
        out += ")";
    } else {
        append_team_link(out, holder.team, links, prefix);
    }
    out += " " + number_text(holder.amount);
    if (with_time)
        out += ", season " + std::to_string(holder.season) + ", league week " +
               std::to_string(holder.week);
}

// Move and form come right after the team, so a phone shows them without
// scrolling the table sideways.
void append_standings(std::string& out, std::span<const standing> standings,
                      const site_links& links, std::string_view prefix) {
    out += wide_box("Standings") + "<table class=\"standings\">\n<thead>\n<tr><th class=\"n\">#</th>"
           "<th>team</th><th>move</th><th>form</th><th class=\"n\">won</th><th class=\"n\">lost</th>"
           "<th class=\"n\">tied</th><th class=\"n\">value</th><th>coach</th></tr>\n</thead>\n"
           "<tbody>\n";
    for (const standing& place : standings) {
        out += "<tr><td class=\"n\">" + std::to_string(place.position) + "</td><td>";
        append_team_link(out, place.team, links, prefix);
        out += "</td><td>";
        // An empty change, a team with no earlier place to compare, is not the same as 0, a team
        // that kept its place. It must be tested first, because the later branches read the value.
        if (!place.change)
            out += "<span class=\"note\">new</span>";
        else if (*place.change > 0)
            out += "<span class=\"up\" title=\"up " + std::to_string(*place.change) +
                   "\">\u25B2" + std::to_string(*place.change) + "</span>";
        else if (*place.change < 0)
            out += "<span class=\"down\" title=\"down " + std::to_string(-*place.change) +
                   "\">\u25BC" + std::to_string(-*place.change) + "</span>";
        else
            out += "<span class=\"note\">\u2013</span>";
        out += "</td><td class=\"form\">";
        // Each result letter is both the class and the text of its span. The std::string at the
        // start is needed: adding a char to a bare literal would move a pointer instead of joining
        // text.
        for (const char result : place.form)
            out += std::string("<span class=\"") + result + "\">" + result + "</span>";
        out += "</td><td class=\"n\">" + std::to_string(place.wins) + "</td><td class=\"n\">" +
               std::to_string(place.losses) + "</td><td class=\"n\">" +
               std::to_string(place.ties) + "</td><td class=\"n\">" + number_text(place.value) +
               "</td><td>";
        // A standing with a null team still makes a full row: "no team" in the team cell and an
        // empty coach cell.
        if (place.team != nullptr)
            append_html_text(out, place.team->coach);
        out += "</td></tr>\n";
    }
    out += "</tbody>\n</table>\n</div>\n";
}

// leaders is indexed by player figure: f picks the list and also names the figure in the
// catalogue. A figure without leaders must therefore stay in the vector as an empty list; removing
// it would put later lists under the wrong captions.
void append_leaders(std::string& out, const std::vector<std::vector<feat>>& leaders,
                    const site_links& links, std::string_view prefix) {
    out += "<div class=\"grid\">\n";
    for (std::size_t f = 0; f < leaders.size(); ++f) {
        if (leaders[f].empty())
            continue;
        out += "<div>\n<h3>";
        append_caption(out, {figure_side::player, f});
        out += "</h3>\n<ol class=\"leaders\">\n";
        for (const feat& leader : leaders[f]) {
            out += "<li>";
            append_feat(out, leader, links, prefix, false);
            out += "</li>\n";
        }
        out += "</ol>\n</div>\n";
    }
    out += "</div>\n";
}

// Writes one list item for each kind of news and leaves out a kind whose list is empty; a week
// with none at all gives an empty list. The player pointers in transfers, new players and deaths
// are followed untested, so they must not be null.
void append_week_news(std::string& out, const week_news& news, const site_links& links,
                      std::string_view prefix) {
    out += "<ul class=\"news\">\n";
    if (!news.results.empty()) {
        out += "<li><strong>Results</strong>: ";
        // first, not the loop index, decides on the comma, because teams without a game are
        // skipped and may come at the start. If it is still true after the loop, no team had a
        // result, and the line says so.
        bool first = true;
        for (const team_result& result : news.results) {
            if (result.result == game_result::none)
                continue;
            out += first ? "" : ", ";
            first = false;
            append_team_link(out, result.team, links, prefix);
            out += result.result == game_result::win    ? " won"
                   : result.result == game_result::loss ? " lost"
                                                        : " tied";
        }
        if (first)
            out += "no games known";
        out += "</li>\n";
    }
    for (const figure_entry* figure : week_performer_figures()) {
        // top_performers is indexed by place among all player figures, while this loop walks a
        // selection of them, so each entry's place is looked up. A place beyond the vector or an
        // empty list drops the line.
        const std::size_t f = place_in(player_figures(), *figure);
        if (f >= news.top_performers.size() || news.top_performers[f].empty())
            continue;
        out += "<li><strong>";
        out += figure->caption;
        out += "</strong> of the week: ";
        append_names(out, news.top_performers[f],
                     [&](const feat& holder) { append_feat(out, holder, links, prefix, false); });
        out += "</li>\n";
    }
    // Records and milestones, a line of each kind: a week can bring many.
    for (const record_kind kind : {record_kind::week, record_kind::season, record_kind::career}) {
        // The records are gone through once for each kind, which groups them while keeping their
        // order within a kind. The pointers lead into news.records, which does not change here, so
        // they hold until the line is written.
        std::vector<const record_set*> of_kind;
        for (const record_set& record : news.records)
            if (record.kind == kind)
                of_kind.push_back(&record);
        if (of_kind.empty())
            continue;
        out += kind == record_kind::week     ? "<li><strong>Records for one week</strong>: "
               : kind == record_kind::season ? "<li><strong>Records for a season</strong>: "
                                             : "<li><strong>Career records</strong>: ";
        append_names(out, of_kind, [&](const record_set* record) {
            append_feat(out, record->now, links, prefix, false);
            out += ' ';
            append_lower_caption(out, record->figure);
            // The earlier mark is told for week and season records if it had a holder, and with
            // its time, unlike the new one, which belongs to the week being told: "Bob (Blitz) 34
            // kills (before: Tom (Reds) 30, season 2, league week 14)". Career records name the
            // new holder alone.
            if (kind != record_kind::career &&
                (record->before.player != nullptr || record->before.team != nullptr)) {
                out += " (before: ";
                append_feat(out, record->before, links, prefix, true);
                out += ')';
            }
        });
        out += "</li>\n";
    }
    if (!news.milestones.empty()) {
        out += "<li><strong>Milestones</strong>: ";
        // Only the first few to pass a mark are told: all of them fit.
        append_names(
            out, news.milestones,
            [&](const milestone& passed) {
                // The holder's own amount and the mark passed are two numbers: "Bob (Blitz) 1,012
                // kills (past 1,000)".
                append_feat(out, passed.holder, links, prefix, false);
                out += ' ';
                append_lower_caption(out, passed.figure);
                out += " (past " + number_text(passed.mark) + ")";
            },
            news.milestones.size());
        out += "</li>\n";
    }
    if (!news.transfers.empty()) {
        out += "<li><strong>Transfers</strong>: ";
        append_names(out, news.transfers, [&](const transfer& move) {
            // left and joined are two player records of one move. The link goes to the joined one,
            // and each gives its team by name, so a team the league has no page for still appears,
            // as plain text.
            append_player_link(out, *move.joined, links, prefix);
            out += " (";
            append_team_name_link(out, move.left->team_name, links, prefix);
            out += " \u2192 ";
            append_team_name_link(out, move.joined->team_name, links, prefix);
            out += ")";
        });
        out += "</li>\n";
    }
    if (!news.new_players.empty()) {
        out += "<li><strong>New players</strong>: ";
        append_names(out, news.new_players, [&](const grelt_player* player) {
            append_player_link(out, *player, links, prefix);
        });
        out += "</li>\n";
    }
    if (!news.deaths.empty()) {
        out += "<li><strong>Died</strong>: ";
        append_names(out, news.deaths, [&](const grelt_player* player) {
            append_player_link(out, *player, links, prefix);
        });
        out += "</li>\n";
    }
    if (!news.biggest_movers.empty()) {
        out += "<li><strong>On the move</strong>: ";
        append_names(out, news.biggest_movers, [&](const standing& mover) {
            append_team_link(out, mover.team, links, prefix);
            // The sign picks the word and the number is shown without it: a change of -3 that ends
            // at position 12 reads "down 3 to 12th". value_or keeps an empty change from being
            // read.
            const int change = mover.change.value_or(0);
            out += (change > 0 ? " up " : " down ") + std::to_string(change > 0 ? change : -change) +
                   " to " + place_text(mover.position);
        });
        out += "</li>\n";
    }
    out += "</ul>\n";
}
