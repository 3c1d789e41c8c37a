/*
 * Holds the commands as rows of one table and makes the help texts and usage errors from them.
 * make_table fills the rows, command_table keeps them for the life of the process, and
 * find_command hands out pointers into them. short_usage is the common base of the general help
 * and each command's usage line, while append_padded lines up the right-hand column in both kinds
 * of help. A change to a row therefore shows in the dispatch, the argument checks and the help at
 * once.
 */
#include "cli/command_table.h"

#include "cli/add_command.h"
#include "cli/exit_codes.h"
#include "cli/format_option.h"
#include "cli/info_command.h"
#include "cli/report_command.h"
#include "cli/story_commands.h"
#include "cli/sync_command.h"
#include "cli/table_command.h"
#include "cli/table_option_arguments.h"
#include "cli/watch_command.h"

#include <algorithm>

namespace {

// Where an option's help starts in --help, and a command's summary in the
// general help at the least.
constexpr std::size_t option_help_column = 26;
// Leaves room for a usage of 32 characters between the indent of two and the gap of two. "watch
// FOLDER --league LEAGUE.sta" has just that length, so a longer usage moves the column right for
// every command.
constexpr std::size_t summary_column = 36;

// A command's own options come first, and so are listed first in its --help, followed by the
// shared table options. The list is taken by value because it is extended and returned.
std::vector<command_option> and_table_options(std::vector<command_option> own) {
    // The two ends come from separate calls, so table_option_list must hand out the same list each
    // time, not a fresh copy.
    own.insert(own.end(), table_option_list().begin(), table_option_list().end());
    return own;
}

// Appended to a description that already ends its last line, so the newline in front leaves a
// blank line and makes this a paragraph of its own.
constexpr std::string_view site_tables =
    "\n"
    "The table options shape the site's tables as they shape those of\n"
    "'grelt-stats table'.\n";

// The row order is the order of the general help. Each description must end with a newline, since
// command_help puts the options heading straight after it. least_arguments must cover the
// positionals the run function reads unchecked: run_add_command takes the first as the league and
// the rest as team files. An option marked required is checked before run is called, and it also
// appears in the usage line.
std::vector<command> make_table() {
    return {
        {.name = "add",
         .summary = "add team files as the next weeks",
         .arguments = "LEAGUE.sta TEAMFILE.tms...",
         .least_arguments = 2,
         .most_arguments = any_number,
         .too_few = "a league file and team files are needed",
         .description = "Adds each team file, in the order given, as the next week of the league\n"
                        "and saves the league. A new league is started when LEAGUE.sta does not\n"
                        "exist. If any file cannot be read, or is not a whole team file (cut\n"
                        "short, or damaged), nothing is saved and LEAGUE.sta stays as it was.\n"
                        "\n"
                        "A team file must be the week after the league's last one (or after the\n"
                        "file before it): one that is older, the same week again, or of another\n"
                        "league is refused, and nothing is saved. One after which a week seems\n"
                        "to be missing is added with a warning.\n",
         .options = {{.name = "--force",
                      .help = "add such a file all the same (never a damaged one)"}},
         .output_is_result = false,
         .run = run_add_command},
        {.name = "sync",
         .summary = "add the new weeks found in folders",
         .arguments = "LEAGUE.sta FOLDER...",
         .least_arguments = 2,
         .most_arguments = any_number,
         .too_few = "a league file and folders are needed",
         .description =
             "Adds the team files (*.tms) in the folders that are new weeks of the\n"
             "league, in the order the game wrote them (by the games played, not by\n"
             "name), and saves the league. Files the league already holds, and copies\n"
             "of one week, are passed over. A file that is not a whole team file (cut\n"
             "short, or damaged) is skipped and named, the weeks after it are added,\n"
             "and the exit status is 3. If a file is of another league, nothing is\n"
             "saved. A week added after which one seems to be missing (every team has\n"
             "played two or more games since) is named in a warning. A new league is\n"
             "started when LEAGUE.sta does not exist.\n"
             "\n"
             "Exit status: 0 done, 1 nothing saved (a file or folder could not be\n"
             "read or written, or a file is of another league), 2 a wrong command,\n"
             "3 done but a file was skipped.\n",
         .options = {},
         .output_is_result = false,
         .run = run_sync_command},
        {.name = "watch",
         .summary = "add each week as the game writes it",
         .arguments = "FOLDER",
         .least_arguments = 1,
         .most_arguments = 1,
         .too_few = "the game's folder is needed",
         .description =
             "Watches FOLDER, where the game writes its team files, until Ctrl+C or\n"
             "SIGTERM. Each time the game has written a team file whole, the new weeks\n"
             "of the folder are added to the league as 'grelt-stats sync' adds them;\n"
             "with --report the league's web site is then written into DIR as\n"
             "'grelt-stats report' writes it. Prints one line per event, with the time.\n"
             "A file that is still not a whole team file after a few seconds is\n"
             "skipped and named once. A failure is reported and the watch goes on.\n"
             "Stopped at any moment, it leaves the league and the site whole.\n" +
             std::string(site_tables),
         .options = and_table_options({{.name = "--league",
                                        .value = "LEAGUE.sta",
                                        .help = "the league file the weeks are added to",
                                        .required = true},
                                       {.name = "--report",
                                        .value = "DIR",
                                        .help = "the folder the league's site is published to"}}),
         .output_is_result = false,
         .run = run_watch_command},
        {.name = "table",
         .summary = "print one of the league's tables",
         .arguments = "LEAGUE.sta VIEW [SET]",
         .least_arguments = 2,
         .most_arguments = 3,
         .too_few = "a league file and a view are needed",
         .description = "Prints one of the league's tables.\n"
                        "  VIEW  player-season, player-best, player-career,\n"
                        "        team-season, team-best or team-career\n"
                        "  SET   rushing (the default), checking, carnage or all\n",
         .options = and_table_options({format_option(format_use::tables)}),
         .output_is_result = true,
         .run = run_table_command},
        {.name = "info",
         .summary = "print where the league stands",
         .arguments = "LEAGUE.sta",
         .least_arguments = 1,
         .most_arguments = 1,
         .too_few = "a league file is needed",
         .description = "Prints the league's season, season week, league week and the\n"
                        "numbers of players, dead players and teams.\n",
         .options = {},
         .output_is_result = true,
         .run = run_info_command},
        {.name = "report",
         .summary = "write the league's web site",
         .arguments = "LEAGUE.sta",
         .least_arguments = 1,
         .most_arguments = 1,
         .too_few = "a league file is needed",
         .description = "Writes the league as a web site into DIR: index.html, the 24 tables,\n"
                        "a page per team and per player, with graphs. It needs no network\n"
                        "and opens from the folder itself. A site written there before is\n"
                        "replaced, keeping the folder's owner and mode; on any failure DIR stays\n"
                        "as it was. A DIR that holds files no report wrote is refused, as is the\n"
                        "current folder.\n" +
                        std::string(site_tables),
         .options =
             and_table_options({{.name = "--out",
                                 .value = "DIR",
                                 .help = "the folder the site is written into",
                                 .required = true},
                                {.name = "--name",
                                 .value = "NAME",
                                 .help = "the league's name on every page; by default the name\n"
                                         "the site in DIR was written with, else the league\n"
                                         "file's name"}}),
         .output_is_result = true,
         .run = run_report_command},
        {.name = "news",
         .summary = "print a week's news",
         .arguments = "LEAGUE.sta",
         .least_arguments = 1,
         .most_arguments = 1,
         .too_few = "a league file is needed",
         .description = "Prints the news of a week: each team's result, the standings with their\n"
                        "movement and form, the week's top performers, milestones, records, new\n"
                        "players and deaths. Markdown and bbcode paste into a forum as they are.\n",
         .options = {{.name = "--week",
                      .value = "N",
                      .help = "the league week to tell of, counted from 0 as\n"
                              "'info' counts them (the latest by default)"},
                     format_option(format_use::stories)},
         .output_is_result = true,
         .run = run_news_command},
        {.name = "seasons",
         .summary = "print the finished seasons",
         .arguments = "LEAGUE.sta",
         .least_arguments = 1,
         .most_arguments = 1,
         .too_few = "a league file is needed",
         .description = "Prints every finished season's final standings, champion and leaders,\n"
                        "then the standings of the season under way.\n",
         .options = {format_option(format_use::stories)},
         .output_is_result = true,
         .run = run_seasons_command},
        {.name = "records",
         .summary = "print the league's records",
         .arguments = "LEAGUE.sta",
         .least_arguments = 1,
         .most_arguments = 1,
         .too_few = "a league file is needed",
         .description = "Prints the league's records, the most in a week, a season and a career\n"
                        "of every player and team figure, and the all-time leaders.\n",
         .options = {format_option(format_use::stories)},
         .output_is_result = true,
         .run = run_records_command},
    };
}

// The command's words with the options it cannot do without: "watch FOLDER
// --league LEAGUE.sta".
std::string short_usage(const command& row) {
    // Optional options are left out here; command_usage stands in for them with "[options]". For
    // report this gives "report LEAGUE.sta --out DIR".
    std::string usage = std::string(row.name) + ' ' + std::string(row.arguments);
    for (const command_option& option : row.options)
        if (option.required)
            usage += ' ' + std::string(option.name) + ' ' + std::string(option.value);
    return usage;
}

// Appends left and then spaces up to column, counted from the start of left. The text before it
// must therefore end at the start of a line, or the columns won't line up.
void append_padded(std::string& text, std::string_view left, std::size_t column) {
    text += left;
    // At least two spaces always part the two columns. With column 26, "  --force" has 9
    // characters and gets 17 spaces; a left part of 25 gets 2, and its help starts one place late.
    // Comparing by addition first also keeps the unsigned subtraction from wrapping when left is
    // longer than the column.
    text.append(left.size() + 2 <= column ? column - left.size() : 2, ' ');
}

} // namespace

