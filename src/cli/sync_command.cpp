/*
 * Carries out one sync of a league file with some folders and reports on it. sync_league_file does
 * the reading, adding and saving in the document; the code here turns the folder_weeks it returns
 * into text and an exit status. Weeks and totals go to out; skipped files, warnings and failures
 * go to err.
 */
#include "cli/sync_command.h"

#include "cli/command_arguments.h"
#include "cli/add_checks.h"
#include "cli/command_line_document.h"
#include "cli/exit_codes.h"
#include "cli/league_loading.h"
#include "document/folder_weeks.h"

namespace {

std::string plural(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

} // namespace

int run_sync_command(const command_arguments& arguments, std::ostream& out, std::ostream& err) {
    // front() and begin() + 1 need at least one positional; with the league alone, the list of
    // folders is empty.
    const std::string& league_path = arguments.positionals.front();
    if (!league_comes_first(league_path, "grelt-stats sync LEAGUE.sta FOLDER...", err))
        return exit_codes::usage_error;
    command_line_document document;
    const folder_weeks synced = sync_league_file(
        *document, league_path, {arguments.positionals.begin() + 1, arguments.positionals.end()});
    // Named before the outcome is looked at, so a sync that fails still tells which files it
    // passed over.
    for (const skipped_file& file : synced.skipped)
        err << "grelt-stats: " << skipped_text(shown_path(file.path), file) << '\n';
    if (!synced.outcome) {
        report_outcome(err, synced.outcome);
        return exit_codes::file_error;
    }
    // A scheduled run learns from the status that a file wants looking at.
    const int status = synced.skipped.empty() ? exit_codes::success : exit_codes::skipped;
    // A failed outcome has returned above, so this means a sync that ended well with no week
    // added.
    if (synced.nothing_new()) {
        out << "nothing new\n" << std::flush;
        return status;
    }
    for (const added_week& week : synced.outcome.added) {
        if (week.week_missing_before)
            report_warning(err, missing_week_text(shown_path(week.file)));
        out << week_added_line(week) << '\n';
    }
    out << plural(synced.outcome.added.size(), "week", "weeks") << " added, "
        << plural(synced.already_in_league, "file", "files") << " already in the league";
    if (!synced.skipped.empty())
        out << ", " << plural(synced.skipped.size(), "file", "files") << " skipped";
    out << '\n' << std::flush;
    return status;
}

std::string week_added_line(const added_week& week) {
    return "season " + std::to_string(week.season) + " week " + std::to_string(week.season_week) +
           " added from " + shown_path(week.file);
}
