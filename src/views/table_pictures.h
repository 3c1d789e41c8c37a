#pragma once

#include <array>
#include <string_view>

class grelt_player;

// The table pictures by number, as the tables refer to them and the window's
// image list draws them: the fixed ones first, in this order (a race's picture
// is numbered by the race), then one colour picture per colour container.
namespace table_images {

inline constexpr std::array<std::string_view, 13> fixed_names = {
    "race_0", "race_1",      "race_2", "race_3",  "race_4",    "race_5",   "race_6",
    "race_7", "team_emblem", "skull",  "rank_up", "rank_down", "rank_same"};
inline constexpr int fixed_count = static_cast<int>(fixed_names.size());

constexpr int number_of(std::string_view name) {
    for (int i = 0; i < fixed_count; ++i)
        if (fixed_names[static_cast<std::size_t>(i)] == name)
            return i;
    throw "no such table picture"; // stops the compile: every use is constant
}

inline constexpr int team_emblem = number_of("team_emblem");
inline constexpr int skull = number_of("skull");
inline constexpr int rank_up = number_of("rank_up");
inline constexpr int rank_down = number_of("rank_down");
inline constexpr int rank_same = number_of("rank_same"); // also: a player without a colour picture

} // namespace table_images

// +1 when the player moved up the ranking, -1 when down, 0 when unchanged.
int ranking_trend(const grelt_player& player) noexcept;

// The picture number of the player's colour picture, or rank_same without one.
int color_image_index(const grelt_player& player) noexcept;
