#include "cli/league_lifetime.h"

#include "model/grelt_statistics.h"

#include <vector>

namespace {

// Never destroyed on purpose (see the header); null until asked for.
std::vector<grelt_statistics_ptr>* kept_leagues = nullptr;

} // namespace

void keep_leagues_until_exit() {
    if (kept_leagues == nullptr)
        kept_leagues = new std::vector<grelt_statistics_ptr>();
}

grelt_statistics_ptr new_league() {
    grelt_statistics_ptr league = new grelt_statistics();
    if (kept_leagues != nullptr)
        kept_leagues->push_back(league);
    return league;
}
