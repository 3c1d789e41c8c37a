/*
 * Ties the name and help text of each table option to the table_options field it sets. The same
 * rows feed the list of options and the reading of the arguments, so adding a row adds an option
 * to both.
 */
#include "cli/table_option_arguments.h"

#include <algorithm>
#include <iterator>

namespace {

// Each option and the field it sets, to the value it sets.
struct table_option {
    command_option option;
    bool table_options::*field;
    bool when_given;
};

// An option that hides something stores false: --no-dead sets show_dead_players to false.
const table_option table_option_rows[] = {
    {{.name = "--hide-value", .help = "no value column in the player tables (\"all\" keeps it)"},
     &table_options::show_player_value,
     false},
    {{.name = "--wins-losses-ties", .help = "wins, losses and ties in every team table"},
     &table_options::show_wins_losses_ties,
     true},
    {{.name = "--no-live", .help = "leave out the players who are alive"},
     &table_options::show_live_players,
     false},
    {{.name = "--no-dead", .help = "leave out the dead players"},
     &table_options::show_dead_players,
     false},
};

} // namespace

// The list is built on the first call and kept, so callers can hold on to the reference.
const std::vector<command_option>& table_option_list() {
    static const std::vector<command_option> list = [] {
        std::vector<command_option> options;
        std::ranges::transform(table_option_rows, std::back_inserter(options),
                               &table_option::option);
        return options;
    }();
    return list;
}

table_options chosen_table_options(const command_arguments& arguments) {
    // A field whose option is not given keeps its default from table_options.
    table_options options;
    for (const table_option& row : table_option_rows)
        if (arguments.given(row.option.name))
            options.*row.field = row.when_given;
    return options;
}
