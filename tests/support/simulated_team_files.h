#pragma once

#include "simulator/league_simulator.h"
#include "support/temp_folder.h"
#include "team_file/team_file_writer.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// A simulated league's weeks written into folder as the game writes them,
// one team file a week named PREFIX0.tms, PREFIX1.tms, ...; their paths.
inline std::vector<std::string> write_simulated_weeks(const temp_folder& folder,
                                                      std::uint32_t seed, int weeks,
                                                      int weeks_per_season,
                                                      const std::string& prefix = "week") {
    std::vector<std::string> paths;
    const std::vector<team_blocks> blocks = simulate_weeks(seed, weeks, weeks_per_season);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        paths.push_back(folder.file(prefix + std::to_string(i) + ".tms"));
        if (!save_team_file(paths.back(), blocks[i]))
            throw std::runtime_error("cannot write " + paths.back());
    }
    return paths;
}
