/*
 * Checks which colour each team's line gets when teams wear similar colours. A helper turns pairs
 * of colour codes into a small league and asks for its line colours; one table of cases then
 * compares the whole result, so both the choice and the order of the teams count.
 */
#include "views/team_line_colours.h"

#include "league_fixture.h"

#include <gtest/gtest.h>

namespace {

// Colour codes: 0 red, 1 orange, 2 gold, 3 yellow, 9 navy, 13 green, 17 brown, 29 dark brown.
struct team_colours {
    std::int8_t first;
    std::int8_t second;
};

// Teams are added in the order listed, which matters because an earlier team's colour decides what
// a later one gets.
std::vector<color_value> colours_of(std::initializer_list<team_colours> teams) {
    grelt_statistics league;
    for (const team_colours& colours : teams) {
        const grelt_team_ptr team = add_team(league, "T" + std::to_string(league.teams.size()), "");
        team->primary_color_code = colours.first;
        team->secondary_color_code = colours.second;
    }
    return team_line_colours(league.teams);
}

TEST(TeamLineColours, ATeamWhoseColourLooksLikeAnEarlierOnesTakesItsSecond) {
    const color_value red = color_from_code(0), navy = color_from_code(9),
                      green = color_from_code(13), orange = color_from_code(1),
                      gold = color_from_code(2), yellow = color_from_code(3);
    // In the third case gold (2) comes after orange (1), so the second team falls back on its 13,
    // green.
    const struct {
        const char* what;
        std::vector<color_value> got, expected;
    } cases[] = {
        {"unlike colours stay", colours_of({{0, 9}, {13, 0}}), {red, green}},
        {"the same red", colours_of({{0, 3}, {0, 9}}), {red, navy}},
        {"orange and gold look alike", colours_of({{1, 9}, {2, 13}}), {orange, green}},
        // Its second colour would look alike too: the first is kept.
        {"both colours taken", colours_of({{0, 9}, {9, 0}, {0, 9}}), {red, navy, red}},
        {"yellow is no red", colours_of({{0, 9}, {3, 0}}), {red, yellow}},
        {"two browns", colours_of({{17, 9}, {29, 3}}), {color_from_code(17), yellow}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.what;
    // Bounds the orange and gold case: gold may pass for orange, but not for red.
    EXPECT_FALSE(colours_look_alike(red, gold));
}

} // namespace
