/*
 * Compares two teams one criterion at a time, the first difference deciding; equal keys rank
 * neither above the other, as sorting requires.
 */
#include "story/standings_order.h"

#include "model/folded_compare.h"

bool ranks_above(const standing_key& a, const standing_key& b) noexcept {
    if (a.wins != b.wins)
        return a.wins > b.wins;
    if (a.losses != b.losses)
        return a.losses < b.losses;
    if (a.ties != b.ties)
        return a.ties > b.ties;
    return compare_folded(a.team_name, b.team_name) < 0;
}
