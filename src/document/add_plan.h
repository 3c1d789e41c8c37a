#pragma once

#include "document/document_outcome.h"
#include "files/team_file_week.h"

#include <string>
#include <vector>

class grelt_statistics;

// Team files read and checked before they are added: each is compared with
// the league as it will be after the files before it.
struct add_plan {
    std::vector<team_file_week> weeks; // read, in the order they are to be added
    document_outcome read;             // failed on the first file that could not be read
    // Each week that is not the league's next one, refused with the reason.
    std::vector<document_outcome> not_next;

    bool readable() const noexcept { return static_cast<bool>(read); }
};

// Reads the team files in the order given; stops at the first that fails.
add_plan read_team_files(const std::vector<std::string>& paths);

// The weeks that would not be the league's next one (league null: a new
// league), each refused, checked against the league after the weeks before it.
std::vector<document_outcome> weeks_not_next(const grelt_statistics* league,
                                             const std::vector<team_file_week>& weeks);

// Each week compared by its players with the league (null: a new league) as
// it will be after the weeks before it: another_league for a week whose
// teams bear the league's names but not its players.
std::vector<week_comparison> compare_players(const grelt_statistics* league,
                                             const std::vector<team_file_week>& weeks);
