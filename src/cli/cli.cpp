/*
 * Turns the argument list into one command run and an exit code. run_cli refuses empty arguments,
 * then looks the first word up in the command table; the help and version words are tried when no
 * row matches. run_command splits the remaining words by the row's options, checks them and calls
 * the row's function.
 */
#include "cli/cli.h"

#include "cli/command_table.h"
#include "cli/exit_codes.h"
#include "files/shown_path.h"

#include <algorithm>

namespace {

// What a command printed is its result: output that could not be written
// (a closed or full standard output) fails the command.
int output_written(int code, std::ostream& out, std::ostream& err) {
    // Buffered text may fail only when it is written out, so the flush comes before the stream is
    // tested. A command that failed already keeps its own code.
    out.flush();
    if (code != exit_codes::success || out)
        return code;
    err << "grelt-stats: the output could not be written\n";
    return exit_codes::file_error;
}

int run_command(const command& row, const std::vector<std::string>& args, std::ostream& out,
                std::ostream& err) {
    const command_arguments arguments = split_arguments(row.name, args, row.options);
    // Help is answered before any complaint, so "add --help" prints the help though no file is
    // given.
    if (arguments.help) {
        out << command_help(row);
        return exit_codes::success;
    }
    if (!arguments.problem.empty())
        return usage_error(row, arguments.problem, err);
    // The commands index positionals without looking, so the least count must hold before row.run.
    // With any_number as the most, the second test can't fail.
    const std::size_t count = arguments.positionals.size();
    if (count < row.least_arguments)
        return usage_error(row, row.too_few, err);
    if (count > row.most_arguments)
        return usage_error(row, "too many arguments", err);
    // An option whose value was refused has already ended the command through arguments.problem,
    // so this finds those left out altogether.
    for (const command_option& option : row.options)
        if (option.required && !arguments.given(option.name))
            return usage_error(
                row, std::string(option.name) + ' ' + std::string(option.value) + " is needed",
                err);
    const int code = row.run(arguments, out, err);
    return row.output_is_result ? output_written(code, out, err) : code;
}

} // namespace

int run_cli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << general_help();
        return exit_codes::usage_error;
    }
    const std::string& name = args.front();
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    // An empty name reaches no file; left to the commands it would show as
    // "grelt-stats: : ..." or stand for the current folder.
    if (std::find(rest.begin(), rest.end(), std::string()) != rest.end()) {
        err << "grelt-stats " << shown_path(name)
            << ": an argument is empty where a file name or a value belongs\n";
        return exit_codes::usage_error;
    }
    if (const command* row = find_command(name))
        return run_command(*row, rest, out, err);
    if (name == "--help" || name == "-h" || name == "help") {
        out << general_help();
        return exit_codes::success;
    }
    if (name == "--version") {
        out << "grelt-stats " << GRELT_VERSION << '\n';
        return exit_codes::success;
    }
    err << "grelt-stats: unknown command " << shown_path(name) << '\n' << general_help();
    return exit_codes::usage_error;
}
