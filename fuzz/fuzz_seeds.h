#pragma once

#include <cstdint>
#include <vector>

// Sound inputs for a fuzz target to start from; each target defines its own.
// The replay driver mutates them; a libFuzzer run can take them as a corpus
// (see replay_main.cpp, --write-seeds).
std::vector<std::vector<std::uint8_t>> fuzz_seeds();
