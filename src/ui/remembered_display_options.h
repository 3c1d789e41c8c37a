#pragma once

#include "views/display_options.h"

// The display options as the settings file keeps them, each under its own
// key; a key not kept yet gives the option's default.
display_options remembered_display_options();
void remember_display_options(const display_options& options);
