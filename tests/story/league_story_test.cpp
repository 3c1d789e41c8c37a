#include "story/league_story.h"

#include "model/figure_catalogue.h"
#include "model/grelt_player.h"
#include "model/grelt_player_historical_week.h"
#include "model/grelt_statistics.h"
#include "model/grelt_team.h"
#include "model/grelt_team_historical_week.h"
#include "simulator/league_simulator.h"
#include "story/leader_board.h"
#include "story/milestones.h"
#include "story/standings_order.h"
#include "team_file/team_file_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr std::size_t kills = 2; // kills_for among the player figures

// A league of three teams over six weeks, whose story is worked out by hand
// in the tests below. The merge saw a new season in week 3: the records of
// weeks 0 to 3 carry season 1, those of weeks 4 and 5 season 2, so the
// league's season 1 is weeks 0 to 2 and season 2 weeks 3 to 5.
class small_league : public ::testing::Test {
protected:
    struct wlt {
        int wins, losses, ties;
    };

    static int carried_season(int week) { return week <= 3 ? 1 : 2; }

    grelt_team_ptr team(const std::string& name, const std::vector<wlt>& seasons) {
        grelt_team_ptr team = new grelt_team();
        team->name = name;
        team->coach = "Coach " + name;
        team_counters career;
        for (int week = 0; week < static_cast<int>(seasons.size()); ++week) {
            grelt_team_historical_week_ptr record = new grelt_team_historical_week();
            record->week = week;
            record->value = 100 + week;
            record->season_stats.wins = static_cast<std::int16_t>(seasons[week].wins);
            record->season_stats.losses = static_cast<std::int16_t>(seasons[week].losses);
            record->season_stats.ties = static_cast<std::int16_t>(seasons[week].ties);
            career.wins = static_cast<std::int16_t>(career.wins + 1); // below every milestone
            record->career_stats = career;
            team->history.push_back(record);
        }
        league.teams.push_back(team);
        return team;
    }

    // Season and career kills of each week from first_week on.
    grelt_player_ptr player(const std::string& name, const std::string& team_name, int first_week,
                            const std::vector<int>& season_kills,
                            const std::vector<int>& career_kills) {
        grelt_player_ptr player = new grelt_player();
        player->name = name;
        player->team_name = team_name;
        for (std::size_t i = 0; i < season_kills.size(); ++i) {
            grelt_player_historical_week_ptr record = new grelt_player_historical_week();
            record->week = first_week + static_cast<int>(i);
            record->season = carried_season(record->week);
            record->season_stats.kills_for = static_cast<std::int16_t>(season_kills[i]);
            record->career_stats.kills_for = static_cast<std::int16_t>(career_kills[i]);
            player->history.push_back(record);
        }
        player->first_week_played = first_week;
        player->first_season_played = carried_season(first_week);
        player->last_week_played = first_week + static_cast<int>(season_kills.size()) - 1;
        player->last_season_played = carried_season(player->last_week_played);
        player->career_stats.kills_for = static_cast<std::int16_t>(career_kills.back());
        league.players.push_back(player);
        return player;
    }

    void SetUp() override {
        alpha = team("Alpha", {{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}});
        bravo = team("Bravo", {{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}});
        cobra = team("Cobra", {{0, 0, 1}, {0, 1, 1}, {0, 2, 1}, {0, 0, 1}, {0, 0, 2}, {0, 1, 2}});
        ann = player("Ann", "Alpha", 0, {2, 5, 6, 1, 4, 10}, {40, 43, 44, 45, 48, 54});
        bob = player("Bob", "Bravo", 0, {1, 5, 5, 2, 2, 3}, {1, 5, 5, 7, 7, 8});
        cid = player("Cid", "Cobra", 0, {0, 0, 7}, {0, 0, 7});
        cid->dead = true;
        dee = player("Dee", "Cobra", 4, {2, 3}, {2, 3});
        league.league_week = 5;
        league.season = 2;
        story = tell_story(league);
    }