// The table is built once, on the first call, and is const from then on. Its rows never move, so
// references and pointers to them stay good while commands run.
const std::vector<command>& command_table() {
    static const std::vector<command> table = make_table();
    return table;
}

// Names must match exactly, including case. The pointer leads into the static table, so the caller
// does not own it and must not free it.
const command* find_command(std::string_view name) {
    const auto& table = command_table();
    const auto found = std::ranges::find(table, name, &command::name);
    return found == table.end() ? nullptr : &*found;
}

// "[options]" appears when at least one option may be left out. For add it does, because --force
// is not required; for info, which has no options, any_of over an empty list is false and the
// usage ends after the file name.
std::string command_usage(const command& row) {
    const bool optional = std::ranges::any_of(
        row.options, [](const command_option& option) { return !option.required; });
    return short_usage(row) + (optional ? " [options]" : "");
}

// Goes through the table twice: first to find a column wide enough for the longest usage, then to
// write the lines. The width must be known before the first line is written.
std::string general_help() {
    std::size_t column = summary_column;
    // The first 2 is the indent written before each usage below, the second the smallest gap
    // append_padded leaves. If the indent changes there, it must change here too.
    for (const command& row : command_table())
        column = std::max(column, 2 + short_usage(row).size() + 2);
    std::string text = "usage: grelt-stats COMMAND ARGUMENTS...\n"
                       "\n"
                       "Keeps the statistics of a Grelt Deluxe league in a league file (*.sta).\n"
                       "\n"
                       "commands:\n";
    for (const command& row : command_table()) {
        append_padded(text, "  " + short_usage(row), column);
        text += row.summary;
        text += '\n';
    }
    text += "\n"
            "Run 'grelt-stats COMMAND --help' to learn more about a command,\n"
            "'grelt-stats --version' to see which version this is.\n";
    return text;
}

