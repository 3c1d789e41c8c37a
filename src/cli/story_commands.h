#pragma once

#include <ostream>
#include <string>
#include <vector>

extern const char* const news_usage;
extern const char* const seasons_usage;
extern const char* const records_usage;

// grelt-stats news LEAGUE.sta [--week N] [--format FORMAT]: a week's news.
int run_news_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// grelt-stats seasons LEAGUE.sta [--format FORMAT]: the finished seasons.
int run_seasons_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// grelt-stats records LEAGUE.sta [--format FORMAT]: the all-time records.
int run_records_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
