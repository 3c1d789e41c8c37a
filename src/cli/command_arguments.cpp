/*
 * Splits a command's words into positionals and options in one pass, led by the options the
 * command declares. Wrong words don't stop the pass: the first problem is kept as text for the
 * caller to report, and later words are still read, so a --help after a mistake is seen. given and
 * value then search the stored pairs.
 */
#include "cli/command_arguments.h"

#include <algorithm>
#include <cctype>

namespace {

// "FORMAT" as a message names it: "format".
std::string lower(std::string_view word) {
    std::string text(word);
    // tolower is undefined for negative values, which a plain char may hold, hence the cast to
    // unsigned char.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// What is wrong with the option's value; "" when nothing is.
std::string value_problem(const command_option& option, const std::string& value) {
    if (option.value.empty())
        return value.empty() ? "" : std::string(option.name) + " takes no value";
    if (value.empty())
        return std::string(option.name) + " needs a value (" + std::string(option.name) + ' ' +
               std::string(option.value) + ')';
    // Choices are compared exactly, so "CSV" does not match "csv".
    if (!option.choices.empty() && std::ranges::find(option.choices, value) == option.choices.end())
        return "unknown " + lower(option.value) + ' ' + value;
    return "";
}

} // namespace

bool command_arguments::given(std::string_view option) const {
    return std::ranges::any_of(options, [&](const auto& given) { return given.first == option; });
}

std::string command_arguments::value(std::string_view option) const {
    // Searched from the back, so "--format csv --format json" gives json.
    for (auto given = options.rbegin(); given != options.rend(); ++given)
        if (given->first == option)
            return given->second;
    return {};
}

command_arguments split_arguments(std::string_view command, const std::vector<std::string>& args,
                                  std::span<const command_option> options) {
    command_arguments result;
    result.command = command;
    const auto complain = [&](std::string problem) {
        if (result.problem.empty())
            result.problem = std::move(problem);
    };
    bool options_ended = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" is shorter than two characters and so counts as a positional.
        if (options_ended || arg.size() < 2 || arg[0] != '-') {
            result.positionals.push_back(arg);
            continue;
        }
        if (arg == "--") {
            options_ended = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            result.help = true;
            continue;
        }
        // Without '=', equals is npos and substr takes the whole word as the name.
        const std::size_t equals = arg.find('=');
        const std::string_view name = std::string_view(arg).substr(0, equals);
        const auto declared = std::ranges::find(options, name, &command_option::name);
        if (declared == options.end()) {
            complain("unknown option " + arg);
            continue;
        }
        // The text after '=' wins; otherwise the next word is taken, even one that starts with
        // '-'. If no word is left, the value stays empty and value_problem complains.
        std::string value;
        if (equals != std::string::npos)
            value = arg.substr(equals + 1);
        else if (!declared->value.empty() && i + 1 < args.size())
            value = args[++i];
        if (std::string problem = value_problem(*declared, value); !problem.empty())
            complain(std::move(problem));
        else
            result.options.emplace_back(declared->name, std::move(value));
    }
    return result;
}
