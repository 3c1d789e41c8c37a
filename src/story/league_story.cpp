/*
 * Builds the league's story from its stored weekly records. story_teller first walks each player's
 * and team's history once, filling per-week tables of bests, performers, milestones and team
 * results, along with the points where player records start and stop. The telling steps then turn
 * those tables into news, records, standings and season summaries. Their order matters: moves are
 * paired before records and seasons, which count a moved player as one person, and standings
 * create the summaries that the season leaders are written into. The finished story points at the
 * league's own players and teams.
 */
#include "story/league_story.h"

#include "model/grelt_player.h"
#include "model/grelt_player_historical_week.h"
#include "model/grelt_statistics.h"
#include "model/grelt_team.h"
#include "model/grelt_team_historical_week.h"
#include "story/first_to_a_mark.h"
#include "story/leader_board.h"
#include "story/milestones.h"
#include "story/season_calendar.h"
#include "story/standings_order.h"
#include "story/transfers.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>
#include <type_traits>
#include <unordered_map>

namespace {

constexpr std::size_t player_figure_count = player_counters::fields.size();
constexpr std::size_t team_figure_count = team_counters::fields.size();

// The first few of the league to pass a mark are news; once more than
// these have, it is what everybody does (a mark that a crowd passes in the
// same week is never news).
constexpr int players_first_to_a_mark = 10;
constexpr int teams_first_to_a_mark = 3;

// The league's best of one figure in one week, of each kind of record.
struct week_bests {
    // Gains keep all the holders of the best amount, so that a tie can be counted across weeks;
    // season and career keep just the first holder who reached the amount.
    best_holders gain;
    feat season;
    feat career;
};

// Anybody reaches 1; a crowd's best is nobody's.
feat as_record(const feat& best) {
    // An amount of 1, or one shared by more than crowded_tie holders, comes back as an empty feat
    // instead of a record.
    return best.amount > 1 && best.shared_by <= crowded_tie ? best : feat{};
}

// The weeks of the league and where each season begins.
struct calendar {
    std::vector<int> season_of_week;

    // season() does no range check, so weeks must be tested with in_league first. The two tests
    // below look at the league's first and last week before reading a neighbour, which keeps them
    // inside the vector.
    int weeks() const noexcept { return static_cast<int>(season_of_week.size()); }
    int season(int week) const noexcept { return season_of_week[static_cast<std::size_t>(week)]; }
    bool starts_season(int week) const noexcept {
        return week == 0 || season(week) != season(week - 1);
    }
    bool ends_season(int week) const noexcept {
        return week + 1 == weeks() || season(week + 1) != season(week);
    }
};

// What a weekly gain is measured from: the holder's previous record of the
// same season; nothing (zero) when the season's totals started again since;
// unknown (null) for a first record that is not at a season's known start.
template <class Counters> struct gain_baseline {
    bool has_previous = false;
    int previous_week = -1;
    int previous_season = 0;
    Counters previous_season_stats;
    Counters previous_career_stats;

    // With 5 in the season so far and 8 now, the gain is 3; if the previous record belongs to
    // another season, the gain is the whole 8. The pointer may lead into this object, so it must
    // be used before step() overwrites the totals.
    const Counters* of(const calendar& weeks, int week, int season) const {
        static const Counters zero{};
        if (has_previous)
            return previous_season == season ? &previous_season_stats : &zero;
        // A first record in week 0 has no known baseline although that week starts a season: the
        // league may have been taken up with totals already running.
        return week > 0 && weeks.starts_season(week) ? &zero : nullptr;
    }
    void step(int week, int season, const Counters& season_stats, const Counters& career_stats) {
        has_previous = true;
        previous_week = week;
        previous_season = season;
        previous_season_stats = season_stats;
        previous_career_stats = career_stats;
    }
};

// One team's week as the standings need it.
struct team_week {
    // Stays false for a week without a record, which is how the standings tell a team that did not
    // play from one whose totals are zero.
    bool present = false;
    game_result result = game_result::none;
    std::int16_t wins = 0, losses = 0, ties = 0;
    std::int32_t value = 0;
};

class story_teller {
public:
    story_teller(const grelt_statistics& league, league_story& story)
        : m_league(league), m_story(story) {}

