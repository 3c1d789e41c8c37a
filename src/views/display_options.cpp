/*
 * Copies the table flags one by one out of the dialog's options, so a further table flag needs its
 * own line here.
 */
#include "views/display_options.h"

#include "views/table_types.h"

table_options table_flags(const display_options& options) {
    table_options flags;
    flags.show_wins_losses_ties = options[display_flag::show_wins_losses_ties];
    flags.show_player_value = options[display_flag::show_player_value];
    flags.show_live_players = options[display_flag::show_live_players];
    flags.show_dead_players = options[display_flag::show_dead_players];
    return flags;
}
