/*
 * Simulates the league in memory and copies its state into team blocks after each week. The
 * constructor fills the rosters; next_week then clears season counters if a season starts, changes
 * rosters, plays six games and writes the blocks, in that order. Every random choice draws from
 * the one generator m_random, so adding, dropping or reordering a single draw changes everything
 * that follows for a given seed. Moves are tracked by player name, which works because
 * m_names_used keeps a name from being given out twice.
 */
#include "simulator/league_simulator.h"

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>

namespace {

// The views point at string literals, so they stay valid for the whole run. Some literals in the
// table are split after a hex escape because the escape would otherwise take in a following letter
// such as e as one more hex digit.
struct team_identity {
    std::string_view name;
    std::string_view coach;
    std::int8_t primary;
    std::int8_t secondary;
};

// Names reach the game's limits (team name 14 bytes, coach 73), some hold
// Windows-1252 letters, a comma or quotes, and a few teams wear codes that
// have no colour in the game's table (4, 10, 27).
constexpr std::array<team_identity, teams_per_file> identities = {{
    {"Dread Lords", "Morg Ulfsson", 19, 0},
    {"Gronk Smashers", "Xavier Lothbrok", 5, 21},
    {"Swamp Kings", "Ana P\xE9rez", 13, 26},
    {"Steel Bugs", "Vok", 4, 18},
    {"Caf\xE9 Racers", "Zed \x8Aimek", 1, 9},
    {"Night Sliths", "Al \"Axe\" Kowal", 11, 3},
    {"Red Dragons", "Hilde Br\xFCnn", 0, 2},
    {"Bot Brigade", "Unit 7", 28, 27},
    {"K\xF6ln Kurgans",
     "J\xF6rg Stra\xDF"
     "e",
     17, 12},
    {"Iron Wall", "Bo \x84Wall\x93 Li", 29, 7},
    {"Blitz, Ltd",
     "Ma\xEF"
     "a Okon",
     14, 10},
    {"Frog Legion", "Rrrk the Unyielding, Keeper of the Old Swamp and Breaker of Many Bones Sr", 3,
     5},
}};

// The size is tied to pick(0, 23) in new_player_name, as that of the accented table is to pick(0,
// 7); change them together.
constexpr std::array<std::string_view, 24> plain_syllables = {
    "ka",  "ro",  "zu", "mel", "dra", "gor", "vin", "tes", "bo", "li", "ur", "ax",
    "tor", "fen", "ik", "sha", "mo",  "rak", "zel", "dun", "qi", "ve", "ol", "bri"};
// Letters of the code page above 0x7F, some from its 0x80..0x9F range.
constexpr std::array<std::string_view, 8> accented_syllables = {"\xE9n",
                                                                "st\xF6",
                                                                "ma\xDF",
                                                                "\x8Ai",
                                                                "\x9C"
                                                                "e",
                                                                "\xF1o",
                                                                "\x9Ar",
                                                                "\xC5s"};

// Most names are short, as players pick them; now and then one fills the
// whole field of the team file.
constexpr std::size_t usual_player_name = 8;

// The sum is made in int, so it can pass the 16-bit range before it is cut back: 32760 + 10 gives
// 32767 instead of wrapping to a negative count.
std::int16_t add_clamped(std::int16_t counter, int amount) {
    const int sum = counter + amount;
    return static_cast<std::int16_t>(std::clamp(sum, int{std::numeric_limits<std::int16_t>::min()},
                                                int{std::numeric_limits<std::int16_t>::max()}));
}

// Walks the member pointers listed in Counters::fields, so a counter missing from that list is not
// added up. Both arguments have the same type; play_for therefore adds player figures to team
// figures by hand.
template <class Counters> void add_counters(Counters& total, const Counters& more) {
    for (auto field : Counters::fields)
        total.*field = add_clamped(total.*field, more.*field);
}

} // namespace

// The generator is seeded before the body runs, since filling the slots already draws from it.
// With 880 in 1000 filled, a team starts with about 31 of its 35 slots taken.
league_simulator::league_simulator(std::uint32_t seed, int weeks_per_season,
                                   int deaths_per_thousand)
    : m_random(seed), m_weeks_per_season(std::max(weeks_per_season, 2)),
      m_deaths_per_thousand(deaths_per_thousand) {
    for (std::size_t t = 0; t < teams_per_file; ++t) {
        team& side = m_teams[t];
        side.name = identities[t].name;
        side.coach = identities[t].coach;
        side.primary_color_code = identities[t].primary;
        side.secondary_color_code = identities[t].secondary;
        for (auto& slot : side.slots)
            if (chance(880))
                slot = new_player();
    }
}

