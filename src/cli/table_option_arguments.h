#pragma once

#include "views/table_types.h"

#include <string>

extern const char* const table_options_usage;

// Applies one of the options dialog's options given on the command line
// ("--hide-value", "--wins-losses-ties", "--no-live", "--no-dead"); false
// when option is none of them.
bool apply_table_option(const std::string& option, table_options& options);
