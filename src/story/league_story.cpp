#include "story/league_story.h"

#include "model/grelt_player.h"
#include "model/grelt_player_historical_week.h"
#include "model/grelt_statistics.h"
#include "model/grelt_team.h"
#include "model/grelt_team_historical_week.h"
#include "story/milestones.h"
#include "story/season_calendar.h"
#include "story/standings_order.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace {

constexpr std::size_t player_figure_count = player_counters::fields.size();
constexpr std::size_t team_figure_count = team_counters::fields.size();

// Keeps the best feats, best first, at most limit; an equal amount stays
// behind the ones already kept, so the earlier holder leads.
void keep_best(std::vector<feat>& best, const feat& candidate, std::size_t limit) {
    if (candidate.amount <= 0)
        return;
    if (best.size() == limit && best.back().amount >= candidate.amount)
        return;
    const auto place =
        std::upper_bound(best.begin(), best.end(), candidate,
                         [](const feat& a, const feat& b) { return a.amount > b.amount; });
    best.insert(place, candidate);
    if (best.size() > limit)
        best.pop_back();
}

void keep_higher(feat& best, const feat& candidate) {
    if (candidate.amount > best.amount)
        best = candidate;
}

// The league's best of one figure in one week, of each kind of record.
struct week_bests {
    feat gain;
    feat season;
    feat career;
};

// The weeks of the league and where each season begins.
struct calendar {
    std::vector<int> season_of_week;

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

    const Counters* of(const calendar& weeks, int week, int season) const {
        static const Counters zero{};
        if (has_previous)
            return previous_season == season ? &previous_season_stats : &zero;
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
        m_story.season =
            m_weeks.weeks() > 0 ? m_weeks.season(m_weeks.weeks() - 1) : m_league.season;
        const auto count = static_cast<std::size_t>(m_weeks.weeks());
        m_story.weeks.resize(count);
        for (std::size_t week = 0; week < count; ++week) {
            m_story.weeks[week].week = static_cast<int>(week);
            m_story.weeks[week].season = m_weeks.season(static_cast<int>(week));
            m_story.weeks[week].season_week = m_weeks.starts_season(static_cast<int>(week))
                                                  ? 0
                                                  : m_story.weeks[week - 1].season_week + 1;
            m_story.weeks[week].top_performers.resize(player_figure_count);
        }
        m_player_bests.resize(count * player_figure_count);
        m_team_bests.resize(count * team_figure_count);
        for (const grelt_team_ptr& team : m_league.teams) {
            m_team_by_name.emplace(team->name, team.get());
            m_team_index.emplace(team.get(), m_team_index.size());
        }

        for (const grelt_player_ptr& player : m_league.players)
            walk_player(*player);
        for (const grelt_team_ptr& team : m_league.teams)
            walk_team(*team);
        // The roundest numbers lead a week's milestones.
        for (week_news& news : m_story.weeks)
            std::stable_sort(
                news.milestones.begin(), news.milestones.end(),
                [](const milestone& a, const milestone& b) { return a.mark > b.mark; });
        tell_standings();
        tell_seasons();
        tell_records();
    }

private:
    bool in_league(int week) const noexcept { return week >= 0 && week < m_weeks.weeks(); }

