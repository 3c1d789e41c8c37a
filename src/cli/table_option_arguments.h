#pragma once

#include "cli/command_arguments.h"
#include "views/table_types.h"

#include <vector>

// The options dialog's table options as the commands that make tables take
// them (table, report, watch).
const std::vector<command_option>& table_option_list();

// The table options the arguments ask for, the dialog's defaults elsewhere.
table_options chosen_table_options(const command_arguments& arguments);
