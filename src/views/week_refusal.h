#pragma once

#include "model/week_order.h"

#include <string>

// Why a team file is not taken as the league's next week, in words for a
// person, in UTF-8; file is the file's name as it is shown. Empty for a week
// that is the next one.
std::string week_refusal(const week_comparison& comparison, const std::string& file);

// For a week older than the league whose other teams played on: that team's
// games in the week and in the league, and what the keeper may do.
std::string team_gone_back_text(const week_comparison& comparison);
