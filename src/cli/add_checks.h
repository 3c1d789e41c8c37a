#pragma once

#include "document/document_outcome.h"

#include <ostream>
#include <string>
#include <vector>

// What add and sync say about the arguments and the league document's
// outcomes, one line to err each.

// Refuses a first argument that is a team file: the arguments were swapped.
// usage is the command's first line ("grelt-stats add LEAGUE.sta TEAMFILE.tms...").
bool league_comes_first(const std::string& league_path, const std::string& usage,
                        std::ostream& err);

// "grelt-stats: " and the outcome's words, its file as shown_path shows it.
void report_outcome(std::ostream& err, const document_outcome& outcome);

// "grelt-stats: warning: " and the warning.
void report_warning(std::ostream& err, const std::string& warning);
