/*
 * Checks the 32 by 32 picture that a player_color_container draws from an outer and an inner
 * colour, read back through pixel(x, y). Chosen points fix the shape, then a sweep over the grid
 * fixes its symmetry. Later tests add containers through a league and write straight into bitmap,
 * to show that equal colours still give separate objects and separate pixels.
 */
#include "model/grelt_statistics.h"
#include "model/player_color_container.h"

#include <gtest/gtest.h>

#include <utility>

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
            // Each point is held against its left-right mirror, its top-bottom mirror and its
            // transpose. Coordinates run from 0 to 31, so x = 3 mirrors to 28 and the centre lies
            // between pixels 15 and 16.
            const color_value c = picture.pixel(x, y);
            EXPECT_TRUE(c == black || c == 0x123456 || c == 0x654321);
            EXPECT_EQ(c, picture.pixel(31 - x, y));
            EXPECT_EQ(c, picture.pixel(x, 31 - y));
            EXPECT_EQ(c, picture.pixel(y, x));
        }
}

TEST(PlayerColorPicture, CodesWithoutAColourStillDraw) {
    // Either code comes through as the pixel value itself: 4 gives 0x000004, and -1 wraps to
    // 0xFFFFFFFF as an unsigned value.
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

// Pictures of the same colours may share their pixels; a write to one must
// reach no other, whether made before, after, or copied from it.
TEST(PlayerColorPicture, AWriteChangesThatPictureAlone) {
    player_color_container before(white, red);
    player_color_container written(white, red);
    EXPECT_EQ(before.pixel(16, 16), red);
    // Pixels lie row by row, y * 32 + x, so index 528 is pixel (16, 16).
    written.bitmap[16 * 32 + 16] = 0x010203;
    player_color_container copy = written;
    // Built after the write, so it would show 0x010203 if the write had reached shared pixels.
    const player_color_container after(white, red);
    copy.bitmap[0] = 0x040506;

    EXPECT_EQ(written.pixel(16, 16), 0x010203u);
    EXPECT_EQ(written.pixel(0, 0), black);
    EXPECT_EQ(copy.pixel(16, 16), 0x010203u);
    EXPECT_EQ(copy.pixel(0, 0), 0x040506u);
    // as_const gives both addresses the same type, which the braced list needs to compile.
    for (const player_color_container* untouched : {&std::as_const(before), &after}) {
        EXPECT_EQ(untouched->pixel(16, 16), red);
        EXPECT_EQ(untouched->pixel(0, 0), black);
    }
    EXPECT_EQ(before.bitmap, after.bitmap);
    EXPECT_FALSE(before.bitmap == written.bitmap);
}

} // namespace
