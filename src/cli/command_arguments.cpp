#include "cli/command_arguments.h"

command_arguments split_arguments(const std::vector<std::string>& args) {
    command_arguments result;
    bool options_ended = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (options_ended || arg.size() < 2 || arg[0] != '-') {
            result.positionals.push_back(arg);
        } else if (arg == "--") {
            options_ended = true;
        } else if (arg == "--help" || arg == "-h") {
            result.help = true;
        } else if ((arg == "--format" || arg == "--out" || arg == "--league" || arg == "--report" ||
                    arg == "--name" || arg == "--week") &&
                   i + 1 < args.size()) {
            result.options.push_back(arg + "=" + args[++i]); // one spelling for the caller
        } else {
            result.options.push_back(arg);
        }
    }
    return result;
}
