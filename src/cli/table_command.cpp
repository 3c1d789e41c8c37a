/*
 * Prints one table of a league: finds the view and column set by their keys, loads the league,
 * then builds the table and writes it in the chosen format. Both keys are checked before the load,
 * so an unknown name is a usage error even if the league file cannot be read.
 */
#include "cli/table_command.h"

#include "cli/command_table.h"
#include "cli/exit_codes.h"
#include "cli/format_option.h"
#include "cli/league_lifetime.h"
#include "cli/league_loading.h"
#include "cli/table_option_arguments.h"
#include "views/table_builder.h"
#include "views/table_names.h"

#include <optional>

int run_table_command(const command_arguments& arguments, std::ostream& out, std::ostream& err) {
    const auto& positionals = arguments.positionals;
    // The league path and the view must both be present, as they are read without a check.
    const auto view = view_from_key(positionals[1]);
    if (!view)
        return usage_error(arguments, "unknown view " + positionals[1], err);
    // Without a third positional the set is rushing.
    const auto set = positionals.size() == 3 ? set_from_key(positionals[2])
                                             : std::optional<column_set>(column_set::rushing);
    if (!set)
        return usage_error(arguments, "unknown column set " + positionals[2], err);

    grelt_statistics_ptr league = new_league();
    if (!load_league(positionals[0], *league, err))
        return exit_codes::file_error;
    // Made in the shared forms' number format, as the window's export makes it.
    write_table(build_table(*league, *view, *set, chosen_table_options(arguments),
                            shared_decimal_separator),
                chosen_format(arguments), table_title(*view, *set), out);
    return exit_codes::success;
}