    grelt_statistics league;
    grelt_team_ptr alpha, bravo, cobra;
    grelt_player_ptr ann, bob, cid, dee;
    league_story story;
};

std::vector<const grelt_team*> order_of(const std::vector<standing>& standings) {
    std::vector<const grelt_team*> teams;
    for (const standing& row : standings)
        teams.push_back(row.team);
    return teams;
}

std::vector<const grelt_player*> holders(const std::vector<feat>& feats) {
    std::vector<const grelt_player*> players;
    for (const feat& f : feats)
        players.push_back(f.player);
    return players;
}

TEST_F(small_league, the_week_the_merge_saw_a_new_season_begins_it) {
    EXPECT_EQ(story.season_of_week, (std::vector<int>{1, 1, 1, 2, 2, 2}));
    EXPECT_EQ(story.season, 2);
    EXPECT_EQ(story.weeks[3].season_week, 0);
    EXPECT_EQ(story.weeks[5].season_week, 2);
    ASSERT_EQ(story.seasons.size(), 1u);
    EXPECT_EQ(story.seasons[0].first_week, 0);
    EXPECT_EQ(story.seasons[0].last_week, 2);
}

TEST_F(small_league, standings_follow_wins_then_losses_then_ties_then_name) {
    // Week 0: Cobra's tie and no loss beat Bravo's loss.
    EXPECT_EQ(order_of(story.weeks[0].standings),
              (std::vector<const grelt_team*>{alpha.get(), cobra.get(), bravo.get()}));
    // Week 4: Alpha and Bravo both 1-1-0; the name decides.
    EXPECT_EQ(order_of(story.weeks[4].standings),
              (std::vector<const grelt_team*>{alpha.get(), bravo.get(), cobra.get()}));
    EXPECT_TRUE(ranks_above({1, 1, 0, "alpha"}, {1, 1, 0, "Bravo"})); // letters folded
    EXPECT_FALSE(ranks_above({1, 1, 0, "Bravo"}, {1, 1, 0, "alpha"}));
}

TEST_F(small_league, standings_carry_change_form_and_figures) {
    const std::vector<standing>& now = story.standings();
    ASSERT_EQ(now.size(), 3u);
    EXPECT_EQ(now[0].team, alpha.get());
    EXPECT_EQ(now[0].position, 1);
    EXPECT_EQ(now[0].wins, 2);
    EXPECT_EQ(now[0].losses, 1);
    EXPECT_EQ(now[0].value, 105);
    EXPECT_EQ(now[0].change, 0);
    // Only this season's results: the new season's first week counts from nothing.
    EXPECT_EQ(now[0].form, "LWW");
    EXPECT_EQ(now[1].form, "WLT");
    EXPECT_EQ(now[2].form, "TTL");
    // A season's first week has no week before it to move from.
    for (const standing& row : story.weeks[3].standings)
        EXPECT_FALSE(row.change.has_value());
    // Week 4: Alpha from third to first.
    EXPECT_EQ(story.weeks[4].standings[0].change, 2);
    EXPECT_EQ(story.weeks[4].standings[1].change, -1);
}

