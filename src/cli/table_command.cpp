#include "cli/table_command.h"

#include "cli/command_arguments.h"
#include "cli/exit_codes.h"
#include "cli/league_loading.h"
#include "cli/table_output.h"
#include "views/table_builder.h"

#include <optional>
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
    "  --format text|csv|json  how to print the table (default text)\n"
    "  --hide-value            no value column in the player tables (\"all\" keeps it)\n"
    "  --wins-losses-ties      wins, losses and ties in every team table\n"
    "  --no-live               leave out the players who are alive\n"
    "  --no-dead               leave out the dead players\n";

namespace {

template <class Value, std::size_t N>
std::optional<Value> lookup(const std::pair<std::string_view, Value> (&names)[N],
                            std::string_view name) {
    for (const auto& [text, value] : names)
        if (text == name)
            return value;
    return std::nullopt;
}

constexpr std::pair<std::string_view, table_view> view_names[] = {
    {"player-season", table_view::player_season}, {"player-best", table_view::player_best},
    {"player-career", table_view::player_career}, {"team-season", table_view::team_season},
    {"team-best", table_view::team_best},         {"team-career", table_view::team_career}};

constexpr std::pair<std::string_view, column_set> set_names[] = {{"rushing", column_set::rushing},
                                                                 {"checking", column_set::checking},
                                                                 {"carnage", column_set::carnage},
                                                                 {"all", column_set::all}};

constexpr std::pair<std::string_view, output_format> format_names[] = {
    {"text", output_format::text}, {"csv", output_format::csv}, {"json", output_format::json}};

int usage_error(std::ostream& err, const std::string& problem) {
    err << "grelt-stats table: " << problem << '\n' << table_usage;
    return exit_codes::usage_error;
}

} // namespace

int run_table_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const command_arguments arguments = split_arguments(args);
    if (arguments.help) {
        out << table_usage;
        return exit_codes::success;
    }

    table_options options; // the options dialog's defaults
    output_format format = output_format::text;
    for (const std::string& option : arguments.options) {
        if (option == "--hide-value") {
            options.show_player_value = false;
        } else if (option == "--wins-losses-ties") {
            options.show_wins_losses_ties = true;
        } else if (option == "--no-live") {
            options.show_live_players = false;
        } else if (option == "--no-dead") {
            options.show_dead_players = false;
        } else if (option.starts_with("--format=")) {
            const auto chosen = lookup(format_names, std::string_view(option).substr(9));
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
    const auto view = lookup(view_names, positionals[1]);
    if (!view)
        return usage_error(err, "unknown view " + positionals[1]);
    const auto set = positionals.size() == 3 ? lookup(set_names, positionals[2])
                                             : std::optional<column_set>(column_set::rushing);
    if (!set)
        return usage_error(err, "unknown column set " + positionals[2]);

    grelt_statistics_ptr league = new grelt_statistics();
    if (!load_league(positionals[0], *league, err))
        return exit_codes::file_error;
    write_table(build_table(*league, *view, *set, options, '.'), format, out);
    return exit_codes::success;
}
