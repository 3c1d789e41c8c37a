#include "cli/add_command.h"

#include "cli/command_arguments.h"
#include "cli/exit_codes.h"
#include "cli/league_lifetime.h"
#include "cli/league_loading.h"
#include "cli/league_summary.h"
#include "files/file_path.h"
#include "files/league_file.h"
#include "files/league_lock.h"
#include "files/team_file_reader.h"
#include "model/grelt_statistics.h"

#include <filesystem>

const char* const add_usage =
    "usage: grelt-stats add LEAGUE.sta TEAMFILE.tms...\n"
    "\n"
    "Adds each team file, in the order given, as the next week of the league\n"
    "and saves the league. A new league is started when LEAGUE.sta does not\n"
    "exist. If any file cannot be read, nothing is saved and LEAGUE.sta stays\n"
    "as it was.\n";

int run_add_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const command_arguments arguments = split_arguments(args);
    if (arguments.help) {
        out << add_usage;
        return exit_codes::success;
    }
    if (!arguments.options.empty() || arguments.positionals.size() < 2) {
        if (!arguments.options.empty())
            err << "grelt-stats add: unknown option " << arguments.options.front() << '\n';
        err << add_usage;
        return exit_codes::usage_error;
    }

    const std::string& league_path = arguments.positionals.front();
    // Held from the read to the write: another add waits, and its week is
    // merged into the league this one saves.
    league_lock lock;
    if (const file_result taken = lock.take(league_path); !taken) {
        report_file_error(err, league_path, taken.reason);
        return exit_codes::file_error;
    }
    grelt_statistics_ptr league = new_league();
    std::error_code ignored;
    if (std::filesystem::exists(file_path(league_path), ignored) &&
        !load_league(league_path, *league, err))
        return exit_codes::file_error;
    for (std::size_t i = 1; i < arguments.positionals.size(); ++i) {
        const std::string& team_file = arguments.positionals[i];
        if (!add_team_file(*league, team_file)) {
            report_file_error(err, team_file, league->last_error());
            return exit_codes::file_error;
        }
    }
    if (!export_league(*league, league_path)) {
        report_file_error(err, league_path, league->last_error());
        return exit_codes::file_error;
    }
    // The league is saved: a summary that cannot be written is no failure,
    // or a script that tries again would add the week twice.
    out << league_path << ": " << league_summary(*league) << '\n' << std::flush;
    if (!out)
        err << "grelt-stats: warning: " << shown_path(league_path)
            << ": saved, but its summary line could not be written\n";
    return exit_codes::success;
}
