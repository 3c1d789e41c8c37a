#include "cli/info_command.h"

#include "cli/command_arguments.h"
#include "cli/exit_codes.h"
#include "cli/league_lifetime.h"
#include "cli/league_loading.h"
#include "cli/league_summary.h"

const char* const info_usage = "usage: grelt-stats info LEAGUE.sta\n"
                               "\n"
                               "Prints the league's season, season week, league week and the\n"
                               "numbers of players, dead players and teams.\n";

int run_info_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const command_arguments arguments = split_arguments(args);
    if (arguments.help) {
        out << info_usage;
        return exit_codes::success;
    }
    if (!arguments.options.empty() || arguments.positionals.size() != 1) {
        if (!arguments.options.empty())
            err << "grelt-stats info: unknown option " << arguments.options.front() << '\n';
        err << info_usage;
        return exit_codes::usage_error;
    }
    grelt_statistics_ptr league = new_league();
    if (!load_league(arguments.positionals.front(), *league, err))
        return exit_codes::file_error;
    out << "season: " << league->season << '\n'
        << "season week: " << league->season_week << '\n'
        << "league week: " << league->league_week << '\n'
        << "players: " << league->players.size() << '\n'
        << "dead players: " << dead_player_count(*league) << '\n'
        << "teams: " << league->teams.size() << '\n';
    return exit_codes::success;
}
