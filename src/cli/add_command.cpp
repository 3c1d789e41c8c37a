#include "cli/add_command.h"

#include "cli/command_arguments.h"
#include "cli/exit_codes.h"
#include "cli/league_lifetime.h"
#include "cli/league_loading.h"
#include "cli/league_summary.h"
#include "cli/league_update.h"
#include "files/file_path.h"
#include "files/league_lock.h"
#include "model/grelt_statistics.h"

#include <filesystem>

const char* const add_usage =
    "usage: grelt-stats add [--force] LEAGUE.sta TEAMFILE.tms...\n"
    "\n"
    "Adds each team file, in the order given, as the next week of the league\n"
    "and saves the league. A new league is started when LEAGUE.sta does not\n"
    "exist. If any file cannot be read, nothing is saved and LEAGUE.sta stays\n"
    "as it was.\n"
    "\n"
    "A team file must be the week after the league's last one (or after the\n"
    "file before it): one that is older, the same week again, or of another\n"
    "league is refused, and nothing is saved.\n"
    "\n"
    "  --force   add such a file all the same\n";

int run_add_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const command_arguments arguments = split_arguments(args);
    if (arguments.help) {
        out << add_usage;
        return exit_codes::success;
    }
    bool force = false;
    for (const std::string& option : arguments.options) {
        if (option != "--force") {
            err << "grelt-stats add: unknown option " << option << '\n' << add_usage;
            return exit_codes::usage_error;
        }
        force = true;
    }
    if (arguments.positionals.size() < 2) {
        err << add_usage;
        return exit_codes::usage_error;
    }

    const std::string& league_path = arguments.positionals.front();
    if (!league_comes_first(league_path, "grelt-stats add LEAGUE.sta TEAMFILE.tms...", err))
        return exit_codes::usage_error;
    // Every team file is read before the league is touched: a file that
    // fails costs no lock and no wait.
    std::vector<team_file_week> weeks(arguments.positionals.size() - 1);
    for (std::size_t i = 0; i < weeks.size(); ++i) {
        const std::string& path = arguments.positionals[i + 1];
        if (const file_result read = load_team_week(path, weeks[i]); !read) {
            report_file_error(err, path, read.reason);
            return exit_codes::file_error;
        }
    }
    std::error_code ignored;
    if (!force && !std::filesystem::exists(file_path(league_path), ignored) &&
        !weeks_in_order({}, weeks, err))
        return exit_codes::file_error;

    // Held from the read to the write: another add waits, and its week is
    // merged into the league this one saves.
    league_lock lock;
    if (const file_result taken = lock.take(league_path); !taken) {
        report_file_error(err, league_path, taken.reason);
        return exit_codes::file_error;
    }
    grelt_statistics_ptr league = new_league();
    if (std::filesystem::exists(file_path(league_path), ignored) &&
        !load_league(league_path, *league, err))
        return exit_codes::file_error;
    if (!force && !weeks_in_order(games_of(*league), weeks, err))
        return exit_codes::file_error;
    if (!merge_weeks(*league, weeks, err) || !save_league(*league, league_path, err))
        return exit_codes::file_error;
    // The league is saved: a summary that cannot be written is no failure,
    // or a script that tries again would add the week twice.
    out << league_path << ": " << league_summary(*league) << '\n' << std::flush;
    if (!out)
        err << "grelt-stats: warning: " << shown_path(league_path)
            << ": saved, but its summary line could not be written\n";
    return exit_codes::success;
}
