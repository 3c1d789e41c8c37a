/*
 * Turns the league's story into documents made of blocks, free of any output format. Each public
 * document function starts an empty story_document, and the small helpers heading, paragraph and
 * add_table append to it, so blocks come out in the order of the calls. Tables are filled before
 * they are added, which lets a section without rows be left out or replaced by a sentence. A feat,
 * the holder of some amount, may stand for a player, a team or several sharers, and holder_name,
 * team_beside and shared_text settle which words it gets.
 */
#include "views/story_document.h"

#include "model/figure_catalogue.h"
#include "model/grelt_player.h"
#include "model/grelt_team.h"
#include "views/table_making.h"

#include <string_view>

namespace {

constexpr sort_kind text = sort_kind::text;
constexpr sort_kind number = sort_kind::whole_number;

void heading(story_document& document, int level, std::string words) {
    story_block block;
    block.what = story_block::kind::heading;
    block.level = level;
    block.text = std::move(words);
    document.blocks.push_back(std::move(block));
}

// Sets only the text: a new block is already a paragraph by default.
void paragraph(story_document& document, std::string words) {
    story_block block;
    block.text = std::move(words);
    document.blocks.push_back(std::move(block));
}

void add_table(story_document& document, table rows) {
    story_block block;
    block.what = story_block::kind::table;
    block.rows = std::move(rows);
    document.blocks.push_back(std::move(block));
}

const std::string& team_name_of(const feat& holder) {
    // The function returns a reference, so the empty name has to outlive the call.
    static const std::string none;
    if (holder.player != nullptr)
        return holder.player->team_name;
    return holder.team != nullptr ? holder.team->name : none;
}

// The player's name, or the team's when a team holds the feat; how many
// share it when several do.
std::string holder_name(const feat& holder) {
    // Comes first because a shared feat may still point at one of its holders, who must not be
    // named alone.
    if (holder.shared_by > 1)
        return shared_text(holder);
    return holder.player != nullptr ? holder.player->name : team_name_of(holder);
}

// The team column beside a holder: empty when the holder is the team or
// stands for several.
std::string team_beside(const feat& holder) {
    return holder.player != nullptr && holder.shared_by <= 1 ? holder.player->team_name
                                                              : std::string();
}

std::string player_with_team(const grelt_player& player) {
    return player.name + " (" + player.team_name + ")";
}

// One table serves two uses. With results, it gains Result before the figures, and Move and Form
// after them; with null, those columns are left out. Cells match columns by position alone, so
// each condition around a column has its twin around the cell, in the same order.
table standings_table(const std::vector<standing>& standings, const week_news* results) {
    table t = make_table({{"#", number}, {"Team", text}, {"Coach", text}});
    if (results != nullptr)
        t.columns.push_back({"Result", width_mode::fit_caption, text});
    for (auto&& [caption, kind] : std::initializer_list<std::pair<const char*, sort_kind>>{
             {"W", number}, {"L", number}, {"T", number}, {"Value", number}})
        t.columns.push_back({caption, width_mode::fit_caption, kind});
    if (results != nullptr) {
        t.columns.push_back({"Move", width_mode::fit_caption, text});
        t.columns.push_back({"Form", width_mode::fit_caption, text});
    }
    for (std::size_t r = 0; r < standings.size(); ++r) {
        const standing& row = standings[r];
        std::vector<std::string> cells = {std::to_string(row.position), row.team->name,
                                          row.team->coach};
        // Results are looked up by row number, so results->results must run parallel to standings:
        // entry r is the game of the team in row r.
        if (results != nullptr)
            cells.push_back(result_word(results->results[r].result));
        for (const int figure : {row.wins, row.losses, row.ties})
            cells.push_back(std::to_string(figure));
        cells.push_back(std::to_string(row.value));
        if (results != nullptr) {
            cells.push_back(move_text(row));
            cells.push_back(row.form);
        }
        add_row(t, std::move(cells));
    }
    return t;
}

// Gives for example "Reds (+2), Blues (+1)", and an empty string for no rows.
std::string names_of(const std::vector<standing>& rows) {
    std::string names;
    for (const standing& row : rows) {
        if (!names.empty())
            names += ", ";
        names += row.team->name + " (" + move_text(row) + ")";
    }
    return names;
}

void movers(story_document& document, const week_news& news) {
    std::vector<standing> climbed;
    std::vector<standing> fell;
    // A change of +2 goes to the climbers and -3 to the fallen. A row with no change, or with 0,
    // would count as fallen too, so biggest_movers has to hold only teams that moved.
    for (const standing& row : news.biggest_movers)
        (row.change.value_or(0) > 0 ? climbed : fell).push_back(row);
    std::string words;
    if (!climbed.empty())
        words += "Biggest climb: " + names_of(climbed) + ".";
    // The space is needed only after a climb sentence; a fall alone starts the paragraph. With
    // neither, no paragraph is added.
    if (!fell.empty())
        words += std::string(words.empty() ? "" : " ") + "Biggest fall: " + names_of(fell) + ".";
    if (!words.empty())
        paragraph(document, std::move(words));
}

// Two dead players give "Deaths (2): Ann (Reds), Bob (Blues)."; an empty list adds nothing. The
// label comes first, so a name never starts the paragraph.
void players_paragraph(story_document& document, std::string_view label,
                       const std::vector<const grelt_player*>& players) {
    if (players.empty())
        return;
    std::string words = std::string(label) + " (" + std::to_string(players.size()) + "): ";
    for (std::size_t i = 0; i < players.size(); ++i)
        words += (i > 0 ? ", " : "") + player_with_team(*players[i]);
    paragraph(document, words + ".");
}

// The record that was beaten: its amount and holder, or "own" when the
// holder beat their own.
std::string beaten(const record_set& set) {
    // Both pointers are compared. When neither feat has a player, the null pointers are equal and
    // the team alone decides. A beaten 12 then reads "12 (own)" or "12 by Ann".
    const bool own = set.now.player == set.before.player && set.now.team == set.before.team;
    return std::to_string(set.before.amount) + (own ? " (own)" : " by " + holder_name(set.before));
}

// A shared record was set at several times: none is named.
std::string when(const feat& holder) {
    if (holder.shared_by > 1)
        return {};
    return "season " + std::to_string(holder.season) + ", league week " +
           std::to_string(holder.week);
}

void transfers_table(story_document& document, const std::vector<transfer>& moves) {
    // Tested before the heading is added, so that no heading stands without its table.
    if (moves.empty())
        return;
    heading(document, 2, "Transfers");
    table t = make_table({{"Player", text}, {"Left", text}, {"Joined", text}});
    // A transfer holds a player record for each side: the name is read from the joined one, and
    // the two teams from one each.
    for (const transfer& move : moves)
        add_row(t, {move.joined->name, move.left->team_name, move.joined->team_name});
    add_table(document, std::move(t));
}

} // namespace