// Needs low <= high. Each call takes exactly one draw, even for pick(0, 0), so the number of draws
// does not depend on the range.
int league_simulator::pick(int low, int high) {
    // Multiply-shift instead of a standard distribution, whose output is
    // not the same in every library.
    const auto range = static_cast<std::uint64_t>(high - low + 1);
    // The 64-bit product is below 2^32 * range, so the shift leaves 0 to range - 1 and high can be
    // reached but not passed. For pick(0, 999) a draw of 0x80000000 gives 500.
    return low + static_cast<int>((std::uint64_t{m_random()} * range) >> 32);
}

// 0 or less never succeeds and 1000 or more always does, but a draw is used either way.
bool league_simulator::chance(int per_thousand) {
    return pick(0, 999) < per_thousand;
}

std::string league_simulator::new_player_name() {
    // A name already taken costs one attempt, and the next one draws length and syllables afresh.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name;
        const std::size_t length = chance(5) ? max_player_name_length : usual_player_name;
        const bool full_length = length == max_player_name_length || chance(100);
        const int syllables = pick(2, 4);
        // Full-length names keep adding syllables until the field is filled; the others stop after
        // two to four.
        for (int i = 0; i < syllables || (full_length && name.size() < length); ++i) {
            if (chance(150))
                name += accented_syllables[static_cast<std::size_t>(pick(0, 7))];
            else
                name += plain_syllables[static_cast<std::size_t>(pick(0, 23))];
        }
        // Only ever shortens: "dratorshabri" becomes "dratorsh". The code page has one byte per
        // letter, so the cut cannot split one.
        name.resize(std::min(name.size(), length));
        // A first byte above 0x7F fails this test whether char is signed or not, so an accented
        // first letter stays as it is.
        if (name[0] >= 'a' && name[0] <= 'z')
            name[0] = static_cast<char>(name[0] - 'a' + 'A');
        if (m_names_used.insert(name).second)
            return name;
    }
    // Practically unreachable; a number keeps the name new.
    // Appended, not "P" + ...: GCC 12 at -O3 warns falsely on that join.
    std::string name = "P";
    // Syllables contain no digits and the set only grows, so this number cannot repeat an earlier
    // name.
    name += std::to_string(m_names_used.size());
    m_names_used.insert(name);
    return name;
}

// Each draw has its own statement, which fixes their order; as arguments of one call they could be
// evaluated differently by each compiler.
league_simulator::player league_simulator::new_player() {
    player rookie;
    rookie.name = new_player_name();
    rookie.race = static_cast<std::int8_t>(pick(0, 7));
    rookie.action_points = static_cast<std::uint8_t>(pick(4, 9));
    rookie.reflexes = static_cast<std::uint8_t>(pick(2, 8));
    rookie.jump = static_cast<std::uint8_t>(pick(2, 8));
    rookie.checking = static_cast<std::uint8_t>(pick(2, 8));
    rookie.strength = static_cast<std::uint8_t>(pick(2, 8));
    rookie.toughness = static_cast<std::uint8_t>(pick(2, 8));
    rookie.hands = static_cast<std::uint8_t>(pick(2, 8));
    rookie.dodge = static_cast<std::uint8_t>(pick(2, 8));
    rookie.value = static_cast<std::int16_t>(pick(40, 120));
    return rookie;
}

// The week index starts at -1, so the first call plays week 0 with the constructor's rosters. With
// eight weeks per season, weeks 8 and 16 start new seasons.
team_blocks league_simulator::next_week() {
    ++m_league_week;
    const bool new_season = m_league_week > 0 && season_week() == 0;
    // Must be read before start_season clears the totals.
    std::array<std::int16_t, teams_per_file> last_season_tiles{};
    if (new_season) {
        for (std::size_t t = 0; t < teams_per_file; ++t)
            last_season_tiles[t] = m_teams[t].season_stats.rushing_tiles;
        start_season();
    }
    if (m_league_week > 0)
        change_rosters();
    play_games();
    if (new_season) {
        // The league sees a new season only when the totals fall back; make
        // sure a strong first week never reaches the last season's total.
        for (std::size_t t = 0; t < teams_per_file; ++t) {
            // With 300 tiles last season, a first week of 310 is cut to 299. The career total
            // keeps the full 310, so it can exceed the sum of the season totals.
            std::int16_t& tiles = m_teams[t].season_stats.rushing_tiles;
            if (tiles >= last_season_tiles[t])
                tiles = static_cast<std::int16_t>(std::max(0, last_season_tiles[t] - 1));
        }
    }
    return write_blocks();
}

