#pragma once

// Two small sites for the folder replacement tests, and a reader for them.

#include "files/folder_replacement.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline std::string read_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline const std::vector<folder_file> first_site = {{"index.html", "MARK one"}, {"a/b.txt", "b"}};
inline const std::vector<folder_file> second_site = {{"index.html", "MARK two"}, {"c.txt", "c"}};
