/*
 * Writes a script that sets window.greltNames to an array of [name, kind, page] entries, going
 * once through the teams and once through the players; page is the target site_links gives.
 */
#include "views/site_search_index.h"

#include "model/grelt_player.h"
#include "model/grelt_statistics.h"
#include "model/grelt_team.h"
#include "views/json_text.h"
#include "views/site_links.h"

namespace {

void append_entry(std::string& out, const std::string& name, std::string_view kind,
                  const std::string& page) {
    // Just the opening text ends in '[' and each entry ends in ']', so the last character tells
    // whether a comma is due. out must not be empty, as back() needs a character.
    out += out.back() == '[' ? "\n[" : ",\n[";
    append_json_text(out, name);
    out += ',';
    append_json_text(out, kind);
    out += ",\"" + page + "\"]";
}

} // namespace

std::string site_search_index(const grelt_statistics& league, const site_links& links) {
    std::string out = "// The names the search box finds: name, what it is, page.\n"
                      "window.greltNames = [";
    for (const grelt_team_ptr& team : league.teams)
        append_entry(out, team->name, "team", links.team_page(*team));
    // A player's kind is the team name, so a dead player of Blitz reads "dead, Blitz".
    for (const grelt_player_ptr& player : league.players)
        append_entry(out, player->name,
                     (player->dead ? "dead, " : "") + player->team_name, links.player_page(*player));
    out += "\n];\n";
    return out;
}
