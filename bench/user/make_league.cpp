// grelt-bench-league: a simulated league saved as a league file, with the
// team file of the week that would come next, for the whole-process timings.
#include "files/league_file.h"
#include "model/grelt_statistics.h"
#include "simulator/league_simulator.h"
#include "simulator/number_argument.h"

#include <charconv>
#include <iostream>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view usage =
    "usage: grelt-bench-league --weeks N --seed S --season-weeks W --deaths D\n"
    "                          --league OUT.sta --next NEXT.tms\n"
    "Merges N simulated weeks (seasons of W weeks, D deaths per thousand players\n"
    "a week) into a league, saves it, and writes the team file of week N.\n";

} // namespace

int main(int argc, char** argv) {
    // -1 stands for "not given": every accepted range starts at 0 or 1, so the check after the
    // loop can tell a missing option from a parsed zero.
    long long weeks = -1, seed = -1, season_weeks = -1, deaths = -1;
    std::string league_path, next_path;
    // Options are read in pairs, and a repeated one overrides the earlier. The bound leaves a last
    // word without a partner unread: with three words after the program name argc is 4, the loop
    // handles the first two, and the even argc is refused below.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i], value = argv[i + 1];
        bool valid = true;
        // These upper limits keep the narrowing casts to the simulator's arguments lossless, so
        // raising one means checking its cast too.
        if (option == "--weeks")
            valid = parse_number(value, 1, 100000, weeks);
        else if (option == "--seed")
            valid = parse_number(value, 0, 0xFFFFFFFFLL, seed);
        else if (option == "--season-weeks")
            valid = parse_number(value, 2, 10000, season_weeks);
        else if (option == "--deaths")
            valid = parse_number(value, 0, 1000, deaths);
        else if (option == "--league")
            league_path = value;
        else if (option == "--next")
            next_path = value;
        else
            valid = false;
        if (!valid) {
            std::cerr << "grelt-bench-league: bad option " << option << ' ' << value << '\n'
                      << usage;
            return 2;
        }
    }
    if (argc % 2 == 0 || weeks < 0 || seed < 0 || season_weeks < 0 || deaths < 0 ||
        league_path.empty() || next_path.empty()) {
        std::cerr << usage;
        return 2;
    }

    league_simulator simulator(static_cast<std::uint32_t>(seed), static_cast<int>(season_weeks),
                               static_cast<int>(deaths));
    grelt_statistics_ptr league = new grelt_statistics;
    // Weeks are drawn in order from one simulator and merged at once. A refused merge ends the run
    // with 1, before either file is written; bad arguments give 2.
    for (long long week = 0; week < weeks; ++week) {
        const team_blocks blocks = simulator.next_week();
        if (const week_merge merged = league->merge_week(blocks.data(), blocks.size()); !merged) {
            std::cerr << "grelt-bench-league: " << merged.refusal << '\n';
            return 1;
        }
    }
    if (const file_result saved = export_league(*league, league_path); !saved) {
        std::cerr << "grelt-bench-league: " << league_path << ": " << saved.reason << '\n';
        return 1;
    }
    // One further draw, never merged: with --weeks 3 the loop takes three and this writes the
    // fourth. The league is already saved here, so a failure leaves its file behind.
    if (!save_team_file(next_path, simulator.next_week())) {
        std::cerr << "grelt-bench-league: " << next_path << ": cannot write the team file\n";
        return 1;
    }
    std::cout << league_path << ": " << league->players.size() << " players\n";
    return 0;
}
