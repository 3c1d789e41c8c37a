/*
 * Turns a race index into its lowercase name by table lookup, with the bounds checked first.
 */
#include "model/race.h"

#include <array>

std::string_view race_name(int race) noexcept {
    static constexpr std::array<std::string_view, race_count> names = {
        "human", "gronk", "frog", "dragoran", "bug", "slith", "kurgan", "bot"};
    if (race < 0 || race >= race_count)
        return "unknown";
    return names[static_cast<std::size_t>(race)];
}
