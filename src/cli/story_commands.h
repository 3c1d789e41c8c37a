#pragma once

#include "cli/command_arguments.h"

#include <ostream>

// grelt-stats news LEAGUE.sta [--week N] [--format FORMAT]: a week's news.
int run_news_command(const command_arguments& arguments, std::ostream& out, std::ostream& err);
// grelt-stats seasons LEAGUE.sta [--format FORMAT]: the finished seasons.
int run_seasons_command(const command_arguments& arguments, std::ostream& out, std::ostream& err);
// grelt-stats records LEAGUE.sta [--format FORMAT]: the all-time records.
int run_records_command(const command_arguments& arguments, std::ostream& out, std::ostream& err);
