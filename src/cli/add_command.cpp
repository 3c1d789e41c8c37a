#include "cli/add_command.h"

#include "cli/add_checks.h"
#include "cli/command_arguments.h"
#include "cli/command_line_document.h"
#include "cli/exit_codes.h"
#include "cli/league_loading.h"
#include "cli/league_summary.h"
#include "files/file_path.h"
#include "model/grelt_statistics.h"

#include <filesystem>

int run_add_command(const command_arguments& arguments, std::ostream& out, std::ostream& err) {
    const bool force = arguments.given("--force");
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

    command_line_document command;
    league_document& document = *command;
    // Held from the read to the write: another add waits, and its week is
    // merged into the league this one saves.
    document_outcome outcome = document.hold_lock(league_path);
    if (outcome && std::filesystem::exists(file_path(league_path), ignored))
        outcome = document.import(league_path);
    if (outcome && !force && !weeks_in_order(games_of(document.start_league()), weeks, err))
        return exit_codes::file_error;
    if (outcome)
        outcome = document.add(weeks);
    if (outcome)
        outcome = document.save_as(league_path);
    if (!outcome) {
        report_file_error(err, outcome.file, outcome.result.reason);
        return exit_codes::file_error;
    }
    const grelt_statistics& league = *document.league();
    // The league is saved: a summary that cannot be written is no failure,
    // or a script that tries again would add the week twice.
    out << league_path << ": " << league_summary(league) << '\n' << std::flush;
    if (!out)
        err << "grelt-stats: warning: " << shown_path(league_path)
            << ": saved, but its summary line could not be written\n";
    return exit_codes::success;
}