std::string week_title(const week_news& news) {
    return "League week " + std::to_string(news.week) + ": season " + std::to_string(news.season) +
           ", week " + std::to_string(news.season_week);
}

std::string result_word(game_result result) {
    // There is no default, so a compiler can warn when a result is added to the enum but not here.
    // A value outside the cases ends at "No game".
    switch (result) {
    case game_result::win:
        return "Won";
    case game_result::loss:
        return "Lost";
    case game_result::tie:
        return "Tied";
    case game_result::none:
        break;
    }
    return "No game";
}

std::string move_text(const standing& row) {
    // No change at all differs from a change of 0: the first gives an empty text, the second "=".
    if (!row.change)
        return {};
    if (*row.change == 0)
        return "=";
    // Only the plus has to be added, as std::to_string writes the minus itself: 2 gives "+2" and
    // -1 gives "-1".
    return (*row.change > 0 ? "+" : "") + std::to_string(*row.change);
}

std::string shared_text(const feat& holder) {
    // The player pointer picks the noun, so a feat shared by players must keep it set, or the
    // words would say teams.
    return "shared by " + std::to_string(holder.shared_by) +
           (holder.player != nullptr ? " players" : " teams");
}

std::string record_caption(record_kind kind) {
    switch (kind) {
    case record_kind::season:
        return "Most in a season";
    case record_kind::career:
        return "Most in a career";
    case record_kind::week:
        break;
    }
    return "Most in a week";
}