    void tell() {
        m_story.last_week = m_league.league_week;
        m_story.season_of_week = season_calendar(m_league);
        m_weeks.season_of_week = m_story.season_of_week;
        // A league without weeks has no calendar entry to read, so its own season number is used.
        m_story.season =
            m_weeks.weeks() > 0 ? m_weeks.season(m_weeks.weeks() - 1) : m_league.season;
        const auto count = static_cast<std::size_t>(m_weeks.weeks());
        m_story.weeks.resize(count);
        for (std::size_t week = 0; week < count; ++week) {
            m_story.weeks[week].week = static_cast<int>(week);
            m_story.weeks[week].season = m_weeks.season(static_cast<int>(week));
            // Week 0 starts a season by definition, so weeks[week - 1] is never read for it.
            m_story.weeks[week].season_week = m_weeks.starts_season(static_cast<int>(week))
                                                  ? 0
                                                  : m_story.weeks[week - 1].season_week + 1;
        }
        // The tables are flat, one row of figures per week: with 20 figures, figure 3 of week 2
        // would be at 2 * 20 + 3 = 43. Sizing them here lets the walks index them directly.
        m_performers.assign(count * player_figure_count, leader_board(week_performers_kept));
        m_player_bests.resize(count * player_figure_count);
        m_team_bests.resize(count * team_figure_count);
        for (const grelt_team_ptr& team : m_league.teams) {
            // The first team of a name wins, since emplace leaves an existing key alone. The keys
            // view the teams' own names, so those must not change while the story is told.
            m_team_by_name.emplace(team->name, team.get());
            // The size before insertion is the team's place in the league's list. walk_team
            // appends in that same order, so the number also indexes m_story.teams and m_tracks.
            m_team_index.emplace(team.get(), m_team_index.size());
        }

        // One career a record, made once: grown by doubling, a large
        // league's would stand in memory twice over at the last step.
        m_story.players.reserve(m_league.players.size());
        for (const grelt_player_ptr& player : m_league.players)
            walk_player(*player);
        for (const grelt_team_ptr& team : m_league.teams)
            walk_team(*team);
        // Needs the departures and arrivals of all players, and must come before tell_records and
        // tell_seasons, which look up persons in m_person.
        tell_moves();
        for (std::size_t week = 0; week < count; ++week) {
            week_news& news = m_story.weeks[week];
            news.top_performers.resize(player_figure_count);
            for (std::size_t f = 0; f < player_figure_count; ++f)
                news.top_performers[f] = m_performers[week * player_figure_count + f].leaders();
        }
        // Each part's working room goes as soon as the part is told: a long
        // league's story is tens of megabytes without it.
        std::vector<leader_board>().swap(m_performers);
        m_milestones.tell(m_story.weeks);
        tell_records();
        std::vector<week_bests>().swap(m_player_bests);
        std::vector<week_bests>().swap(m_team_bests);
        tell_standings();
        // Comes after tell_standings, because the summaries whose leaders are filled in here are
        // created at the season ends found there.
        tell_seasons();
    }

private:
    // Guards the per-week tables: a record or date outside the calendar is left out rather than
    // used as an index.
    bool in_league(int week) const noexcept { return week >= 0 && week < m_weeks.weeks(); }

    feat player_feat(const grelt_player& player, const grelt_team* team, int amount,
                     int week) const {
        return {&player, team, amount, m_weeks.season(week), week};
    }
    feat team_feat(const grelt_team& team, int amount, int week) const {
        return {nullptr, &team, amount, m_weeks.season(week), week};
    }

    // Compares two career blocks field by field and offers the marks passed between them. The
    // holder's feat comes in without an amount, which is filled in per figure.
    template <class Counters>
    void note_milestones(figure_side side, const Counters& before, const Counters& now,
                         const feat& holder, int week) {
        for (std::size_t f = 0; f < Counters::fields.size(); ++f) {
            const auto field = Counters::fields[f];
            if (now.*field <= before.*field)
                continue; // as most figures of most weeks
            const int mark = milestone_passed(before.*field, now.*field);
            if (mark == 0)
                continue;
            feat reached = holder;
            // The feat shows the counter as it now stands, which can be past the mark; the mark
            // itself travels beside it and decides the grouping.
            reached.amount = now.*field;
            m_milestones.offer(week, {{side, f}, reached, mark});
        }
    }