TEST_F(small_league, a_week_tells_results_movers_deaths_and_new_players) {
    const week_news* week1 = story.news(1);
    ASSERT_NE(week1, nullptr);
    ASSERT_EQ(week1->results.size(), 3u);
    EXPECT_EQ(week1->results[0].result, game_result::win);  // Alpha
    EXPECT_EQ(week1->results[1].result, game_result::tie);  // Bravo
    EXPECT_EQ(week1->results[2].result, game_result::loss); // Cobra
    ASSERT_EQ(week1->biggest_movers.size(), 2u);
    EXPECT_EQ(week1->biggest_movers[0].team, bravo.get());
    EXPECT_EQ(week1->biggest_movers[1].team, cobra.get());
    // The league's first week has nothing to measure a result from.
    EXPECT_EQ(story.weeks[0].results[0].result, game_result::none);
    EXPECT_TRUE(story.weeks[5].biggest_movers.empty());

    EXPECT_EQ(story.weeks[3].deaths, (std::vector<const grelt_player*>{cid.get()}));
    EXPECT_EQ(story.weeks[4].new_players, (std::vector<const grelt_player*>{dee.get()}));
    EXPECT_EQ(story.weeks[0].new_players.size(), 3u);
    EXPECT_EQ(story.players[2].died_week, 3);
    EXPECT_EQ(story.players[0].died_week, -1);
    EXPECT_EQ(story.news(6), nullptr);
    EXPECT_EQ(story.news(-1), nullptr);
}

TEST_F(small_league, top_performers_are_the_weeks_largest_gains) {
    // Week 5: Ann 4 to 10, Bob 2 to 3, Dee 2 to 3 (Dee joined mid-season in
    // week 4, so that week has no gain for her).
    const std::vector<feat>& week5 = story.weeks[5].top_performers[kills];
    EXPECT_EQ(holders(week5), (std::vector<const grelt_player*>{ann.get(), bob.get(), dee.get()}));
    EXPECT_EQ(week5[0].amount, 6);
    EXPECT_EQ(week5[0].team, alpha.get());
    // Week 3 starts a season: the gain is the season figure itself.
    const std::vector<feat>& week3 = story.weeks[3].top_performers[kills];
    ASSERT_EQ(week3.size(), 2u);
    EXPECT_EQ(week3[0].player, bob.get());
    EXPECT_EQ(week3[0].amount, 2);
    EXPECT_EQ(week3[1].amount, 1);
    EXPECT_TRUE(story.weeks[0].top_performers[kills].empty());
}

TEST_F(small_league, milestones_mark_a_career_figure_passing_a_round_number) {
    const std::vector<milestone>& week5 = story.weeks[5].milestones;
    ASSERT_EQ(week5.size(), 1u);
    EXPECT_EQ(week5[0].holder.player, ann.get());
    EXPECT_EQ(week5[0].mark, 50);
    EXPECT_EQ(week5[0].holder.amount, 54);
    EXPECT_EQ(week5[0].figure, (figure_id{figure_side::player, kills}));

    struct passing {
        int before, now, mark;
    };
    for (const passing& p :
         {passing{48, 54, 50}, passing{49, 50, 50}, passing{50, 60, 0}, passing{40, 260, 250},
          passing{3, 9, 0}, passing{8, 30, 25},
          passing{24999, 32767, 25000}, passing{60, 40, 0}})
        EXPECT_EQ(milestone_passed(p.before, p.now), p.mark) << p.before << " to " << p.now;
}

TEST_F(small_league, records_hold_the_best_week_season_and_career) {
    const figure_records& of_kills = story.player_records[kills];
    EXPECT_EQ(of_kills.best_week.player, cid.get());
    EXPECT_EQ(of_kills.best_week.amount, 7);
    EXPECT_EQ(of_kills.best_week.week, 2);
    EXPECT_EQ(of_kills.best_week.season, 1);
    EXPECT_EQ(of_kills.best_season.player, ann.get());
    EXPECT_EQ(of_kills.best_season.amount, 10);
    EXPECT_EQ(of_kills.best_season.season, 2);
    EXPECT_EQ(of_kills.best_career.player, ann.get());
    EXPECT_EQ(of_kills.best_career.amount, 54);
    EXPECT_EQ(holders(of_kills.career_leaders),
              (std::vector<const grelt_player*>{ann.get(), bob.get(), cid.get(), dee.get()}));
    // Nobody scored: no holder.
    EXPECT_EQ(story.player_records[1].best_week.player, nullptr);
    EXPECT_TRUE(story.player_records[1].career_leaders.empty());
}

