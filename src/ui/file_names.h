#pragma once

#include <QString>

#include <string>
#include <string_view>

// File names between Qt and the file system. Every path the windows hand to
// the core, and every path from outside Qt (the command line), goes through
// these two, so that any name the system holds opens and saves.

// The bytes the file system knows the file by, for a name from Qt.
std::string file_system_path(const QString& name);
// A path from the file system as a Qt name; file_system_path gives back
// the same bytes.
QString qt_file_name(std::string_view path);

// Whether a file named at start, dropped or picked is taken as a league file
// (by its suffix) rather than as a team file.
bool names_league_file(const QString& name);