    // Measures one record against its week's row of bests. A null baseline means the gain is
    // unknown: gains are then skipped, while season and career totals still count. Only players
    // have a performers board; for teams that pointer is null.
    template <class Counters>
    void note_bests(std::vector<week_bests>& bests, const Counters* baseline,
                    const Counters& season_stats, const Counters& career_stats, const feat& holder,
                    int week) {
        week_bests* of_week = &bests[static_cast<std::size_t>(week) * Counters::fields.size()];
        leader_board* performers =
            holder.player != nullptr
                ? &m_performers[static_cast<std::size_t>(week) * player_figure_count]
                : nullptr;
        // Most figures beat nothing: compare before making a feat.
        const auto keep = [&holder](feat& best, int amount) {
            // Strictly greater, so among equals the holder walked first stays.
            if (amount > best.amount) {
                best = holder;
                best.amount = amount;
            }
        };
        for (std::size_t f = 0; f < Counters::fields.size(); ++f) {
            const auto field = Counters::fields[f];
            if (baseline != nullptr) {
                const int gain = season_stats.*field - baseline->*field;
                // Equal gains are let through here, unlike in keep, because best_holders has to
                // count those who share the amount. Zero and negative gains never qualify.
                const bool best = gain > 0 && gain >= of_week[f].gain.amount();
                const bool performer = performers != nullptr && performers[f].takes(gain);
                if (best || performer) {
                    feat reached = holder;
                    reached.amount = gain;
                    if (best)
                        of_week[f].gain.offer(reached);
                    if (performer)
                        performers[f].offer(reached);
                }
            }
            keep(of_week[f].season, season_stats.*field);
            keep(of_week[f].career, career_stats.*field);
        }
    }

    // Goes through one player's history, oldest first, and leaves his career, his marks on the
    // week tables and the ends of his runs of weeks. A team name the league does not know leaves
    // the feats with a null team.
    void walk_player(const grelt_player& player) {
        const auto team = m_team_by_name.find(player.team_name);
        const grelt_team* own_team = team == m_team_by_name.end() ? nullptr : team->second;
        player_career career{&player, {}, -1, {}};
        gain_baseline<player_counters> baseline;
        // Where the record's runs of weeks end and start: a dead record's
        // may be moves, told once every record has been walked.
        const auto departed = [&](int week, const player_counters& last_career) {
            if (player.dead && in_league(week)) {
                // The two vectors grow in step. The career itself is appended at the end of this
                // walk, so the present size of m_story.players is already the index it will get.
                m_departures.push_back({&player, week, last_career});
                m_departure_career.push_back(m_story.players.size());
            }
        };
        player.history.for_each_week([&](const grelt_player_historical_week& record) {
            if (!in_league(record.week))
                return;
            const int week = record.week;
            const int season = m_weeks.season(week);
            // A gap in the weeks splits the record into runs. For a dead player with records in
            // weeks 3, 4 and 7, the arrivals are weeks 3 and 7 and the departures weeks 5 and 8,
            // provided the league reaches week 8.
            if (!baseline.has_previous || week > baseline.previous_week + 1) {
                if (baseline.has_previous)
                    departed(baseline.previous_week + 1, baseline.previous_career_stats);
                // Nobody can have moved in before the league's first week, so records starting
                // there are not arrivals.
                if (week > 0)
                    m_arrivals.push_back({&player, week, record.career_stats});
            }
            const feat holder = player_feat(player, own_team, 0, week);
            note_bests(m_player_bests, baseline.of(m_weeks, week, season), record.season_stats,
                       record.career_stats, holder, week);
            // Without an earlier record it is unknown when a mark was passed, so a first record
            // yields no milestones, however high its totals are.
            if (baseline.has_previous)
                note_milestones(figure_side::player, baseline.previous_career_stats,
                                record.career_stats, holder, week);
            // One line per season, overwritten by each later week of it, so that in the end it
            // holds the season's last record. This relies on the history running oldest first.
            if (career.seasons.empty() || career.seasons.back().season != season)
                career.seasons.emplace_back();
            career.seasons.back() = {season, week, record.value, record.season_stats,
                                     record.career_stats};
            baseline.step(week, season, record.season_stats, record.career_stats);
        });
        // The last run ends after the last record. A history with no usable weeks falls back on
        // the player's own last week and career totals, so that his death can still be dated.
        if (baseline.has_previous)
            departed(baseline.previous_week + 1, baseline.previous_career_stats);
        else
            departed(player.last_week_played + 1, player.career_stats);
        m_story.players.push_back(std::move(career));
    }

