#include "cli/info_command.h"

#include "cli/exit_codes.h"
#include "cli/league_lifetime.h"
#include "cli/league_loading.h"
#include "cli/league_summary.h"

int run_info_command(const command_arguments& arguments, std::ostream& out, std::ostream& err) {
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
