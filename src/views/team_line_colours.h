#pragma once

#include "model/color.h"
#include "model/model_pointers.h"

#include <vector>

// The colour each team's line is drawn in where all teams' lines share a
// graph: its first colour, unless that looks like the colour of a team
// before it, then its second colour, so two teams in red are told apart.
std::vector<color_value> team_line_colours(const grelt_team_list& teams);

// Whether a reader would take the two colours for one.
bool colours_look_alike(color_value a, color_value b) noexcept;