    // Pairs the records' departures and arrivals into moves; what is left
    // of them are deaths and new players.
    void tell_moves() {
        std::unordered_map<const grelt_player*, std::size_t> career_of;
        for (std::size_t c = 0; c < m_story.players.size(); ++c)
            career_of.emplace(m_story.players[c].player, c);
        // Keyed by record and week together, since one record can leave or arrive more than once
        // and only some of those may be moves.
        std::set<std::pair<const grelt_player*, int>> left, joined;
        for (const transfer& move : find_transfers(m_departures, m_arrivals)) {
            // The move goes into its week's news and into the careers on both sides, so either
            // record can show it.
            m_story.weeks[static_cast<std::size_t>(move.week)].transfers.push_back(move);
            m_story.players[career_of.at(move.left)].moves.push_back(move);
            m_story.players[career_of.at(move.joined)].moves.push_back(move);
            left.emplace(move.left, move.week);
            joined.emplace(move.joined, move.week);
        }
        // Puts the latest move at the back, which moved_on and person_of rely on.
        for (player_career& career : m_story.players)
            std::stable_sort(career.moves.begin(), career.moves.end(),
                             [](const transfer& a, const transfer& b) { return a.week < b.week; });
        // A record's departures come in the order of its weeks.
        for (std::size_t d = 0; d < m_departures.size(); ++d) {
            player_career& career = m_story.players[m_departure_career[d]];
            // The first departure that is no move is the death. With departures in weeks 5 and 8
            // and a move in week 5, died_week becomes 8; if all were moves, it stays -1.
            if (career.died_week < 0 && !left.contains({m_departures[d].player, m_departures[d].week}))
                career.died_week = m_departures[d].week;
        }
        for (const player_career& career : m_story.players) {
            const grelt_player& player = *career.player;
            if (career.died_week >= 0)
                m_story.weeks[static_cast<std::size_t>(career.died_week)].deaths.push_back(&player);
            // A record that begins by a move is the continuation of another, not a new player.
            if (in_league(player.first_week_played) &&
                !joined.contains({&player, player.first_week_played}))
                m_story.weeks[static_cast<std::size_t>(player.first_week_played)]
                    .new_players.push_back(&player);
        }
        // Only players with moves get an entry; anybody else stands for himself in
        // person_of_holder. It has to follow the sorting of the moves above.
        for (const player_career& career : m_story.players)
            if (!career.moves.empty())
                m_person.emplace(career.player, person_of(career, career_of));
        std::vector<roster_change>().swap(m_departures);
        std::vector<roster_change>().swap(m_arrivals);
    }

    // The record that carries a player's career now: the one his latest
    // moves led to.
    const grelt_player* person_of(const player_career& start,
                                  const std::unordered_map<const grelt_player*, std::size_t>&
                                      career_of) const {
        // Follows the latest move until a record that was not left. With A moved to B and B later
        // to C, starting from A, B or C ends at C, so all three count as the same person.
        const player_career* career = &start;
        while (moved_on(*career))
            career = &m_story.players[career_of.at(career->moves.back().joined)];
        return career->player;
    }

    // Who holds a feat, a moved player being one holder.
    const void* person(const feat& holder) const {
        if (holder.player == nullptr)
            return holder.team;
        return person_of_holder(holder.player);
    }

