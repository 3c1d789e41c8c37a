#pragma once

#include "model/model_pointers.h"
#include "views/table_types.h"

#include <vector>

class grelt_statistics;

// The first player of the league whose name, race and team name match the
// row's sub-item 0, image and sub-item 1; empty when none does or no league.
grelt_player_ptr player_of_row(const grelt_statistics* league, const table_row& row);

// player_of_row of every row, in the order given, in one walk of the league's
// players: a selection of thousands of rows must not walk them once per row.
// Rows that match no player are left out.
std::vector<grelt_player_ptr> players_of_rows(const grelt_statistics* league,
                                              const std::vector<const table_row*>& rows);
