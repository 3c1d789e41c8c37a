#pragma once

#include <string>
#include <string_view>

// The name a league's site goes by (UTF-8): shown on every page and in every
// title, and kept in the site's index.html so that the next report into the
// same folder goes on using it.

// The line of index.html's head that keeps the name.
std::string league_name_meta(std::string_view name);

// The name given, else the one the site in folder keeps, else the league
// file's name without its folder and extension ("Cup" for "leagues/Cup.sta").
std::string site_league_name(std::string_view given, const std::string& folder,
                             const std::string& league_path);