    void walk_team(const grelt_team& team) {
        team_career career{&team, {}};
        // Covers the whole calendar, with gaps left as absent weeks, so that the standings can
        // index any team by week.
        std::vector<team_week> track(static_cast<std::size_t>(m_weeks.weeks()));
        gain_baseline<team_counters> baseline;
        team.history.for_each_week([&](const grelt_team_historical_week& record) {
            if (!in_league(record.week))
                return;
            const int week = record.week;
            const int season = m_weeks.season(week);
            const team_counters* from = baseline.of(m_weeks, week, season);
            const team_counters& now = record.season_stats;
            team_week& shown = track[static_cast<std::size_t>(week)];
            shown = {true, game_result::none, now.wins, now.losses, now.ties, record.value};
            // The result is read from whichever total grew, wins being looked at first. Without a
            // baseline it stays none, as the totals may include earlier games.
            if (from != nullptr)
                shown.result = now.wins > from->wins       ? game_result::win
                               : now.losses > from->losses ? game_result::loss
                               : now.ties > from->ties     ? game_result::tie
                                                           : game_result::none;
            const feat holder = team_feat(team, 0, week);
            note_bests(m_team_bests, from, now, record.career_stats, holder, week);
            if (baseline.has_previous)
                note_milestones(figure_side::team, baseline.previous_career_stats,
                                record.career_stats, holder, week);
            if (career.seasons.empty() || career.seasons.back().season != season)
                career.seasons.emplace_back();
            // The 0 is the place in the standings, which end_season fills in later.
            career.seasons.back() = {season, week, 0, record.value, now, record.career_stats};
            baseline.step(week, season, now, record.career_stats);
        });
        // The career and its track are appended together, so index t means the same team in both.
        m_story.teams.push_back(std::move(career));
        m_tracks.push_back(std::move(track));
    }

    // Each week's standings, results, movers; each team's place at the end
    // of each season.
    void tell_standings() {
        const std::size_t teams = m_story.teams.size();
        // Points into m_tracks, which must not change during this loop. Null means the team has
        // not played this season, and a last position of 0 that it had no place the week before.
        std::vector<const team_week*> latest(teams, nullptr);
        std::vector<std::string> form(teams);
        std::vector<int> last_position(teams, 0);
        for (int week = 0; week < m_weeks.weeks(); ++week) {
            const bool first = m_weeks.starts_season(week);
            week_news& news = m_story.weeks[static_cast<std::size_t>(week)];
            std::vector<std::size_t> placed;
            for (std::size_t t = 0; t < teams; ++t) {
                // A new season wipes the old totals and form, so a team reappears in the table
                // only with its first record of the season.
                if (first) {
                    latest[t] = nullptr;
                    form[t].clear();
                }
                const team_week& now = m_tracks[t][static_cast<std::size_t>(week)];
                if (now.present) {
                    // A team without a record this week keeps its latest totals and thus its place
                    // in the table.
                    latest[t] = &now;
                    if (now.result != game_result::none) {
                        // The enum's own value is the character shown, and the oldest ones are cut
                        // from the front once form_length is exceeded.
                        form[t] += static_cast<char>(now.result);
                        if (form[t].size() > form_length)
                            form[t].erase(0, form[t].size() - form_length);
                    }
                }
                if (latest[t] != nullptr)
                    placed.push_back(t);
            }
            // Teams that neither rank above the other keep the league's list order.
            std::stable_sort(placed.begin(), placed.end(), [&](std::size_t a, std::size_t b) {
                return ranks_above(key_of(a, *latest[a]), key_of(b, *latest[b]));
            });
            std::vector<int> position(teams, 0);
            for (std::size_t p = 0; p < placed.size(); ++p) {
                const std::size_t t = placed[p];
                const team_week& now = *latest[t];
                standing row{static_cast<int>(p + 1),
                             m_story.teams[t].team,
                             now.wins,
                             now.losses,
                             now.ties,
                             now.value,
                             std::nullopt,
                             form[t]};
                // Positive means a rise: from 5th to 2nd is 5 - 2 = 3. It stays empty in a
                // season's first week and for a team that had no place the week before, which is
                // different from a change of 0.
                if (!first && last_position[t] > 0)
                    row.change = last_position[t] - row.position;
                position[t] = row.position;
                news.standings.push_back(row);
                // Looks at this very week rather than at latest, so a team that did not play shows
                // no result instead of repeating its last one.
                const team_week& played = m_tracks[t][static_cast<std::size_t>(week)];
                news.results.push_back(
                    {row.team, played.present ? played.result : game_result::none});
            }
            last_position = std::move(position);
            news.biggest_movers = biggest_movers(news.standings);
            if (m_weeks.ends_season(week))
                end_season(week, news.standings);
        }
    }