void league_simulator::start_season() {
    for (team& side : m_teams) {
        side.season_stats = {};
        for (auto& slot : side.slots)
            if (slot)
                slot->season_stats = {};
    }
}

// Runs before the games, so a player who moves already plays this week for his new team. One who
// lands in a slot the loop has yet to reach is visited again and may die or move once more, which
// is why moves of the same week are merged or forgotten.
void league_simulator::change_rosters() {
    for (std::size_t t = 0; t < teams_per_file; ++t) {
        for (auto& slot : m_teams[t].slots) {
            if (!slot)
                continue;
            if (chance(m_deaths_per_thousand)) {
                forget_move(slot->name); // whoever moved here first
                slot.reset();            // died on the pitch
                continue;
            }
            if (chance(5)) {
                // Draws from the eleven other teams by stepping over t: for t = 3, a 2 stays 2, a
                // 3 becomes 4 and a 10 becomes 11.
                const auto to = static_cast<std::size_t>(pick(0, int{teams_per_file} - 2));
                team& other = m_teams[to >= t ? to + 1 : to];
                auto free_slot = std::find(other.slots.begin(), other.slots.end(), std::nullopt);
                // If the other team is full, the player stays and no move is noted.
                if (free_slot != other.slots.end()) {
                    // The name must be read before the player is moved out of the slot.
                    note_move(slot->name, m_teams[t].name, other.name);
                    *free_slot = std::move(slot);
                    // A moved-from optional still counts as holding a value; without the reset a
                    // hollow player would stay here.
                    slot.reset();
                }
            }
        }
    }
    // A separate pass, so that rookies take only slots left free after all moves and cannot die or
    // move in the week they arrive.
    for (team& side : m_teams)
        for (auto& slot : side.slots)
            if (!slot && chance(300))
                slot = new_player();
}

// Names are never used twice, so a name finds the move of this week among
// the last ones made.
std::vector<league_simulator::player_move>::iterator
league_simulator::move_this_week(const std::string& name) {
    // Moves are appended week by week, so the backward search can stop at the first older one.
    for (auto move = m_moves.end(); move != m_moves.begin();) {
        --move;
        if (move->week != m_league_week)
            break;
        if (move->name == name)
            return move;
    }
    return m_moves.end();
}

void league_simulator::note_move(const std::string& name, const std::string& from,
                                 const std::string& to) {
    // Keeps at most one entry per player and week. A to B and then B to C becomes A to C; A to B
    // and back to A leaves none.
    const auto earlier = move_this_week(name);
    if (earlier == m_moves.end())
        m_moves.push_back({m_league_week, name, from, to});
    else if (earlier->from == to)
        m_moves.erase(earlier); // back where he started
    else
        earlier->to = to;
}

// A player who dies in the week of his move never played for the new team. Moves of earlier weeks
// stay listed.
void league_simulator::forget_move(const std::string& name) {
    const auto earlier = move_this_week(name);
    if (earlier != m_moves.end())
        m_moves.erase(earlier);
}

// Plays one game for one team, updating its players at once but leaving the team's own totals
// alone. The sheet still lacks the result and the figures against, which play_games fills in from
// the opponent's sheet.
league_simulator::game_sheet league_simulator::play_for(team& side) {
    game_sheet sheet;
    team_counters& figures = sheet.figures;
    for (auto& slot : side.slots) {
        if (!slot)
            continue;
        player_counters game;
        game.rushing_attempts = static_cast<std::int16_t>(pick(0, 4));
        game.rushing_tiles = static_cast<std::int16_t>(game.rushing_attempts * pick(0, 6));
        game.goals_scored = static_cast<std::int16_t>(chance(150));
        game.checks_thrown = static_cast<std::int16_t>(pick(0, 6));
        // Bounded by the checks thrown, so landed never exceeds thrown.
        game.checks_landed = static_cast<std::int16_t>(pick(0, game.checks_thrown));
        game.kills_for = static_cast<std::int16_t>(chance(20));
        game.injuries_for = static_cast<std::int16_t>(chance(60));
        game.sacks_for = static_cast<std::int16_t>(chance(80));
        add_counters(slot->season_stats, game);
        add_counters(slot->career_stats, game);
        slot->value = add_clamped(slot->value, pick(0, 4));
        // One week in ten, on average, the player spends everything; otherwise he has a one in
        // five chance of one more point.
        slot->points_to_spend =
            chance(100) ? std::int16_t{0} : add_clamped(slot->points_to_spend, chance(200));

        figures.rushing_attempts = add_clamped(figures.rushing_attempts, game.rushing_attempts);
        figures.rushing_tiles = add_clamped(figures.rushing_tiles, game.rushing_tiles);
        figures.checks_thrown = add_clamped(figures.checks_thrown, game.checks_thrown);
        figures.checks_landed = add_clamped(figures.checks_landed, game.checks_landed);
        figures.kills_for = add_clamped(figures.kills_for, game.kills_for);
        figures.injuries_for = add_clamped(figures.injuries_for, game.injuries_for);
        figures.sacks_for = add_clamped(figures.sacks_for, game.sacks_for);
        sheet.goals += game.goals_scored;
    }
    // Every team gains ground, so season totals only grow within a season.
    figures.rushing_tiles = add_clamped(figures.rushing_tiles, pick(1, 5));
    figures.activated_pads = static_cast<std::int16_t>(pick(0, 3));
    figures.balls_fumbled = static_cast<std::int16_t>(pick(0, 3));
    figures.ball_control = static_cast<std::int16_t>(pick(10, 40));
    return sheet;
}

