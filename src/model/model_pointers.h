#pragma once

#include "model/smart_pointer.h"
#include "model/weekly_history.h"

#include <list>
#include <vector>

// The model's smart pointer and list names, declared once so headers can
// refer to each other's types without including each other.
class grelt_statistics;
class grelt_player;
class grelt_team;
class grelt_player_historical_week;
class grelt_team_historical_week;
class player_color_container;

using grelt_statistics_ptr = smart_pointer<grelt_statistics>;
using grelt_player_ptr = smart_pointer<grelt_player>;
using grelt_team_ptr = smart_pointer<grelt_team>;
using grelt_player_historical_week_ptr = smart_pointer<grelt_player_historical_week>;
using grelt_team_historical_week_ptr = smart_pointer<grelt_team_historical_week>;
using player_color_container_ptr = smart_pointer<player_color_container>;

using grelt_player_list = std::list<grelt_player_ptr>;
using grelt_team_list = std::list<grelt_team_ptr>;
// Histories are only appended to and walked, and a league holds millions of
// records: held in one block per history, and left as the file's bytes until
// first walked.
using grelt_player_historical_week_list = weekly_history<grelt_player_historical_week>;
using grelt_team_historical_week_list = weekly_history<grelt_team_historical_week>;
using player_color_list = std::list<player_color_container_ptr>;
