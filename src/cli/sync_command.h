#pragma once

#include "cli/command_arguments.h"
#include "document/document_outcome.h"

#include <ostream>
#include <string>
#include <vector>

// grelt-stats sync LEAGUE.sta FOLDER...: the team files in the folders that
// are new weeks of the league are added, in the order the game wrote them.
int run_sync_command(const command_arguments& arguments, std::ostream& out, std::ostream& err);

// The line sync and watch print for a week added: "season 2 week 0 added
// from PATH".
std::string week_added_line(const added_week& week);
