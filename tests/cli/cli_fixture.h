/*
 * Runs the program's command line inside the test process with both output streams caught as
 * strings, and reads whole files unchanged, so that tests can compare text and bytes exactly.
 */
#pragma once

#include "cli/cli.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

struct cli_result {
    int code;
    std::string out;
    std::string err;
};

inline cli_result run_grelt_stats(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = run_cli(args, out, err);
    return {code, out.str(), err.str()};
}

inline std::string file_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
