/*
 * Matches arrivals to departures in one pass over the arrivals, with a name index so that only
 * departures of the same name are tested. Of those that fit, the largest career wins and is marked
 * as taken. Arrivals choose in their given order, so an earlier one can take a departure that a
 * later one would also fit.
 */
#include "story/transfers.h"

#include "model/grelt_player.h"

#include <string_view>
#include <unordered_map>

namespace {

// Every counter must be at least as high as before; a single lower one rules the pair out.
bool carries(const player_counters& later, const player_counters& earlier) {
    for (const auto field : player_counters::fields)
        if (later.*field < earlier.*field)
            return false;
    return true;
}

// The plain sum of all counters, used only to rank departures that already fit.
long career_size(const player_counters& career) {
    long sum = 0;
    for (const auto field : player_counters::fields)
        sum += career.*field;
    return sum;
}

} // namespace

std::vector<transfer> find_transfers(const std::vector<roster_change>& departures,
                                     const std::vector<roster_change>& arrivals) {
    // A week sees a handful of departures among tens of thousands of
    // records: look them up by name.
    std::unordered_multimap<std::string_view, std::size_t> by_name;
    for (std::size_t d = 0; d < departures.size(); ++d)
        by_name.emplace(departures[d].player->name, d);
    std::vector<bool> taken(departures.size(), false);
    std::vector<transfer> found;
    for (const roster_change& arrival : arrivals) {
        const grelt_player& joined = *arrival.player;
        const auto [first, last] = by_name.equal_range(joined.name);
        // An index of departures.size() means that none has been found yet.
        std::size_t best = departures.size();
        for (auto candidate = first; candidate != last; ++candidate) {
            const std::size_t d = candidate->second;
            const roster_change& departure = departures[d];
            const grelt_player& left = *departure.player;
            if (taken[d] || departure.week != arrival.week || left.race != joined.race ||
                left.team_name == joined.team_name || !carries(arrival.career, departure.career))
                continue;
            // With fitting careers of sums 80 and 95, the one of 95 is taken; on a tie the one met
            // first stays.
            if (best == departures.size() ||
                career_size(departure.career) > career_size(departures[best].career))
                best = d;
        }
        if (best == departures.size())
            continue;
        taken[best] = true;
        found.push_back({departures[best].player, &joined, arrival.week});
    }
    return found;
}