    feat player_feat(const grelt_player& player, const grelt_team* team, int amount,
                     int week) const {
        return {&player, team, amount, m_weeks.season(week), week};
    }
    feat team_feat(const grelt_team& team, int amount, int week) const {
        return {nullptr, &team, amount, m_weeks.season(week), week};
    }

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
            reached.amount = now.*field;
            m_story.weeks[static_cast<std::size_t>(week)].milestones.push_back(
                {{side, f}, reached, mark});
        }
    }

    template <class Counters>
    void note_bests(std::vector<week_bests>& bests, const Counters* baseline,
                    const Counters& season_stats, const Counters& career_stats, const feat& holder,
                    int week) {
        week_bests* of_week = &bests[static_cast<std::size_t>(week) * Counters::fields.size()];
        std::vector<std::vector<feat>>& performers =
            m_story.weeks[static_cast<std::size_t>(week)].top_performers;
        // Most figures beat nothing: compare before making a feat.
        const auto keep = [&holder](feat& best, int amount) {
            if (amount > best.amount) {
                best = holder;
                best.amount = amount;
            }
        };
        for (std::size_t f = 0; f < Counters::fields.size(); ++f) {
            const auto field = Counters::fields[f];
            if (baseline != nullptr) {
                const int gain = season_stats.*field - baseline->*field;
                keep(of_week[f].gain, gain);
                if (holder.player != nullptr && gain > 0 &&
                    (performers[f].size() < week_performers_kept ||
                     performers[f].back().amount < gain)) {
                    feat reached = holder;
                    reached.amount = gain;
                    keep_best(performers[f], reached, week_performers_kept);
                }
            }
            keep(of_week[f].season, season_stats.*field);
            keep(of_week[f].career, career_stats.*field);
        }
    }

    void walk_player(const grelt_player& player) {
        const auto team = m_team_by_name.find(player.team_name);
        const grelt_team* own_team = team == m_team_by_name.end() ? nullptr : team->second;
        player_career career{&player, {}, -1};
        gain_baseline<player_counters> baseline;
        player.history.for_each_week([&](const grelt_player_historical_week& record) {
            if (!in_league(record.week))
                return;
            const int week = record.week;
            const int season = m_weeks.season(week);
            if (baseline.has_previous && week > baseline.previous_week + 1 && career.died_week < 0)
                career.died_week = baseline.previous_week + 1;
            const feat holder = player_feat(player, own_team, 0, week);
            note_bests(m_player_bests, baseline.of(m_weeks, week, season), record.season_stats,
                       record.career_stats, holder, week);
            if (baseline.has_previous)
                note_milestones(figure_side::player, baseline.previous_career_stats,
                                record.career_stats, holder, week);
            if (career.seasons.empty() || career.seasons.back().season != season)
                career.seasons.emplace_back();
            career.seasons.back() = {season, week, record.value, record.season_stats,
                                     record.career_stats};
            baseline.step(week, season, record.season_stats, record.career_stats);
        });
        if (!player.dead)
            career.died_week = -1;
        else if (career.died_week < 0 && in_league(player.last_week_played + 1))
            career.died_week = player.last_week_played + 1;
        if (career.died_week >= 0)
            m_story.weeks[static_cast<std::size_t>(career.died_week)].deaths.push_back(&player);
        if (in_league(player.first_week_played))
            m_story.weeks[static_cast<std::size_t>(player.first_week_played)].new_players.push_back(
                &player);
        m_story.players.push_back(std::move(career));
    }

    void walk_team(const grelt_team& team) {
        team_career career{&team, {}};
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
            career.seasons.back() = {season, week, 0, record.value, now, record.career_stats};
            baseline.step(week, season, now, record.career_stats);
        });
        m_story.teams.push_back(std::move(career));
        m_tracks.push_back(std::move(track));
    }

    // Each week's standings, results, movers; each team's place at the end
    // of each season.
    void tell_standings() {
        const std::size_t teams = m_story.teams.size();
        std::vector<const team_week*> latest(teams, nullptr);
        std::vector<std::string> form(teams);
        std::vector<int> last_position(teams, 0);
        for (int week = 0; week < m_weeks.weeks(); ++week) {
            const bool first = m_weeks.starts_season(week);
            week_news& news = m_story.weeks[static_cast<std::size_t>(week)];
            std::vector<std::size_t> placed;
            for (std::size_t t = 0; t < teams; ++t) {
                if (first) {
                    latest[t] = nullptr;
                    form[t].clear();
                }
                const team_week& now = m_tracks[t][static_cast<std::size_t>(week)];
                if (now.present) {
                    latest[t] = &now;
                    if (now.result != game_result::none) {
                        form[t] += static_cast<char>(now.result);
                        if (form[t].size() > form_length)
                            form[t].erase(0, form[t].size() - form_length);
                    }
                }
                if (latest[t] != nullptr)
                    placed.push_back(t);
            }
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
                if (!first && last_position[t] > 0)
                    row.change = last_position[t] - row.position;
                position[t] = row.position;
                news.standings.push_back(row);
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
        for (const int most : {rise, fall})
            for (const standing& row : standings)
                if (most != 0 && row.change == most)
                    movers.push_back(row);
        return movers;
    }

    void end_season(int week, const std::vector<standing>& standings) {
        const int season = m_weeks.season(week);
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
        int first_week = week;
        while (first_week > 0 && !m_weeks.starts_season(first_week))
            --first_week;
        season_summary summary;
        summary.season = season;
        summary.first_week = first_week;
        summary.last_week = week;
        summary.standings = standings;
        summary.champion = standings.empty() ? nullptr : standings.front().team;
        summary.leaders.resize(player_figure_count);
        m_story.seasons.push_back(std::move(summary));
    }

    void tell_seasons() {
        std::unordered_map<int, season_summary*> by_season;
        for (season_summary& summary : m_story.seasons)
            by_season[summary.season] = &summary;
        for (const player_career& career : m_story.players) {
            const auto team = m_team_by_name.find(career.player->team_name);
            const grelt_team* own_team = team == m_team_by_name.end() ? nullptr : team->second;
            for (const player_season_line& line : career.seasons) {
                const auto summary = by_season.find(line.season);
                if (summary == by_season.end())
                    continue;
                for (std::size_t f = 0; f < player_figure_count; ++f)
                    keep_best(summary->second->leaders[f],
                              player_feat(*career.player, own_team,
                                          line.season_stats.*player_counters::fields[f], line.week),
                              season_leaders_kept);
            }
        }
    }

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
            for (const Career& career : careers) {
                if (career.seasons.empty())
                    continue;
                const feat holder = holder_of(career);
                for (const auto& line : career.seasons) {
                    feat season = holder;
                    season.amount = line.season_stats.*field;
                    season.season = line.season;
                    season.week = line.week;
                    keep_higher(of.best_season, season);
                }
                feat total = holder;
                total.amount = career.seasons.back().career_stats.*field;
                total.season = career.seasons.back().season;
                total.week = career.seasons.back().week;
                keep_best(of.career_leaders, total, career_leaders_kept);
            }
            if (!of.career_leaders.empty())
                of.best_career = of.career_leaders.front();
            // The records as they stood week by week: a week's best that
            // beats every earlier week's sets a record.
            feat held[3];
            for (int week = 0; week < m_weeks.weeks(); ++week) {
                const week_bests& best = bests[static_cast<std::size_t>(week) * count + f];
                const feat* of_week[3] = {&best.gain, &best.season, &best.career};
                for (int kind = 0; kind < 3; ++kind) {
                    if (of_week[kind]->amount <= held[kind].amount)
                        continue;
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
            of.best_week = held[0];
        }
    }

    // A holder who only stretched their own career, or their own season as
    // it goes on, has done what they do every week; beating another's
    // record, or one's own best week, is news.
    static bool is_news(record_kind kind, const feat& now, const feat& held) {
        const bool same_holder = now.player == held.player && now.team == held.team;
        switch (kind) {
        case record_kind::career:
            return !same_holder;
        case record_kind::season:
            return !same_holder || now.season != held.season;
        case record_kind::week:
            break;
        }
        return true;
    }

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
    std::vector<week_bests> m_team_bests;
    std::vector<std::vector<team_week>> m_tracks; // the teams' weeks, teams order
};

} // namespace

const std::vector<standing>& league_story::standings() const {
    static const std::vector<standing> none;
    return weeks.empty() ? none : weeks.back().standings;
}

const week_news* league_story::news(int week) const {
    if (week < 0 || static_cast<std::size_t>(week) >= weeks.size())
        return nullptr;
    return &weeks[static_cast<std::size_t>(week)];
}

league_story tell_story(const grelt_statistics& league) {
    league_story story;
    story_teller(league, story).tell();
    return story;
}

int death_week(const player_career& career) {
    return career.died_week >= 0 ? career.died_week : career.player->last_week_played + 1;
}
