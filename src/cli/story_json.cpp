/*
 * Writes parts of a league story as indented JSON, straight to a stream. json_writer keeps track
 * of the open levels and places commas, line breaks and indents; the helper functions write into
 * whatever level is open, so keys come out in the order of the calls. Each begin call needs its
 * matching end call, and the last newline comes when the writer is destroyed. Players and teams
 * are reached through pointers held by the story, so the league behind them must still be alive.
 */
#include "cli/story_json.h"

#include "model/figure_catalogue.h"
#include "model/grelt_player.h"
#include "model/grelt_team.h"
#include "views/json_text.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

// Writes JSON with two spaces of indent per level, commas where due.
class json_writer {
public:
    explicit json_writer(std::ostream& out) : m_out(out) {}
    ~json_writer() { m_out << '\n'; }

    // An empty key means none is written, as array elements and the outermost value need; a member
    // of an object must be given one.
    void begin_object(std::string_view key = {}) { open(key, '{'); }
    void end_object() { close('}'); }
    void begin_array(std::string_view key = {}) { open(key, '['); }
    void end_array() { close(']'); }

    void number(std::string_view key, long long value) {
        start(key);
        m_out << value;
    }
    void text(std::string_view key, std::string_view windows1252) {
        start(key);
        write_json_text(m_out, windows1252);
    }
    void null(std::string_view key) {
        start(key);
        m_out << "null";
    }

private:
    // Writes what goes before a value: separator, indent and key. The outermost value finds
    // m_first empty and gets no separator. Inside a level the first value gets a line break and
    // later ones a comma and a line break, so the second number in the outermost object follows a
    // comma, a line break and two spaces.
    void start(std::string_view key) {
        if (!m_first.empty()) {
            m_out << (m_first.back() ? "\n" : ",\n");
            m_first.back() = false;
        }
        m_out << std::string(m_first.size() * 2, ' ');
        if (!key.empty()) {
            write_json_text(m_out, key);
            m_out << ": ";
        }
    }
    // The new level is pushed after start has run, so the bracket is separated and indented as a
    // value of the level around it.
    void open(std::string_view key, char bracket) {
        start(key);
        m_out << bracket;
        m_first.push_back(true);
    }
    // The level is popped before the indent is worked out, so the closing bracket lines up with
    // the line that opened it. A level with nothing in it closes on the same line, as [] or {}.
    // Calling this with no level open is undefined, as back and pop_back need an element.
    void close(char bracket) {
        const bool empty = m_first.back();
        m_first.pop_back();
        if (!empty)
            m_out << '\n' << std::string(m_first.size() * 2, ' ');
        m_out << bracket;
    }

    std::ostream& m_out;
    std::vector<bool> m_first; // per open level: nothing written in it yet
};

// A feat that several share names none of them.
void holder(json_writer& json, const feat& of) {
    // Otherwise a player is tried before a team, and a feat with neither writes no holder key at
    // all.
    if (of.shared_by > 1) {
        json.number("shared_by", of.shared_by);
    } else if (of.player != nullptr) {
        json.text("player", of.player->name);
        json.text("team", of.player->team_name);
    } else if (of.team != nullptr) {
        json.text("team", of.team->name);
    }
}

// Writes into the object already open, so milestones and records can put these keys next to their
// own.
void feat_fields(json_writer& json, const feat& of) {
    holder(json, of);
    json.number("amount", of.amount);
    json.number("season", of.season);
    json.number("week", of.week);
}

void feat_object(json_writer& json, std::string_view key, const feat& of) {
    // The key is kept with null, so scripts find it either way. This test ignores shared_by: a
    // shared feat must still point to a player or a team to be written.
    if (of.player == nullptr && of.team == nullptr) {
        json.null(key);
        return;
    }
    json.begin_object(key);
    feat_fields(json, of);
    json.end_object();
}

void feats(json_writer& json, std::string_view key, const std::vector<feat>& all) {
    json.begin_array(key);
    for (const feat& of : all)
        feat_object(json, {}, of);
    json.end_array();
}

const char* side_name(figure_side side) {
    return side == figure_side::team ? "team" : "player";
}

// news is null for a season's table; with it, each row also gets result, change and form. Its
// results are read with the index of rows, so rows must match them in order and be no longer.
void standings(json_writer& json, const std::vector<standing>& rows, const week_news* news) {
    json.begin_array("standings");
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const standing& row = rows[r];
        json.begin_object();
        json.number("position", row.position);
        json.text("team", row.team->name);
        json.text("coach", row.team->coach);
        json.number("wins", row.wins);
        json.number("losses", row.losses);
        json.number("ties", row.ties);
        json.number("value", row.value);
        if (news != nullptr) {
            // The enumerator's value is the character to print, so the cast makes a one-letter
            // string; none becomes null instead.
            const game_result result = news->results[r].result;
            if (result == game_result::none)
                json.null("result");
            else
                json.text("result", std::string(1, static_cast<char>(result)));
            // A missing change is null, which scripts can tell from a change of 0.
            if (row.change)
                json.number("change", *row.change);
            else
                json.null("change");
            json.text("form", row.form);
        }
        json.end_object();
    }
    json.end_array();
}

