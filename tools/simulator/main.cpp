// grelt-simulate: writes the team files of a simulated league, one per week.
#include "simulator/league_simulator.h"
#include "simulator/number_argument.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view usage =
    "usage: grelt-simulate --weeks N --seed S --out DIR [--season-weeks W]\n"
    "Writes DIR/week_000.tms, DIR/week_001.tms, ... : N weeks of a simulated\n"
    "league of twelve teams, seasons of W weeks (default 8). The same seed\n"
    "always gives the same files.\n";

// Pads every number to the width of the last one, and to at least three digits, so that names sort
// in week order: with 1500 weeks, week 7 is week_0007.tms.
std::string week_file_name(int week, int weeks) {
    const std::size_t width = std::max<std::size_t>(3, std::to_string(weeks - 1).size());
    std::string digits = std::to_string(week);
    return "week_" + std::string(width - std::min(width, digits.size()), '0') + digits + ".tms";
}

} // namespace

int main(int argc, char** argv) {
    // -1 lies outside the ranges accepted below and so marks a required option that was not given.
    long long weeks = -1;
    long long seed = -1;
    long long season_weeks = league_simulator::default_weeks_per_season;
    std::string out;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--help" || option == "-h") {
            std::cout << usage;
            return 0;
        }
        if (i + 1 >= argc) {
            std::cerr << "grelt-simulate: " << option << " needs a value\n" << usage;
            return 2;
        }
        // Moves past the value too, so the loop goes on with the next option.
        const std::string_view value = argv[++i];
        bool valid = true;
        // The ranges keep the casts further down exact: the seed fits 32 bits, and both week
        // counts fit an int.
        if (option == "--weeks")
            valid = parse_number(value, 1, 100000, weeks);
        else if (option == "--seed")
            valid = parse_number(value, 0, 0xFFFFFFFFLL, seed);
        else if (option == "--season-weeks")
            valid = parse_number(value, 2, 10000, season_weeks);
        else if (option == "--out")
            out = value;
        else
            valid = false;
        // An unknown option and a bad value end here alike, with exit code 2; trouble with files
        // gives 1.
        if (!valid) {
            std::cerr << "grelt-simulate: bad option " << option << ' ' << value << '\n' << usage;
            return 2;
        }
    }
    if (weeks < 0 || seed < 0 || out.empty()) {
        std::cerr << usage;
        return 2;
    }

    std::error_code error;
    // With the error code it reports failure instead of throwing; a directory that already exists
    // is no error.
    std::filesystem::create_directories(out, error);
    if (error) {
        std::cerr << "grelt-simulate: " << out << ": " << error.message() << '\n';
        return 1;
    }
    league_simulator simulator(static_cast<std::uint32_t>(seed), static_cast<int>(season_weeks));
    for (int week = 0; week < weeks; ++week) {
        const std::string path =
            (std::filesystem::path(out) / week_file_name(week, static_cast<int>(weeks))).string();
        // Stops at the first file that fails; those already written stay.
        if (!save_team_file(path, simulator.next_week())) {
            std::cerr << "grelt-simulate: " << path << ": cannot write the team file\n";
            return 1;
        }
    }
    return 0;
}
