/*
 * Builds the --format option from the list of output formats and reads the user's choice back. The
 * help calls the first choice the default, so that entry must be the same form chosen_format falls
 * back to when no format is named.
 */
#include "cli/format_option.h"

command_option format_option(format_use use) {
    command_option option{.name = "--format", .value = "FORMAT"};
    for (const output_format_entry& entry : output_formats())
        if (use == format_use::tables || entry.stories)
            option.choices.push_back(entry.name);
    // "text (the default), csv, json, markdown, bbcode or html"
    for (std::size_t i = 0; i < option.choices.size(); ++i) {
        if (i > 0)
            option.help += i + 1 == option.choices.size() ? " or " : ", ";
        option.help += option.choices[i];
        if (i == 0)
            option.help += " (the default)";
    }
    return option;
}

output_format chosen_format(const command_arguments& arguments) {
    const output_format_entry* named = output_format_named(arguments.value("--format"));
    return named != nullptr ? named->format : output_format::text;
}
