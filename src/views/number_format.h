#pragma once

#include <string>

// An average cell: the single-precision quotient rounded to 5 significant
// digits in the general number format ("0" for a zero divisor).
std::string format_average(int dividend, int divisor, char decimal_separator);

// The general format of one single-precision value (5 significant digits).
std::string format_general(float value, char decimal_separator);
