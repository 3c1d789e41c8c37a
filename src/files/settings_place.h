#pragma once

#include "files/file_result.h"

#include <string>
#include <string_view>

// Where a program keeps what it remembers between runs, as the desktop
// places it: $XDG_CONFIG_HOME/PROGRAM/PROGRAM.conf, or
// $HOME/.config/PROGRAM/PROGRAM.conf without the variable (or with a relative
// one). The place is taken only where it stands on firm ground: its config
// folder exists, or lies inside a home folder that exists, so it can be made
// there. No home, or a home that is missing, gives no place at all: the
// settings are then kept for the run only, never written to "/.config" or
// into a home folder made up for them.
struct settings_place {
    std::string file;   // the settings file; "" for no place
    std::string reason; // why there is no place, for a person; "" otherwise
    std::string config; // the config folder the file's folder is made in
    std::string home;   // the home folder, when config lies inside it

    bool found() const noexcept { return !file.empty(); }
};

// The place for program's settings, given the two variables (null when
// unset). Looks at the folders only; makes nothing.
settings_place find_settings_place(const char* xdg_config_home, const char* home,
                                   std::string_view program);

// Makes the folders the place's file goes in, where they are missing:
// private, as settings are.
file_result make_settings_folder(const settings_place& place);
