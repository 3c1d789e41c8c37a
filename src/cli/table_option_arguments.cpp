#include "cli/table_option_arguments.h"

const char* const table_options_usage =
    "  --hide-value            no value column in the player tables (\"all\" keeps it)\n"
    "  --wins-losses-ties      wins, losses and ties in every team table\n"
    "  --no-live               leave out the players who are alive\n"
    "  --no-dead               leave out the dead players\n";

bool apply_table_option(const std::string& option, table_options& options) {
    if (option == "--hide-value")
        options.show_player_value = false;
    else if (option == "--wins-losses-ties")
        options.show_wins_losses_ties = true;
    else if (option == "--no-live")
        options.show_live_players = false;
    else if (option == "--no-dead")
        options.show_dead_players = false;
    else
        return false;
    return true;
}