TEST_F(small_league, a_shared_best_names_nobody_and_a_best_of_one_is_no_record) {
    player("Eve", "Alpha", 0, {0, 7, 7}, {0, 7, 7}); // gains 7 in week 1, as Cid in week 2
    story = tell_story(league);
    const feat& best_week = story.player_records[kills].best_week;
    EXPECT_EQ(best_week.amount, 7);
    EXPECT_EQ(best_week.shared_by, 2);
    EXPECT_EQ(story.player_records[kills].best_career.shared_by, 1);
    // A team wins at most one game a week: every winner would hold it.
    constexpr std::size_t wins = 13;
    EXPECT_EQ(story.team_records[wins].best_week.amount, 0);
    EXPECT_EQ(story.team_records[wins].best_week.team, nullptr);
    EXPECT_EQ(story.team_records[wins].best_season.amount, 2);
}

TEST_F(small_league, a_record_is_set_when_a_week_beats_every_week_before) {
    // Week 2: Cid's 7 beats Bob's 4 of week 1 (the first best is no news).
    std::vector<record_set> week_records;
    for (const auto& news : story.weeks)
        for (const record_set& set : news.records)
            if (set.kind == record_kind::week && set.figure.side == figure_side::player)
                week_records.push_back(set);
    ASSERT_EQ(week_records.size(), 1u);
    EXPECT_EQ(week_records[0].now.player, cid.get());
    EXPECT_EQ(week_records[0].now.week, 2);
    EXPECT_EQ(week_records[0].before.player, bob.get());
    EXPECT_EQ(week_records[0].before.amount, 4);

    std::vector<int> season_record_weeks;
    for (const auto& news : story.weeks)
        for (const record_set& set : news.records)
            if (set.kind == record_kind::season && set.figure.side == figure_side::player)
                season_record_weeks.push_back(news.week);
    // Week 1 only stretched Ann's own season (2 to 5): no news.
    EXPECT_EQ(season_record_weeks, (std::vector<int>{2, 5}));
    // Ann held the career record from the start and only ever stretched it.
    for (const auto& news : story.weeks)
        for (const record_set& set : news.records)
            EXPECT_NE(set.kind, record_kind::career) << news.week;
}

TEST_F(small_league, seasons_have_final_standings_champion_and_leaders) {
    const season_summary& first = story.seasons[0];
    EXPECT_EQ(first.champion, alpha.get());
    EXPECT_EQ(order_of(first.standings),
              (std::vector<const grelt_team*>{alpha.get(), bravo.get(), cobra.get()}));
    EXPECT_EQ(holders(first.leaders[kills]),
              (std::vector<const grelt_player*>{cid.get(), ann.get(), bob.get()}));
    EXPECT_EQ(first.leaders[kills][1].amount, 6);
}

TEST_F(small_league, careers_have_one_line_per_season_with_its_last_figures) {
    const player_career& of_ann = story.players[0];
    ASSERT_EQ(of_ann.seasons.size(), 2u);
    EXPECT_EQ(of_ann.seasons[0].season, 1);
    EXPECT_EQ(of_ann.seasons[0].week, 2);
    EXPECT_EQ(of_ann.seasons[0].season_stats.kills_for, 6);
    EXPECT_EQ(of_ann.seasons[1].season_stats.kills_for, 10);
    EXPECT_EQ(of_ann.seasons[1].career_stats.kills_for, 54);
    ASSERT_EQ(story.players[3].seasons.size(), 1u); // Dee

    const team_career& of_cobra = story.teams[2];
    ASSERT_EQ(of_cobra.seasons.size(), 2u);
    EXPECT_EQ(of_cobra.seasons[0].position, 3);
    EXPECT_EQ(of_cobra.seasons[0].season_stats.losses, 2);
    EXPECT_EQ(of_cobra.seasons[1].position, 3);
    EXPECT_EQ(of_cobra.seasons[1].week, 5);
}

