#include "cli/cli.h"

#include "cli/add_command.h"
#include "cli/exit_codes.h"
#include "cli/info_command.h"
#include "cli/report_command.h"
#include "cli/story_commands.h"
#include "cli/sync_command.h"
#include "cli/table_command.h"
#include "cli/watch_command.h"
#include "files/shown_path.h"

#include <algorithm>

namespace {

constexpr const char* general_usage =
    "usage: grelt-stats COMMAND ARGUMENTS...\n"
    "\n"
    "Keeps the statistics of a Grelt Deluxe league in a league file (*.sta).\n"
    "\n"
    "commands:\n"
    "  add LEAGUE.sta TEAMFILE.tms...         add team files as the next weeks\n"
    "  sync LEAGUE.sta FOLDER...              add the new weeks found in folders\n"
    "  watch FOLDER --league LEAGUE.sta       add each week as the game writes it\n"
    "  table LEAGUE.sta VIEW [SET] [options]  print one of the league's tables\n"
    "  info LEAGUE.sta                        print where the league stands\n"
    "  report LEAGUE.sta --out DIR [options]  write the league's web site\n"
    "  news LEAGUE.sta [--week N] [options]   print a week's news\n"
    "  seasons LEAGUE.sta [options]           print the finished seasons\n"
    "  records LEAGUE.sta [options]           print the league's records\n"
    "\n"
    "Run 'grelt-stats COMMAND --help' to learn more about a command,\n"
    "'grelt-stats --version' to see which version this is.\n";

// What a command printed is its result: output that could not be written
// (a closed or full standard output) fails the command.
int output_written(int code, std::ostream& out, std::ostream& err) {
    out.flush();
    if (code != exit_codes::success || out)
        return code;
    err << "grelt-stats: the output could not be written\n";
    return exit_codes::file_error;
}

} // namespace

int run_cli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << general_usage;
        return exit_codes::usage_error;
    }
    const std::string& command = args.front();
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    // An empty name reaches no file; left to the commands it would show as
    // "grelt-stats: : ..." or stand for the current folder.
    if (std::find(rest.begin(), rest.end(), std::string()) != rest.end()) {
        err << "grelt-stats " << shown_path(command)
            << ": an argument is empty where a file name or a value belongs\n";
        return exit_codes::usage_error;
    }
    // add's result is the saved league; its summary line is only news.
    if (command == "add")
        return run_add_command(rest, out, err);
    if (command == "sync")
        return run_sync_command(rest, out, err);
    if (command == "watch")
        return run_watch_command(rest, out, err);
    if (command == "table")
        return output_written(run_table_command(rest, out, err), out, err);
    if (command == "info")
        return output_written(run_info_command(rest, out, err), out, err);
    if (command == "report")
        return output_written(run_report_command(rest, out, err), out, err);
    if (command == "news")
        return output_written(run_news_command(rest, out, err), out, err);
    if (command == "seasons")
        return output_written(run_seasons_command(rest, out, err), out, err);
    if (command == "records")
        return output_written(run_records_command(rest, out, err), out, err);
    if (command == "--help" || command == "-h" || command == "help") {
        out << general_usage;
        return exit_codes::success;
    }
    if (command == "--version") {
        out << "grelt-stats " << GRELT_VERSION << '\n';
        return exit_codes::success;
    }
    err << "grelt-stats: unknown command " << command << '\n' << general_usage;
    return exit_codes::usage_error;
}