void players(json_writer& json, std::string_view key,
             const std::vector<const grelt_player*>& list) {
    json.begin_array(key);
    for (const grelt_player* player : list) {
        json.begin_object();
        json.text("player", player->name);
        json.text("team", player->team_name);
        json.end_object();
    }
    json.end_array();
}

void figure_keyed(json_writer& json, std::string_view key,
                  const std::vector<std::vector<feat>>& per_figure) {
    json.begin_object(key);
    // Entry f belongs to the figure at place f in player_figures(), so per_figure must keep that
    // order and be no longer than that list.
    for (std::size_t f = 0; f < per_figure.size(); ++f)
        feats(json, player_figures()[f]->key, per_figure[f]);
    json.end_object();
}

void records_of(json_writer& json, std::string_view key, const std::vector<figure_records>& all) {
    json.begin_object(key);
    for (const figure_records& of : all) {
        // Each figure gets the same four keys: a best nobody holds is null, and a list without
        // leaders is an empty array.
        json.begin_object(figure_of(of.figure).key);
        feat_object(json, "best_week", of.best_week);
        feat_object(json, "best_season", of.best_season);
        feat_object(json, "best_career", of.best_career);
        feats(json, "career_leaders", of.career_leaders);
        json.end_object();
    }
    json.end_object();
}

} // namespace

void write_news_json(const week_news& news, std::ostream& out) {
    json_writer json(out);
    json.begin_object();
    json.number("week", news.week);
    json.number("season", news.season);
    json.number("season_week", news.season_week);
    standings(json, news.standings, &news);
    json.begin_array("biggest_movers");
    for (const standing& row : news.biggest_movers) {
        json.begin_object();
        json.text("team", row.team->name);
        // A missing change becomes 0 here, not null as in the standings.
        json.number("change", row.change.value_or(0));
        json.end_object();
    }
    json.end_array();
    figure_keyed(json, "top_performers", news.top_performers);
    json.begin_array("milestones");
    for (const milestone& reached : news.milestones) {
        json.begin_object();
        json.text("side", side_name(reached.figure.side));
        json.text("figure", figure_of(reached.figure).key);
        json.number("mark", reached.mark);
        feat_fields(json, reached.holder);
        json.end_object();
    }
    json.end_array();
    json.begin_array("records");
    for (const record_set& set : news.records) {
        // Indexed by the number behind set.kind, so the names must stay in the order of that enum,
        // and a new kind needs a name here.
        static constexpr const char* kinds[] = {"week", "season", "career"};
        json.begin_object();
        json.text("kind", kinds[static_cast<int>(set.kind)]);
        json.text("side", side_name(set.figure.side));
        json.text("figure", figure_of(set.figure).key);
        // The new record's fields sit in the record object itself, while the one it beat is an
        // object under "before", or null if there was none.
        feat_fields(json, set.now);
        feat_object(json, "before", set.before);
        json.end_object();
    }
    json.end_array();
    json.begin_array("transfers");
    for (const transfer& move : news.transfers) {
        json.begin_object();
        json.text("player", move.joined->name);
        // A transfer holds two player entries: the old team is read from left, the new one from
        // joined.
        json.text("left", move.left->team_name);
        json.text("joined", move.joined->team_name);
        json.end_object();
    }
    json.end_array();
    players(json, "new_players", news.new_players);
    players(json, "deaths", news.deaths);
    json.end_object();
}

void write_seasons_json(const league_story& story, std::ostream& out) {
    json_writer json(out);
    json.begin_array();
    for (const season_summary& season : story.seasons) {
        json.begin_object();
        json.number("season", season.season);
        json.number("first_week", season.first_week);
        json.number("last_week", season.last_week);
        if (season.champion != nullptr)
            json.text("champion", season.champion->name);
        else
            json.null("champion");
        json.text("state", "finished");
        standings(json, season.standings, nullptr);
        figure_keyed(json, "leaders", season.leaders);
        json.end_object();
    }
    // The season under way, as far as it has come.
    if (!story.weeks.empty()) {
        const week_news& now = story.weeks.back();
        json.begin_object();
        json.number("season", now.season);
        // Season weeks count from 0, so in league week 17 with season week 3 the season began in
        // week 17 - 3 = 14.
        json.number("first_week", now.week - now.season_week);
        json.number("last_week", now.week);
        json.null("champion");
        json.text("state", "under way");
        // Unlike a finished season, this entry gets no "leaders" key.
        standings(json, now.standings, nullptr);
        json.end_object();
    }
    json.end_array();
}

void write_records_json(const league_story& story, std::ostream& out) {
    json_writer json(out);
    json.begin_object();
    records_of(json, "players", story.player_records);
    records_of(json, "teams", story.team_records);
    json.end_object();
}
