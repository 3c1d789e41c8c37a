#pragma once

#include <string>

class grelt_player;
class site_links;
struct player_career;
struct site_frame;

// A player's page: who they are (a dead player marked, with the week they
// died; a moved one linked to his record on each other team), their career season by season with its totals, their attributes,
// and, for the living, graphs of their history with captions a reader knows.
std::string site_player_page(const site_frame& frame, const site_links& links,
                             const grelt_player& player, const player_career& career);