TEST(league_story, an_empty_league_tells_nothing) {
    grelt_statistics league;
    const league_story story = tell_story(league);
    EXPECT_TRUE(story.weeks.empty());
    EXPECT_TRUE(story.standings().empty());
    EXPECT_TRUE(story.seasons.empty());
    EXPECT_EQ(story.news(0), nullptr);
}

TEST(league_story, seasons_match_a_merged_league) {
    // Seasons of five weeks: the merge counts each new season in its first week.
    grelt_statistics league;
    for (team_blocks& week : simulate_weeks(3, 17, 5))
        ASSERT_TRUE(league.merge_week(week.data(), week.size()));
    const league_story story = tell_story(league);
    ASSERT_EQ(story.season_of_week.size(), 17u);
    for (int week = 0; week < 17; ++week)
        EXPECT_EQ(story.season_of_week[static_cast<std::size_t>(week)], week / 5 + 1) << week;
    ASSERT_EQ(story.seasons.size(), 3u);
    for (const season_summary& season : story.seasons) {
        EXPECT_EQ(season.standings.size(), 12u);
        EXPECT_EQ(season.champion, season.standings.front().team);
        // The season's games: each team's last week holds the season's figures.
        for (const standing& row : season.standings)
            EXPECT_EQ(row.wins + row.losses + row.ties, 5);
    }
    for (const standing& row : story.standings())
        EXPECT_EQ(row.form.size(), 2u);
}

// A league merged from hand-made weeks in which players change teams.
// Team 1 to Team 4 are file teams 0 to 3. Career kills, week by week, which
// are season kills too until a new season starts in week 4 (where everyone
// is as in week 3):
//   Mover   (race 2) Team 1: 5, 6;   Team 2 from week 2: 7, 8      a move
//   Back    (race 0) Team 1: 9, 9;   Team 2 in week 2: 10;  Team 1 again
//           in week 3: 11                                          a move, and back
//   Twin    (race 1) Team 1: 1, 1;   a Twin of race 3 joins Team 3 in week 2
//   Rookie  (race 0) Team 1: 4, 4;   a Rookie with no kills joins Team 4 in week 2
//   Dier    (race 0) Team 1 in weeks 0 to 2 only
class moving_players : public ::testing::Test {
protected:
    struct appearance {
        const char* name;
        std::int8_t race;
        std::size_t team;
        std::vector<int> kills; // by week, -1: not in that week's file
    };

    void SetUp() override {
        const std::vector<appearance> appearances = {
            {"Mover", 2, 0, {5, 6, -1, -1}}, {"Mover", 2, 1, {-1, -1, 7, 8}},
            {"Back", 0, 0, {9, 9, -1, 11}},  {"Back", 0, 1, {-1, -1, 10, -1}},
            {"Twin", 1, 0, {1, 1, -1, -1}},  {"Twin", 3, 2, {-1, -1, 1, 1}},
            {"Rookie", 0, 0, {4, 4, -1, -1}}, {"Rookie", 0, 3, {-1, -1, 0, 0}},
            {"Dier", 0, 0, {0, 0, 0, -1}}};
        for (std::size_t week = 0; week < 5; ++week) {
            team_file_builder file;
            for (std::size_t t = 0; t < teams_per_file; ++t)
                file.header(t).season_stats.rushing_tiles =
                    static_cast<std::int16_t>(week < 4 ? 10 + week : 0);
            for (const appearance& a : appearances) {
                const int kills = a.kills[std::min<std::size_t>(week, 3)];
                if (kills < 0)
                    continue;
                player_slot& slot = file.add_player(a.team, a.name, 10, a.race);
                slot.career_stats.kills_for = static_cast<std::int16_t>(kills);
                slot.season_stats.kills_for = static_cast<std::int16_t>(week < 4 ? kills : 0);
            }
            league.merge_week(file.blocks().data(), teams_per_file);
        }
        story = tell_story(league);
    }

