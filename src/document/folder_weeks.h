#pragma once

#include "document/document_outcome.h"
#include "document/league_document.h"
#include "files/new_weeks.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// What adding the new weeks of some folders came to: the add's outcome (its
// weeks added, or the file that refused the batch and why), how many team
// files the league held already and the files skipped as no week (named
// whatever the outcome). Nothing new is done with no weeks.
struct folder_weeks {
    document_outcome outcome;
    std::size_t already_in_league = 0;
    std::vector<skipped_file> skipped;

    bool nothing_new() const noexcept { return outcome && outcome.added.empty(); }
};

// The team files of the folders that are new weeks of the open league (see
// find_new_weeks); nothing is changed.
new_weeks find_new_weeks(const league_document& document, const std::vector<std::string>& folders,
                         week_games_memory* memory = nullptr);

// Adds weeks found by find_new_weeks as one step; a refused batch adds
// nothing. No league is started when there is nothing to add.
folder_weeks add_found_weeks(league_document& document, const new_weeks& found,
                             const league_document::add_progress& progress = {});

// The line for a team file skipped as no week, the file named as
// shown_file: "skipped FILE: not a whole team file" for a short one, else
// the reason the file was refused for, said of the file ("skipped FILE:
// damaged (team 7 has no name)").
std::string skipped_text(const std::string& shown_file, const file_result& why);
// The same for any file skipped: one whose team has gone back while the
// others played on is told so from its games ("skipped FILE: Dread Lords
// has played 1 games in it, 28 in the league, though ...").
std::string skipped_text(const std::string& shown_file, const skipped_file& file);

// What the outcome of a folder add says beside its weeks added: each file
// skipped, then each week after which one may be missing, one line each,
// the files named as shown names them.
std::vector<std::string> note_lines(const folder_weeks& weeks,
                                    const std::function<std::string(const std::string&)>& shown);

// Both: Shift+F4 and the window's watch.
folder_weeks add_new_weeks(league_document& document, const std::vector<std::string>& folders,
                           const league_document::add_progress& progress = {},
                           week_games_memory* memory = nullptr);

// The same for the league file at league_path, which is saved after (sync
// and the command line's watch): the open league is used while it is that
// file as it stands, else the file is read (a new league when there is
// none). Only a league about to be written is locked; one another program
// saved meanwhile is read again and its new weeks looked for again.
folder_weeks sync_league_file(league_document& document, const std::string& league_path,
                              const std::vector<std::string>& folders,
                              week_games_memory* memory = nullptr);