// Adds the sections in a fixed order. The title and the standings are always there; each later
// part appears only when the week has something for it.
story_document news_document(const week_news& news) {
    story_document document;
    heading(document, 1, week_title(news));

    heading(document, 2, "Results and standings");
    // Passing the news as well turns on the Result, Move and Form columns.
    add_table(document, standings_table(news.standings, &news));
    movers(document, news);

    table performers =
        make_table({{"Figure", text}, {"Player", text}, {"Team", text}, {"This week", number}});
    // Position f means the same figure in top_performers as in player_figures(), which supplies
    // the caption, so the two lists must keep one order. A figure with several best feats gets a
    // row for each, and one with none gets no row.
    for (std::size_t f = 0; f < news.top_performers.size(); ++f)
        for (const feat& best : news.top_performers[f])
            add_row(performers, {std::string(player_figures()[f]->caption), holder_name(best),
                                 team_beside(best), std::to_string(best.amount)});
    // The rows are counted, not the figures: top_performers may have an entry for each figure and
    // still name nobody.
    if (!performers.rows.empty()) {
        heading(document, 2, "Top performers");
        add_table(document, std::move(performers));
    }

    if (!news.milestones.empty()) {
        heading(document, 2, "Milestones");
        table marks = make_table(
            {{"Figure", text}, {"Passed", number}, {"Who", text}, {"Team", text}, {"Now", number}});
        for (const milestone& reached : news.milestones)
            add_row(marks, {std::string(figure_of(reached.figure).caption),
                            std::to_string(reached.mark), holder_name(reached.holder),
                            team_beside(reached.holder), std::to_string(reached.holder.amount)});
        add_table(document, std::move(marks));
    }

    if (!news.records.empty()) {
        heading(document, 2, "Records");
        table records = make_table({{"Record", text},
                                    {"Figure", text},
                                    {"Holder", text},
                                    {"Team", text},
                                    {"Amount", number},
                                    {"Beat", text}});
        for (const record_set& set : news.records) {
            // Records of players and teams share one table, so a team's is marked, as in "Team:
            // Most in a week".
            const std::string side = set.figure.side == figure_side::team ? "Team: " : "";
            add_row(records, {side + record_caption(set.kind),
                              std::string(figure_of(set.figure).caption), holder_name(set.now),
                              team_beside(set.now), std::to_string(set.now.amount), beaten(set)});
        }
        add_table(document, std::move(records));
    }

    transfers_table(document, news.transfers);
    // These two add one paragraph each, without a heading, or nothing when the list is empty.
    players_paragraph(document, "New players", news.new_players);
    players_paragraph(document, "Deaths", news.deaths);
    return document;
}

// Writes a section for each finished season in the story's order, then the standings of the latest
// week. Without finished seasons a sentence says so, and the running season can still follow.
story_document seasons_document(const league_story& story) {
    story_document document;
    heading(document, 1, "Seasons");
    if (story.seasons.empty())
        paragraph(document, "No season has finished yet.");
    for (const season_summary& season : story.seasons) {
        heading(document, 2,
                "Season " + std::to_string(season.season) + " (league weeks " +
                    std::to_string(season.first_week) + " to " + std::to_string(season.last_week) +
                    ")");
        // The champion may be null, and then the sentence is left out while the standings still
        // follow.
        if (season.champion != nullptr)
            paragraph(document, "Champion: " + season.champion->name + ", coached by " +
                                    season.champion->coach + ".");
        // A whole season has no single week's results, so null leaves out the columns that depend
        // on them.
        add_table(document, standings_table(season.standings, nullptr));
        table leaders =
            make_table({{"Figure", text}, {"Leader", text}, {"Team", text}, {"Amount", number}});
        // Only the first of a figure's leaders is shown, which relies on the list being sorted
        // best first. Figures without a leader are skipped, since front() needs an element; f also
        // picks the caption from player_figures().
        for (std::size_t f = 0; f < season.leaders.size(); ++f)
            if (!season.leaders[f].empty())
                add_row(leaders, {std::string(player_figures()[f]->caption),
                                  holder_name(season.leaders[f].front()),
                                  team_beside(season.leaders[f].front()),
                                  std::to_string(season.leaders[f].front().amount)});
        if (!leaders.rows.empty())
            add_table(document, std::move(leaders));
    }
    if (!story.weeks.empty()) {
        // The last week in the list is taken as the present one, so the weeks must be in order of
        // time. The test above keeps back() from an empty list.
        const week_news& now = story.weeks.back();
        heading(document, 2,
                "Season " + std::to_string(now.season) + " so far (week " +
                    std::to_string(now.season_week) + ")");
        add_table(document, standings_table(now.standings, nullptr));
    }
    return document;
}

