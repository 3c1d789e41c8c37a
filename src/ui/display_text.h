#pragma once

#include <QString>
#include <QStringList>

#include <span>
#include <string>

#include <string_view>

// The model keeps its texts as the game's Windows-1252 bytes; the windows
// show them as Unicode.
QString from_windows1252(std::string_view text);
QStringList from_windows1252(std::span<const std::string_view> texts);
// Back to the code page; a character it lacks becomes '?'.
std::string to_windows1252(const QString& text);

// The decimal separator of the tables' averages and the graphs' axes: the
// locale's, or '.' where that is not a single ASCII character (the cells are
// single bytes).
char table_decimal_separator();
