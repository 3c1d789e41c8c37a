/*
 * Writes the HTML around a page's own content. page_start opens the document and leaves main open,
 * and page_end closes it, so the content goes between the two. Links to the site's own files get
 * the prefix in front, which lets the same markup serve pages at the root and in a folder below
 * it.
 */
#include "views/site_frame.h"

#include "model/grelt_statistics.h"
#include "views/html_text.h"

// The extern declaration in the header gives this constant external linkage; without that include,
// a const at namespace level would be private to this file.
const std::string_view report_mark = "<meta name=\"generator\" content=\"grelt-stats report\">";

namespace {

// Targets start at the site's root, and page_start puts the prefix before each. The last one is a
// place within the home page.
constexpr std::pair<std::string_view, std::string_view> site_parts[] = {
    {"index.html", "Home"},
    {"seasons/index.html", "Seasons"},
    {"records.html", "Records"},
    {"teams/index.html", "Teams"},
    {"players/index.html", "Players"},
    {"index.html#tables", "Tables"}};

} // namespace

site_frame frame_of(const grelt_statistics& league, std::string league_name) {
    return {std::move(league_name), "Season " + std::to_string(league.season) + ", week " +
                                        std::to_string(league.season_week)};
}

std::string page_start(const site_frame& frame, std::string_view title, std::string_view prefix,
                       std::string_view head) {
    const std::string root(prefix);
    std::string page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
    page += report_mark;
    // What a search engine or a link preview shows of the page.
    page += "\n<meta name=\"description\" content=\"";
    // An empty title also drops the h1 and the "title - " part of the title element, leaving the
    // league's name alone there.
    if (title.empty()) {
        page += "The statistics of ";
        append_html_utf8(page, frame.league_name);
        page += ": news, standings, records, teams and players";
    } else {
        // The title is Windows-1252 and the league's name UTF-8, so each has its own append
        // function; swapping them would garble letters beyond ASCII.
        append_html_text(page, title);
        page += " in the statistics of ";
        append_html_utf8(page, frame.league_name);
    }
    page += " (" + frame.when + ").\">\n<title>";
    if (!title.empty()) {
        append_html_text(page, title);
        page += " - ";
    }
    append_html_utf8(page, frame.league_name);
    // The empty data: icon keeps browsers from requesting a favicon.
    page += "</title>\n<link rel=\"icon\" href=\"data:,\">\n<link rel=\"stylesheet\" href=\"" +
            root + "report.css\">\n";
    // head goes in as it is, so the caller must pass finished markup.
    page += head;
    page += "</head>\n<body data-root=\"" + root + "\">\n<header>\n<a class=\"league\" href=\"" +
            root + "index.html\">";
    append_html_utf8(page, frame.league_name);
    page += "</a>\n<nav>";
    for (const auto& [target, caption] : site_parts)
        page += "<a href=\"" + root + std::string(target) + "\">" + std::string(caption) + "</a>";
    page += "</nav>\n<span class=\"when\">" + frame.when +
            "</span>\n<div class=\"search\"><input type=\"search\" id=\"search\" "
            "placeholder=\"Find a player or team\" aria-label=\"Find a player or team\" "
            "autocomplete=\"off\"><ul id=\"found\" hidden></ul></div>\n</header>\n<main>\n";
    if (!title.empty()) {
        page += "<h1>";
        append_html_text(page, title);
        page += "</h1>\n";
    }
    return page;
}

std::string wide_box(std::string_view label) {
    // The label is not escaped, so it must hold no quote or markup. The div stays open: the caller
    // closes it after the table.
    return "<div class=\"wide\" tabindex=\"0\" role=\"region\" aria-label=\"" +
           std::string(label) + "\">\n";
}

std::string page_end(std::string_view prefix) {
    return "</main>\n<footer>Written by grelt-stats report. <a href=\"" + std::string(prefix) +
           "feed.xml\">Follow the news (Atom feed)</a></footer>\n<script src=\"" +
           std::string(prefix) +
           "report.js\"></script>\n</body>\n</html>\n";
}
