#pragma once

#include "story/league_story.h"
#include "views/table_types.h"

#include <string>
#include <vector>

// The league's story told for people: headings, short paragraphs and tables,
// which the command line writes as text, markdown, bbcode or HTML. Every text
// is Windows-1252 (names as the league holds them); each form makes them safe
// when it writes them. A paragraph always starts with our own words, never
// with a name, so no name can start a line of markup.
struct story_block {
    enum class kind { heading, paragraph, table };
    kind what = kind::paragraph;
    int level = 2;    // of a heading: 1 (the title) to 3
    std::string text; // of a heading or paragraph
    table rows;       // of a table
};

struct story_document {
    std::vector<story_block> blocks;
};

// A week's news: results and standings, movers, top performers,
// milestones, records, transfers, new players and deaths.
story_document news_document(const week_news& news);
// Every finished season (standings, champion, leaders), then the running one.
story_document seasons_document(const league_story& story);
// The best week, season and career of every figure, and the all-time leaders.
story_document records_document(const league_story& story);

// Words for the parts of the story that several forms show.
std::string week_title(const week_news& news); // "League week 7: season 2, week 3"
std::string result_word(game_result result);   // "Won", "Lost", "Tied", "No game"
std::string move_text(const standing& row);    // "+2", "-1", "=", "" when none
std::string record_caption(record_kind kind);  // "Most in a week", ...
std::string shared_text(const feat& holder);   // "shared by 5 players"
