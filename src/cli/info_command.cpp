/*
 * Reads a summary of the league file and prints it line by line. The path is taken unchecked, as
 * the command table demands exactly one argument.
 */
#include "cli/info_command.h"

#include "cli/exit_codes.h"
#include "cli/league_loading.h"
#include "files/league_file.h"

int run_info_command(const command_arguments& arguments, std::ostream& out, std::ostream& err) {
    // Counted as read, not kept: info prints no record of its own.
    const std::string& path = arguments.positionals.front();
    league_file_summary league;
    // Nothing goes to out until the read has succeeded, so a failed run leaves no half-filled
    // result there.
    if (const file_result read = summarize_league(path, league); !read) {
        report_file_error(err, path, read.reason);
        return exit_codes::file_error;
    }
    out << "season: " << league.season << '\n'
        << "season week: " << league.season_week << '\n'
        << "league week: " << league.league_week << '\n'
        << "players: " << league.players << '\n'
        << "dead players: " << league.dead_players << '\n'
        << "teams: " << league.teams << '\n';
    return exit_codes::success;
}
