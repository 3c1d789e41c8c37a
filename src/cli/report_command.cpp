#include "cli/report_command.h"

#include "cli/command_arguments.h"
#include "cli/exit_codes.h"
#include "cli/league_lifetime.h"
#include "cli/league_loading.h"
#include "cli/table_option_arguments.h"
#include "views/league_report.h"

const char* const report_usage =
    "usage: grelt-stats report LEAGUE.sta --out DIR [options]\n"
    "\n"
    "Writes the league as a web site into DIR: index.html, the 24 tables,\n"
    "a page per team and per player, with graphs. It needs no network\n"
    "and opens from the folder itself. A site written there before is\n"
    "replaced, keeping the folder's owner and mode; on any failure DIR stays\n"
    "as it was. A DIR that holds files no report wrote is refused, as is the\n"
    "current folder.\n"
    "\n"
    "  --name NAME   the league's name on every page; by default the name the\n"
    "                site in DIR was written with, else the league file's name\n"
    "options (as for table):\n";

namespace {

int usage_error(std::ostream& err, const std::string& problem) {
    err << "grelt-stats report: " << problem << '\n' << report_usage << table_options_usage;
    return exit_codes::usage_error;
}

} // namespace

int run_report_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const command_arguments arguments = split_arguments(args);
    if (arguments.help) {
        out << report_usage << table_options_usage;
        return exit_codes::success;
    }
    table_options options;
    std::string folder;
    std::string name;
    for (const std::string& option : arguments.options) {
        if (apply_table_option(option, options))
            continue;
        if (option.starts_with("--out=") && option.size() > 6)
            folder = option.substr(6);
        else if (option.starts_with("--name=") && option.size() > 7)
            name = option.substr(7);
        else
            return usage_error(err, "unknown option " + option);
    }
    if (arguments.positionals.size() != 1)
        return usage_error(err, arguments.positionals.empty() ? "a league file is needed"
                                                              : "too many arguments");
    if (folder.empty())
        return usage_error(err, "--out DIR is needed");

    grelt_statistics_ptr league = new_league();
    if (!load_league(arguments.positionals.front(), *league, err))
        return exit_codes::file_error;
    const published_site published =
        publish_league_site(*league, options, name, folder, arguments.positionals.front());
    if (!published.result) {
        report_file_error(err, folder, published.result.reason);
        return exit_codes::file_error;
    }
    out << shown_path(folder) << ": " << published.what << '\n';
    return exit_codes::success;
}
