#include "model/grelt_statistics.h"
#include "model/player_color_container.h"

#include <gtest/gtest.h>

namespace {

constexpr color_value black = 0;
const color_value white = color_from_code(21);
const color_value red = color_from_code(0);

TEST(PlayerColorPicture, DrawsTwoOutlinedDiscsOnBlack) {
    const player_color_container picture(white, red);
    EXPECT_EQ(picture.outer_color, white);
    EXPECT_EQ(picture.inner_color, red);

    for (auto [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}})
        EXPECT_EQ(picture.pixel(x, y), black) << "corner " << x << "," << y;
    for (auto [x, y] : {std::pair{16, 16}, {15, 15}, {12, 16}})
        EXPECT_EQ(picture.pixel(x, y), red) << x << "," << y;
    // The ring of the outer colour between the two outlines.
    for (auto [x, y] : {std::pair{3, 16}, {16, 3}, {28, 16}, {16, 28}})
        EXPECT_EQ(picture.pixel(x, y), white) << x << "," << y;
    // Outlines: the outer disc's edge, and the inner disc's edge at x = 6.
    for (auto [x, y] : {std::pair{0, 16}, {16, 0}, {31, 16}, {16, 31}, {6, 16}, {25, 16}})
        EXPECT_EQ(picture.pixel(x, y), black) << x << "," << y;
    EXPECT_EQ(picture.pixel(5, 16), white);
    EXPECT_EQ(picture.pixel(7, 16), red);
}

TEST(PlayerColorPicture, IsSymmetricAndOnlyUsesItsThreeColours) {
    const player_color_container picture(0x123456, 0x654321);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const color_value c = picture.pixel(x, y);
            EXPECT_TRUE(c == black || c == 0x123456 || c == 0x654321);
            EXPECT_EQ(c, picture.pixel(31 - x, y));
            EXPECT_EQ(c, picture.pixel(x, 31 - y));
            EXPECT_EQ(c, picture.pixel(y, x));
        }
}

TEST(PlayerColorPicture, CodesWithoutAColourStillDraw) {
    const player_color_container picture(color_from_code(4), color_from_code(-1));
    EXPECT_EQ(picture.pixel(3, 16), 0x000004u);
    EXPECT_EQ(picture.pixel(16, 16), 0xFFFFFFFFu);
}

TEST(PlayerColorPicture, LeagueAppendsANewContainerEachTime) {
    grelt_statistics league;
    player_color_container_ptr first = league.add_player_color(white, red);
    player_color_container_ptr second = league.add_player_color(white, red);
    EXPECT_FALSE(first == second);
    ASSERT_EQ(league.colors.size(), 2u);
    EXPECT_TRUE(league.colors.front() == first);
    EXPECT_TRUE(league.colors.back() == second);
    EXPECT_EQ(first->bitmap, second->bitmap);
}

} // namespace