    const grelt_player* record(const std::string& name, const std::string& team) const {
        for (const grelt_player_ptr& player : league.players)
            if (player->name == name && player->team_name == team)
                return player.get();
        ADD_FAILURE() << name << " of " << team;
        return nullptr;
    }

    const player_career& career_of(const grelt_player* player) const {
        return *std::find_if(story.players.begin(), story.players.end(),
                             [&](const player_career& c) { return c.player == player; });
    }

    using move = std::tuple<const grelt_player*, const grelt_player*, int>;
    static std::set<move> moves_of(const std::vector<transfer>& transfers) {
        std::set<move> moves;
        for (const transfer& t : transfers)
            moves.emplace(t.left, t.joined, t.week);
        return moves;
    }
    static std::set<const grelt_player*> set_of(const std::vector<const grelt_player*>& players) {
        return {players.begin(), players.end()};
    }

    grelt_statistics league;
    league_story story;
};

TEST_F(moving_players, a_move_is_a_transfer_not_a_death_nor_a_new_player) {
    const grelt_player* mover1 = record("Mover", "Team 1");
    const grelt_player* mover2 = record("Mover", "Team 2");
    const grelt_player* back1 = record("Back", "Team 1");
    const grelt_player* back2 = record("Back", "Team 2");
    EXPECT_TRUE(mover1->dead); // the league keeps the game's rule
    EXPECT_EQ(moves_of(story.weeks[2].transfers),
              (std::set<move>{{mover1, mover2, 2}, {back1, back2, 2}}));
    EXPECT_EQ(moves_of(story.weeks[3].transfers), (std::set<move>{{back2, back1, 3}}));

    // Another race, or a career the newcomer has not carried, is not the
    // same player: a death and a new player.
    EXPECT_EQ(set_of(story.weeks[2].deaths),
              (std::set<const grelt_player*>{record("Twin", "Team 1"), record("Rookie", "Team 1")}));
    EXPECT_EQ(set_of(story.weeks[2].new_players),
              (std::set<const grelt_player*>{record("Twin", "Team 3"), record("Rookie", "Team 4")}));
    EXPECT_EQ(story.weeks[3].deaths, (std::vector<const grelt_player*>{record("Dier", "Team 1")}));
    EXPECT_TRUE(story.weeks[3].new_players.empty());

    EXPECT_EQ(career_of(mover1).died_week, -1);
    EXPECT_TRUE(moved_on(career_of(mover1)));
    EXPECT_FALSE(moved_on(career_of(mover2)));
    // Back left Team 1 and came back to it: that record carries him again.
    EXPECT_EQ(career_of(back1).moves.size(), 2u);
    EXPECT_FALSE(moved_on(career_of(back1)));
    EXPECT_TRUE(moved_on(career_of(back2)));
    EXPECT_EQ(career_of(back2).died_week, -1);
}

TEST_F(moving_players, records_and_leaders_count_a_moved_player_once) {
    const figure_records& of_kills = story.player_records[kills];
    EXPECT_EQ(holders(of_kills.career_leaders),
              (std::vector<const grelt_player*>{record("Back", "Team 1"), record("Mover", "Team 2"),
                                                record("Rookie", "Team 1"), record("Twin", "Team 1"),
                                                record("Twin", "Team 3")}));
    EXPECT_EQ(of_kills.best_career.player, record("Back", "Team 1"));
    EXPECT_EQ(of_kills.best_career.shared_by, 1);

    ASSERT_EQ(story.seasons.size(), 1u);
    const std::vector<feat>& leaders = story.seasons[0].leaders[kills];
    ASSERT_EQ(leaders.size(), 5u);
    EXPECT_EQ(leaders[0].player->name, "Back");
    EXPECT_EQ(leaders[0].amount, 11);
    EXPECT_EQ(leaders[1].player->name, "Mover");
    EXPECT_EQ(leaders[1].amount, 8);
    EXPECT_EQ(leaders[2].player->name, "Rookie");
}