    standing_key key_of(std::size_t team, const team_week& week) const {
        return {week.wins, week.losses, week.ties, m_story.teams[team].team->name};
    }

    static std::vector<standing> biggest_movers(const std::vector<standing>& standings) {
        int rise = 0;
        int fall = 0;
        for (const standing& row : standings) {
            rise = std::max(rise, row.change.value_or(0));
            fall = std::min(fall, row.change.value_or(0));
        }
        std::vector<standing> movers;
        // Rises come before falls, and ties are all kept: changes of +3, -1, +3 and -2 give both
        // +3 rows and then the -2. If nobody rose or fell, that side is 0 and adds nothing, and
        // rows without a change never match.
        for (const int most : {rise, fall})
            for (const standing& row : standings)
                if (most != 0 && row.change == most)
                    movers.push_back(row);
        return movers;
    }

    void end_season(int week, const std::vector<standing>& standings) {
        const int season = m_weeks.season(week);
        // Runs for the unfinished season too, so its lines carry the position as it stands in the
        // last week.
        for (const standing& row : standings) {
            auto& lines = m_story.teams[m_team_index.at(row.team)].seasons;
            for (auto line = lines.rbegin(); line != lines.rend(); ++line)
                if (line->season == season) {
                    line->position = row.position;
                    break;
                }
        }
        if (week == m_weeks.weeks() - 1)
            return; // the season is still running
        // Walks back to the season's start: for a season running from week 5 to week 9, it stops
        // at 5.
        int first_week = week;
        while (first_week > 0 && !m_weeks.starts_season(first_week))
            --first_week;
        season_summary summary;
        summary.season = season;
        summary.first_week = first_week;
        summary.last_week = week;
        summary.standings = standings;
        summary.champion = standings.empty() ? nullptr : standings.front().team;
        // Left as empty lists of the right number; tell_seasons fills them.
        summary.leaders.resize(player_figure_count);
        m_story.seasons.push_back(std::move(summary));
    }

    void tell_seasons() {
        // Holds pointers into m_story.seasons, so no summary may be added from here on. The
        // pointers' distance from the start of that vector also selects the row of boards.
        std::unordered_map<int, season_summary*> by_season;
        for (season_summary& summary : m_story.seasons)
            by_season[summary.season] = &summary;
        std::vector<leader_board> boards(m_story.seasons.size() * player_figure_count,
                                         leader_board(season_leaders_kept));
        const auto board_of = [&](const season_summary* summary, std::size_t f) -> leader_board& {
            return boards[static_cast<std::size_t>(summary - m_story.seasons.data()) *
                              player_figure_count +
                          f];
        };
        // A moved player may have a line of the same season on each of his
        // records: he is one leader, with the most of them.
        std::map<std::pair<const void*, int>, std::size_t> moved_index;
        std::vector<std::pair<const season_summary*, std::vector<feat>>> moved;
        for (const player_career& career : m_story.players) {
            const feat holder = holder_of(career);
            for (const player_season_line& line : career.seasons) {
                // The season still running has no summary, so its lines are passed over.
                const auto summary = by_season.find(line.season);
                if (summary == by_season.end())
                    continue;
                std::vector<feat>* most = nullptr;
                if (!career.moves.empty()) {
                    // The map stores an index because moved grows as players are added, and
                    // growing would break a pointer. The pointer taken just below is used only
                    // before the next insertion.
                    const auto [at, added] =
                        moved_index.emplace(std::pair{person(holder), line.season}, moved.size());
                    if (added)
                        moved.emplace_back(summary->second,
                                           std::vector<feat>(player_figure_count));
                    most = &moved[at->second].second;
                }
                for (std::size_t f = 0; f < player_figure_count; ++f) {
                    const int amount = line.season_stats.*player_counters::fields[f];
                    feat reached = holder;
                    reached.amount = amount;
                    reached.season = line.season;
                    reached.week = line.week;
                    // A player who never moved goes straight to the board. For a moved one the
                    // higher amount is kept first: 12 on his old record and 30 on the new one give
                    // a single offer of 30, and on a tie the record walked later stays.
                    if (most == nullptr)
                        board_of(summary->second, f).offer(reached);
                    else if (amount >= (*most)[f].amount)
                        (*most)[f] = reached;
                }
            }
        }
        // Only now have all records of a moved player been seen, so this cannot be done inside the
        // loop above.
        for (const auto& [summary, most] : moved)
            for (std::size_t f = 0; f < player_figure_count; ++f)
                board_of(summary, f).offer(most[f]);
        for (season_summary& summary : m_story.seasons)
            for (std::size_t f = 0; f < player_figure_count; ++f)
                summary.leaders[f] = board_of(&summary, f).leaders();
    }

