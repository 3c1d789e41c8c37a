#pragma once

#include "model/week_order.h"

#include <string>

// Why a team file is not taken as the league's next week, in words for a
// person, in UTF-8; file is the file's name as it is shown. Empty for a week
// that is the next one.
std::string week_refusal(const week_comparison& comparison, const std::string& file);
