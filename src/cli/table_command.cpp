#include "cli/table_command.h"

#include "cli/command_arguments.h"
#include "cli/exit_codes.h"
#include "cli/league_lifetime.h"
#include "cli/league_loading.h"
#include "cli/table_option_arguments.h"
#include "cli/table_output.h"
#include "views/table_builder.h"
#include "views/table_names.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

const char* const table_usage =
    "usage: grelt-stats table LEAGUE.sta VIEW [SET] [options]\n"
    "\n"
    "Prints one of the league's tables.\n"
    "  VIEW  player-season, player-best, player-career,\n"
    "        team-season, team-best or team-career\n"
    "  SET   rushing (the default), checking, carnage or all\n"
    "\n"
    "options:\n"
    "  --format FORMAT         text (the default), csv, json, markdown, bbcode or html\n";

namespace {

int usage_error(std::ostream& err, const std::string& problem) {
    err << "grelt-stats table: " << problem << '\n' << table_usage << table_options_usage;
    return exit_codes::usage_error;
}

} // namespace

int run_table_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const command_arguments arguments = split_arguments(args);
    if (arguments.help) {
        out << table_usage << table_options_usage;
        return exit_codes::success;
    }

    table_options options; // the options dialog's defaults
    output_format format = output_format::text;
    for (const std::string& option : arguments.options) {
        if (apply_table_option(option, options)) {
            continue;
        } else if (option.starts_with("--format=")) {
            const auto chosen = format_from_name(std::string_view(option).substr(9));
            if (!chosen)
                return usage_error(err, "unknown format " + option.substr(9));
            format = *chosen;
        } else {
            return usage_error(err, "unknown option " + option);
        }
    }

    const auto& positionals = arguments.positionals;
    if (positionals.size() < 2 || positionals.size() > 3)
        return usage_error(err, positionals.size() < 2 ? "a league file and a view are needed"
                                                       : "too many arguments");
    const auto view = view_from_key(positionals[1]);
    if (!view)
        return usage_error(err, "unknown view " + positionals[1]);
    const auto set = positionals.size() == 3 ? set_from_key(positionals[2])
                                             : std::optional<column_set>(column_set::rushing);
    if (!set)
        return usage_error(err, "unknown column set " + positionals[2]);

    grelt_statistics_ptr league = new_league();
    if (!load_league(positionals[0], *league, err))
        return exit_codes::file_error;
    write_table(build_table(*league, *view, *set, options, '.'), format, table_title(*view, *set),
                out);
    return exit_codes::success;
}
