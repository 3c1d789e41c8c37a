/*
 * Picks one line colour per team in list order, comparing each team's two colours with those
 * already given to the teams before it. The result therefore depends on the order of the list and
 * has one entry per team, at the team's own position.
 */
#include "views/team_line_colours.h"

#include "model/grelt_team.h"

#include <algorithm>

bool colours_look_alike(color_value a, color_value b) noexcept {
    // The "red mean" weighting: close to how far apart colours look, without
    // a colour space conversion.
    const long mean_red = (long(color_red(a)) + color_red(b)) / 2;
    const long red = long(color_red(a)) - color_red(b);
    const long green = long(color_green(a)) - color_green(b);
    const long blue = long(color_blue(a)) - color_blue(b);
    const long distance = ((512 + mean_red) * red * red >> 8) + 4 * green * green +
                          ((767 - mean_red) * blue * blue >> 8);
    // Both sides are squared, which spares a square root. With equal red and blue, a green
    // difference of 74 gives 4 * 5476 = 21904, alike; 75 gives 22500, not alike.
    return distance < 150 * 150;
}

std::vector<color_value> team_line_colours(const grelt_team_list& teams) {
    std::vector<color_value> taken;
    taken.reserve(teams.size());
    const auto alike_to_taken = [&](color_value colour) {
        return std::any_of(taken.begin(), taken.end(),
                           [&](color_value other) { return colours_look_alike(colour, other); });
    };
    for (const grelt_team_ptr& team : teams) {
        const color_value first = color_from_code(team->primary_color_code);
        const color_value second = color_from_code(team->secondary_color_code);
        // The second colour is taken only if it is itself distinct; when both resemble earlier
        // ones the team keeps its first, so lines can still look alike.
        taken.push_back(alike_to_taken(first) && !alike_to_taken(second) ? second : first);
    }
    return taken;
}
