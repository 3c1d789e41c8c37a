/*
 * Loads the league named by the first positional argument and publishes it as a web site in the
 * --out folder. A failure in either step gives the same exit code, but the message names the
 * league file when loading fails and the folder when publishing does.
 */
#include "cli/report_command.h"

#include "cli/exit_codes.h"
#include "cli/league_lifetime.h"
#include "cli/league_loading.h"
#include "cli/table_option_arguments.h"
#include "views/league_report.h"

int run_report_command(const command_arguments& arguments, std::ostream& out, std::ostream& err) {
    const std::string folder = arguments.value("--out");
    grelt_statistics_ptr league = new_league();
    if (!load_league(arguments.positionals.front(), *league, err))
        return exit_codes::file_error;
    const published_site published =
        publish_league_site(*league, chosen_table_options(arguments), arguments.value("--name"),
                            folder, arguments.positionals.front());
    if (!published.result) {
        report_file_error(err, folder, published.result.reason);
        return exit_codes::file_error;
    }
    out << shown_path(folder) << ": " << published.what << '\n';
    return exit_codes::success;
}