// Puts together the usage line, the description and, if the row has any options, their list. Both
// --help and the usage errors print this text.
std::string command_help(const command& row) {
    std::string text = "usage: grelt-stats " + command_usage(row) + "\n\n";
    text += row.description;
    // Without this, a command such as info would end in an "options:" heading with nothing under
    // it.
    if (row.options.empty())
        return text;
    // The description has ended its own line, so the first newline here makes a blank one.
    text += "\noptions:\n";
    for (const command_option& option : row.options) {
        // A switch shows its name alone; an option with a value shows both, as in "--out DIR".
        std::string left = "  " + std::string(option.name);
        if (!option.value.empty())
            left += ' ' + std::string(option.value);
        append_padded(text, left, option_help_column);
        // Help of several lines carries bare newlines, so each is followed by 26 spaces to bring
        // the next line under the first. The help of --name has two newlines, and its second and
        // third lines are indented this way.
        for (const char c : option.help) {
            text += c;
            if (c == '\n')
                text.append(option_help_column, ' ');
        }
        // Ends the last help line, so an option's help must not end with a newline itself; it
        // would leave a line of mere spaces.
        text += '\n';
    }
    return text;
}

// The problem comes first and the command's whole help after it, all on err, so that out holds
// nothing but results. Returning the code lets a caller report and leave in one statement.
int usage_error(const command& row, std::string_view problem, std::ostream& err) {
    err << "grelt-stats " << row.name << ": " << problem << '\n' << command_help(row);
    return exit_codes::usage_error;
}

int usage_error(const command_arguments& arguments, std::string_view problem, std::ostream& err) {
    // find_command gives null for an unknown name and the result is used unchecked, so
    // arguments.command must name a row. It does when the arguments come from run_command, which
    // passes row.name to split_arguments.
    return usage_error(*find_command(arguments.command), problem, err);
}
