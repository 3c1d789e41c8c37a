#include "cli/add_command.h"

#include "cli/add_checks.h"
#include "document/add_plan.h"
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
    const league_document::week_check check =
        force ? league_document::week_check::any : league_document::week_check::next_only;
    command_line_document command;
    league_document& document = *command;
    document.take_no_stamps();
    // Every team file is read and checked before the league is touched: a
    // file that fails costs no lock and no wait, and a new league is not
    // made for weeks that are refused.
    const add_plan plan = document.plan_add(
        {arguments.positionals.begin() + 1, arguments.positionals.end()});
    std::error_code ignored;
    const bool league_exists = std::filesystem::exists(file_path(league_path), ignored);
    document_outcome outcome = plan.read;
    if (outcome && !league_exists && check == league_document::week_check::next_only &&
        !plan.not_next.empty())
        outcome = plan.not_next.front();
    // Held from the read to the write: another add waits, and its week is
    // merged into the league this one saves.
    if (outcome)
        outcome = document.hold_lock(league_path);
    if (outcome && league_exists)
        outcome = document.import(league_path);
    std::vector<std::string> warnings;
    if (outcome) {
        outcome = document.add(plan, check);
        warnings = warning_lines(outcome, shown_path);
    }
    if (outcome)
        outcome = document.save_as(league_path);
    if (!outcome) {
        report_outcome(err, outcome);
        return exit_codes::file_error;
    }
    const grelt_statistics& league = *document.league();
    // The league is saved: a summary that cannot be written is no failure,
    // or a script that tries again would add the week twice.
    out << league_path << ": " << league_summary(league) << '\n' << std::flush;
    for (const std::string& warning : warnings)
        report_warning(err, warning);
    if (!out)
        report_warning(err, shown_path(league_path) +
                                ": saved, but its summary line could not be written");
    return exit_codes::success;
}