story_document records_document(const league_story& story) {
    story_document document;
    heading(document, 1, "Records");
    // Makes the table only and adds nothing to the document, so the caller can look at its rows
    // first.
    const auto records_table = [&](const std::vector<figure_records>& all) {
        table t = make_table({{"Figure", text},
                              {"Record", text},
                              {"Amount", number},
                              {"Holder", text},
                              {"Team", text},
                              {"When", text}});
        // Each figure gives up to three rows: week, season and career. The list holds pointers, so
        // no feat is copied, and an amount of 0 counts as no record. Bests of 3, 9 and 0 give two
        // rows, for the week and the season.
        for (const figure_records& of : all)
            for (const auto& [kind, best] : {std::pair{record_kind::week, &of.best_week},
                                             std::pair{record_kind::season, &of.best_season},
                                             std::pair{record_kind::career, &of.best_career}})
                if (best->amount > 0)
                    add_row(t, {std::string(figure_of(of.figure).caption), record_caption(kind),
                                std::to_string(best->amount), holder_name(*best),
                                team_beside(*best), when(*best)});
        return t;
    };
    // A young league may have no best above 1 yet.
    const auto records_of = [&](const char* side, const std::vector<figure_records>& all) {
        // The heading is added in either case, so the sentence below has one to stand under.
        heading(document, 2, side);
        table t = records_table(all);
        if (t.rows.empty())
            paragraph(document, "No records yet.");
        else
            add_table(document, std::move(t));
    };
    records_of("Players", story.player_records);
    records_of("Teams", story.team_records);

    // The best careers of each figure, players and teams alike.
    const auto leaders_of = [&](const std::vector<figure_records>& all, bool players) {
        // The flag must match the list passed in: it turns the second and third columns from
        // player and team into team and coach.
        for (const figure_records& of : all) {
            if (of.career_leaders.empty())
                continue;
            heading(document, 3, std::string(figure_of(of.figure).caption));
            table leaders = make_table({{"#", number},
                                        {players ? "Player" : "Team", text},
                                        {players ? "Team" : "Coach", text},
                                        {"Career", number}});
            // Ranks are places in the list, i + 1, so equal amounts still get successive numbers.
            for (std::size_t i = 0; i < of.career_leaders.size(); ++i) {
                const feat& leader = of.career_leaders[i];
                // The third cell is the player's team, which is empty for a shared feat, or the
                // team's coach, which is empty when the feat has no team.
                add_row(leaders, {std::to_string(i + 1), holder_name(leader),
                                  players ? team_beside(leader)
                                  : leader.team != nullptr ? leader.team->coach
                                                           : std::string(),
                                  std::to_string(leader.amount)});
            }
            add_table(document, std::move(leaders));
        }
    };
    // These headings are added even when no figure has leaders; the figures below them use level
    // 3.
    heading(document, 2, "All-time leaders of the players");
    leaders_of(story.player_records, true);
    heading(document, 2, "All-time leaders of the teams");
    leaders_of(story.team_records, false);
    return document;
}