    // Serves players and teams alike through the overloads of holder_of. Best seasons and careers
    // come from the career lines, while the week-by-week record news comes from the tables in
    // bests, which must not have been freed yet.
    template <class Counters, class Career>
    void tell_figure_records(figure_side side, const std::vector<Career>& careers,
                             const std::vector<week_bests>& bests,
                             std::vector<figure_records>& records) {
        const std::size_t count = Counters::fields.size();
        records.resize(count);
        for (std::size_t f = 0; f < count; ++f) {
            figure_records& of = records[f];
            of.figure = {side, f};
            const auto field = Counters::fields[f];
            best_holders best_season;
            best_holders best_career;
            leader_board leaders(career_leaders_kept);
            for (const Career& career : careers) {
                // A record with no usable weeks has no last line to take totals from.
                if (career.seasons.empty())
                    continue;
                const feat holder = holder_of(career);
                const void* who = person(holder);
                // Seasons are offered from moved records as well, under the same person, so a
                // season played before a move still counts without adding a second holder.
                for (const auto& line : career.seasons) {
                    feat season = holder;
                    season.amount = line.season_stats.*field;
                    season.season = line.season;
                    season.week = line.week;
                    best_season.offer(season, who);
                }
                // Teams never move, and moved_on takes only players, so the test is compiled for
                // players alone. Without it a moved player's career would take two places among
                // the leaders.
                if constexpr (std::is_same_v<Career, player_career>)
                    if (moved_on(career))
                        continue; // the newer record carries this career
                feat total = holder;
                total.amount = career.seasons.back().career_stats.*field;
                total.season = career.seasons.back().season;
                total.week = career.seasons.back().week;
                best_career.offer(total, who);
                leaders.offer(total);
            }
            of.career_leaders = leaders.leaders();
            of.best_season = as_record(best_season.best());
            of.best_career = as_record(best_career.best());
            // The records as they stood week by week: a week's best that
            // beats every earlier week's sets a record.
            feat held[3];
            best_holders best_week;
            for (int week = 0; week < m_weeks.weeks(); ++week) {
                const week_bests& best = bests[static_cast<std::size_t>(week) * count + f];
                const feat gain = best.gain.best();
                // Offers the amount once per holder of the week, each resolved to a person, so
                // that shared_by covers all weeks and not just ties within one.
                for (const void* holder : best.gain.holders())
                    best_week.offer(gain, person_of_holder(holder));
                // This order must match the numbering of record_kind, as the loop index is cast to
                // it.
                const feat* of_week[3] = {&gain, &best.season, &best.career};
                for (int kind = 0; kind < 3; ++kind) {
                    if (of_week[kind]->amount <= held[kind].amount)
                        continue;
                    // The first amount ever held beats nobody and is no news, but it still becomes
                    // the one to beat. With weekly bests of 5, 5 and 7, only the third week makes
                    // news, with 5 as the record beaten; an equal amount changes nothing.
                    if (held[kind].amount > 0 &&
                        is_news(static_cast<record_kind>(kind), *of_week[kind], held[kind]))
                        m_story.weeks[static_cast<std::size_t>(week)].records.push_back(
                            {static_cast<record_kind>(kind),
                             {side, f},
                             *of_week[kind],
                             held[kind]});
                    held[kind] = *of_week[kind];
                }
            }
            of.best_week = as_record(best_week.best());
        }
    }

