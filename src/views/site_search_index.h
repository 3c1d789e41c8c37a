#pragma once

#include <string>

class grelt_statistics;
class site_links;

// search.js: every team and player by name with its page, for the search
// box, which reads it at its first use. Teams come first, then players in
// the league's order; a dead player is said to be one.
std::string site_search_index(const grelt_statistics& league, const site_links& links);