void league_simulator::play_games() {
    std::array<std::size_t, teams_per_file> order{};
    for (std::size_t i = 0; i < teams_per_file; ++i)
        order[i] = i;
    // Works down from the last place; the range includes i itself, so a team may also stay where
    // it is.
    for (std::size_t i = teams_per_file - 1; i > 0; --i) // our own shuffle, for the same reason
        std::swap(order[i], order[static_cast<std::size_t>(pick(0, static_cast<int>(i)))]);

    // Neighbours in the shuffled order meet, so each team plays once a week. This needs an even
    // number of teams.
    for (std::size_t game = 0; game < teams_per_file; game += 2) {
        team& home = m_teams[order[game]];
        team& away = m_teams[order[game + 1]];
        game_sheet home_sheet = play_for(home);
        game_sheet away_sheet = play_for(away);
        // Both sheets must be complete first, since each side's figures against are the other's
        // figures for. Exactly one of wins, losses and ties becomes 1: at 2 goals to 2, both sides
        // get a tie.
        const auto settle = [](game_sheet& own, const game_sheet& other) {
            own.figures.kills_against = other.figures.kills_for;
            own.figures.injuries_against = other.figures.injuries_for;
            own.figures.sacks_against = other.figures.sacks_for;
            own.figures.wins = own.goals > other.goals;
            own.figures.losses = own.goals < other.goals;
            own.figures.ties = own.goals == other.goals;
        };
        settle(home_sheet, away_sheet);
        settle(away_sheet, home_sheet);
        // Pointers let the loop change the real teams, as the elements of a braced list are const
        // copies. The sheets are added only after settling, or results and figures against would
        // be lost.
        for (auto [side, sheet] : {std::pair{&home, &home_sheet}, std::pair{&away, &away_sheet}}) {
            add_counters(side->season_stats, sheet->figures);
            add_counters(side->career_stats, sheet->figures);
        }
    }
}

// Copies field by field, so anything new in player or team that belongs in the file needs a line
// here.
team_blocks league_simulator::write_blocks() const {
    team_blocks blocks;
    for (std::size_t t = 0; t < teams_per_file; ++t) {
        const team& side = m_teams[t];
        team_header& header = blocks[t].header;
        header.primary_color_code = side.primary_color_code;
        header.secondary_color_code = side.secondary_color_code;
        header.name = side.name;
        header.coach = side.coach;
        header.season_stats = side.season_stats;
        header.career_stats = side.career_stats;
        for (std::size_t s = 0; s < slots_per_team; ++s) {
            const auto& member = side.slots[s];
            // An empty slot keeps its place in the block, so players after it are not shifted
            // forward.
            if (!member)
                continue;
            player_slot& slot = blocks[t].slots[s];
            slot.value = member->value;
            slot.points_to_spend = member->points_to_spend;
            slot.race = member->race;
            slot.action_points = member->action_points;
            slot.reflexes = member->reflexes;
            slot.jump = member->jump;
            slot.checking = member->checking;
            slot.strength = member->strength;
            slot.toughness = member->toughness;
            slot.hands = member->hands;
            slot.dodge = member->dodge;
            slot.name = member->name;
            slot.season_stats = member->season_stats;
            slot.career_stats = member->career_stats;
        }
    }
    return blocks;
}

std::vector<team_blocks> simulate_weeks(std::uint32_t seed, int weeks, int weeks_per_season) {
    league_simulator simulator(seed, weeks_per_season);
    std::vector<team_blocks> result;
    // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
    // size. The loop then does not run and the result is empty.
    result.reserve(static_cast<std::size_t>(std::max(weeks, 0)));
    for (int week = 0; week < weeks; ++week)
        result.push_back(simulator.next_week());
    return result;
}
