#pragma once

#include "document/document_outcome.h"

#include <ostream>
#include <string>
#include <vector>

extern const char* const sync_usage;

// grelt-stats sync LEAGUE.sta FOLDER...: the team files in the folders that
// are new weeks of the league are added, in the order the game wrote them.
int run_sync_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The line sync and watch print for a week added: "season 2 week 0 added
// from PATH".
std::string week_added_line(const added_week& week);
