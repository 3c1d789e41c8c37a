#pragma once

#include "cli/command_arguments.h"
#include "views/output_formats.h"

// --format FORMAT of the commands that print a table (every form) or a story
// (every form that tells one); text by default.
enum class format_use { tables, stories };
command_option format_option(format_use use);

// The form the arguments ask for; text when they name none.
output_format chosen_format(const command_arguments& arguments);