TEST(moves_in_a_simulated_league, are_the_moves_the_simulator_made) {
    for (const std::uint32_t seed : {1u, 7u}) {
        league_simulator simulator(seed, 8, 20);
        grelt_statistics league;
        for (int week = 0; week < 160; ++week) {
            team_blocks blocks = simulator.next_week();
            league.merge_week(blocks.data(), blocks.size());
        }
        std::set<std::tuple<int, std::string, std::string, std::string>> made, told;
        for (const league_simulator::player_move& m : simulator.moves())
            made.emplace(m.week, m.name, m.from, m.to);
        const league_story story = tell_story(league);
        std::size_t deaths = 0;
        for (const week_news& news : story.weeks) {
            deaths += news.deaths.size();
            for (const transfer& t : news.transfers)
                told.emplace(t.week, t.joined->name, t.left->team_name, t.joined->team_name);
        }
        ASSERT_GT(made.size(), 50u) << seed;
        EXPECT_EQ(told, made) << seed;
        EXPECT_GT(deaths, 0u) << seed;
    }
}

TEST(leader_boards, a_tie_at_the_cut_is_one_shared_entry) {
    struct board_case {
        std::vector<int> offered;
        std::vector<std::pair<int, int>> shown; // amount, shared by
    };
    const board_case cases[] = {
        {{5, 3, 4, 3, 3}, {{5, 1}, {4, 1}, {3, 3}}},
        {{5, 3, 3}, {{5, 1}, {3, 1}, {3, 1}}}, // every holder has room: all named
        {{3, 3, 3, 3}, {{3, 4}}},
        {{3, 3, 3, 3, 7}, {{7, 1}, {3, 4}}},
        {{4, 4, 4, 4, 9, 9, 8}, {{9, 1}, {9, 1}, {8, 1}}}, // the tie fell out of the board
        {std::vector<int>(crowded_tie + 1, 1), {}},         // a crowd's tie is no distinction
        {{0, -2, 2}, {{2, 1}}},
    };
    for (const board_case& c : cases) {
        leader_board board(3);
        for (const int amount : c.offered)
            board.offer({nullptr, nullptr, amount, 1, 0});
        std::vector<std::pair<int, int>> shown;
        for (const feat& f : board.leaders())
            shown.emplace_back(f.amount, f.shared_by);
        EXPECT_EQ(shown, c.shown) << ::testing::PrintToString(c.offered);
    }

    // A best shared by several holders counts each once.
    grelt_team a, b;
    best_holders best;
    for (const grelt_team* holder : {&a, &b, &a})
        best.offer({nullptr, holder, 6, 1, 0});
    best.offer({nullptr, &b, 5, 1, 0});
    EXPECT_EQ(best.best().shared_by, 2);
    EXPECT_EQ(best.best().team, &a);
}

TEST(milestones_told, only_the_first_few_to_pass_a_mark) {
    // Twelve players of Team 1: in week 1 ten pass 10 kills; in week 2 an
    // eleventh does, and eleven pass 25 together.
    grelt_statistics league;
    for (int week = 0; week < 3; ++week) {
        team_file_builder file;
        for (int p = 0; p < 12; ++p) {
            const int kills = week == 0 ? 0 : week == 1 ? (p < 10 ? 12 : 5) : (p == 10 ? 12 : 30);
            file.add_player(0, "P" + std::to_string(p)).career_stats.kills_for =
                static_cast<std::int16_t>(kills);
        }
        league.merge_week(file.blocks().data(), teams_per_file);
    }
    const league_story story = tell_story(league);
    ASSERT_EQ(story.weeks[1].milestones.size(), 10u);
    EXPECT_EQ(story.weeks[1].milestones[0].mark, 10);
    EXPECT_TRUE(story.weeks[2].milestones.empty());
}

} // namespace
