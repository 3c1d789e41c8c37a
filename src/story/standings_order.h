#pragma once

#include <string_view>

// What places a team in the standings.
struct standing_key {
    int wins = 0;
    int losses = 0;
    int ties = 0;
    std::string_view team_name;
};

// The league's one ordering rule for standings: more wins first, then fewer
// losses, then more ties, then the team name (letters a-z folded).
bool ranks_above(const standing_key& a, const standing_key& b) noexcept;
