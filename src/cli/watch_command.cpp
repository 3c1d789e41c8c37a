/*
 * Watches a folder until asked to stop and adds its new weeks to the league file.
 * run_watch_command checks the arguments, then gives the document to a league_watch, which yields
 * one round at a time: first the catch-up, then a check after each wait. tell turns a round into
 * time-stamped lines on out, while refused arguments go to err. A round whose outcome is a failure
 * is told like the others and the loop goes on.
 */
#include "cli/watch_command.h"

#include "cli/add_checks.h"
#include "cli/command_arguments.h"
#include "cli/command_line_document.h"
#include "cli/exit_codes.h"
#include "cli/league_loading.h"
#include "cli/stop_request.h"
#include "cli/sync_command.h"
#include "cli/table_option_arguments.h"
#include "document/league_watch.h"
#include "files/file_path.h"

#include <chrono>
#include <ctime>
#include <filesystem>

namespace {

std::string local_time_now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    ::localtime_s(&local, &now);
#else
    ::localtime_r(&now, &local);
#endif
    // The format makes 19 characters for a four-digit year, so 32 leaves room for the closing
    // null.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

void say(std::ostream& out, const std::string& line) {
    out << local_time_now() << ' ' << line << '\n' << std::flush;
}

// One line per event of the round: each file skipped, each week added (and
// a warning before one after which a week may be missing), each file written
// that the league holds already, a refusal, the site published again.
void tell(std::ostream& out, const league_watch::round& round, const std::string& site) {
    for (const skipped_file& file : round.weeks.skipped)
        say(out, skipped_text(shown_path(file.path), file));
    // Skipped files are told even for a round that did not look for weeks; the rest is told only
    // when it did.
    if (!round.looked)
        return;
    const document_outcome& outcome = round.weeks.outcome;
    if (!outcome) {
        say(out, outcome_text(outcome, shown_path(outcome.file)));
        return;
    }
    for (const added_week& week : outcome.added) {
        if (week.week_missing_before)
            say(out, "warning: " + missing_week_text(shown_path(week.file)));
        say(out, week_added_line(week));
    }
    for (const std::string& path : round.already_in_league)
        say(out, shown_path(path) + " is already in the league");
    // published is empty when the round published nothing; otherwise its result tells a failure
    // from a success.
    if (round.published && !round.published->result)
        say(out, shown_path(site) + ": " + round.published->result.reason);
    else if (round.published)
        say(out, round.published->what + " published to " + shown_path(site));
}

} // namespace

int run_watch_command(const command_arguments& arguments, std::ostream& out, std::ostream& err) {
    const std::string league = arguments.value("--league");
    const std::string report = arguments.value("--report");
    const table_options options = chosen_table_options(arguments);
    std::error_code error;
    // The overload with an error_code does not throw for a path that cannot be examined: it
    // returns false, and the path is reported like any other that is no folder.
    if (!std::filesystem::is_directory(file_path(arguments.positionals.front()), error)) {
        report_file_error(err, arguments.positionals.front(), "is not a folder");
        return exit_codes::file_error;
    }
    if (!league_comes_first(league, "grelt-stats watch FOLDER --league LEAGUE.sta", err))
        return exit_codes::usage_error;
    // Comes before the catch-up, so a Ctrl+C during it only sets the flag; the loop below then
    // ends before its first wait.
    catch_stop_requests();
    command_line_document document;
    if (!report.empty())
        document->publish_into(report, options);
    league_watch watch(*document, arguments.positionals.front(), league);
    say(out, "watching " + shown_path(watch.folder()) + " for " + shown_path(league) +
                 (watch.notified() ? "" : " (looking every 2 seconds)"));
    // What the game wrote while no one was watching.
    tell(out, watch.catch_up(), report);
    while (!stop_requested()) {
        watch.wait(std::chrono::milliseconds(1000));
        // Asked again because the stop may have come during the wait, and a new round could start
        // another save.
        if (stop_requested())
            break;
        tell(out, watch.check(league_watch::clock::now()), report);
    }
    say(out, "stopped");
    return exit_codes::success;
}
