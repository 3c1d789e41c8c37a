#pragma once

#include "files/file_result.h"
#include "model/team_block.h"

#include <span>

// Whether twelve teams read from a team file are a week the game wrote. Some
// copy tools give a file its full size first and fill it afterwards, so a
// file can have every byte of a team file and still end in zeros. The game
// names every team and never counts fewer than no games; a file that does
// otherwise is refused as damaged ("is damaged (team 7 has no name)").
// Teams are counted from 1 for people.
file_result check_written_whole(std::span<const team_block, teams_per_file> teams);