    // A holder who only stretched their own career, or their own season as
    // it goes on, has done what they do every week; beating another's
    // record, or one's own best week, is news.
    bool is_news(record_kind kind, const feat& now, const feat& held) const {
        // Compares persons, not records, so a player who stretches his own career after a move is
        // still the same holder.
        const bool same_holder = person(now) == person(held);
        switch (kind) {
        case record_kind::career:
            return !same_holder;
        case record_kind::season:
            // The same holder makes news with a different season, but not by adding to the one
            // that set the record.
            return !same_holder || now.season != held.season;
        case record_kind::week:
            break;
        }
        return true;
    }

    // A holder as the weekly bests keep it (a player or team record) as a
    // person.
    const void* person_of_holder(const void* holder) const {
        // An empty lookup means a team or a player without moves, who is his own person.
        const auto found = m_person.find(holder);
        return found == m_person.end() ? holder : found->second;
    }

    // Leaves amount, season and week at zero for the caller to fill in. The team is the one the
    // player's record names now, or null when the league has none of that name.
    feat holder_of(const player_career& career) const {
        const auto team = m_team_by_name.find(career.player->team_name);
        return {career.player, team == m_team_by_name.end() ? nullptr : team->second, 0, 0, 0};
    }
    static feat holder_of(const team_career& career) { return {nullptr, career.team, 0, 0, 0}; }

    void tell_records() {
        tell_figure_records<player_counters>(figure_side::player, m_story.players, m_player_bests,
                                             m_story.player_records);
        tell_figure_records<team_counters>(figure_side::team, m_story.teams, m_team_bests,
                                           m_story.team_records);
    }

    const grelt_statistics& m_league;
    league_story& m_story;
    calendar m_weeks;
    std::unordered_map<std::string_view, const grelt_team*> m_team_by_name;
    std::unordered_map<const grelt_team*, std::size_t> m_team_index;
    std::vector<week_bests> m_player_bests; // week * figures + figure
    std::vector<leader_board> m_performers; // week * player figures + figure
    first_to_a_mark m_milestones{players_first_to_a_mark, teams_first_to_a_mark};
    std::vector<roster_change> m_departures;
    std::vector<std::size_t> m_departure_career; // by departure: its career's index
    std::vector<roster_change> m_arrivals;
    // The record that carries a moved player's career, by each of his records.
    std::unordered_map<const void*, const grelt_player*> m_person;
    std::vector<week_bests> m_team_bests;
    std::vector<std::vector<team_week>> m_tracks; // the teams' weeks, teams order
};

} // namespace

const std::vector<standing>& league_story::standings() const {
    // Gives the returned reference something lasting to refer to when there are no weeks.
    static const std::vector<standing> none;
    return weeks.empty() ? none : weeks.back().standings;
}

// Null for a week outside the story, so callers can ask about any number.
const week_news* league_story::news(int week) const {
    if (week < 0 || static_cast<std::size_t>(week) >= weeks.size())
        return nullptr;
    return &weeks[static_cast<std::size_t>(week)];
}

// The story keeps pointers to the league's players and teams, so the league must outlive it and
// keep those objects.
league_story tell_story(const grelt_statistics& league) {
    league_story story;
    story_teller(league, story).tell();
    return story;
}

bool moved_on(const player_career& career) {
    // A move names both its records; being the one left in the latest move means the career
    // continues elsewhere, while being the one joined means it continues here.
    return !career.moves.empty() && career.moves.back().left == career.player;
}

int death_week(const player_career& career) {
    // Without a dated death this gives the week after the last one played, and does so for a
    // living player as well, so whether he is dead has to be checked separately.
    return career.died_week >= 0 ? career.died_week : career.player->last_week_played + 1;
}
