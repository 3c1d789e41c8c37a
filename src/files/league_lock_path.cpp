#include "files/league_lock.h"

#include "files/atomic_file.h"
#include "files/file_path.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace {

// The longest file name most file systems take.
constexpr std::size_t longest_name = 255;

} // namespace

std::string league_lock_path(const std::string& path) {
    const std::filesystem::path league = file_path(replaced_file_path(path));
    const std::string league_name = file_path_text(league.filename());
    std::string name = league_name + ".lock";
    if (name.size() > longest_name) {
        // Too long a name: its start and a hash of all of it, the same for
        // every program.
        std::uint64_t hash = 14695981039346656037ull;
        for (const unsigned char byte : league_name)
            hash = (hash ^ byte) * 1099511628211ull;
        char digits[17];
        std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
        name = name.substr(0, longest_name - 22) + "-" + digits + ".lock";
    }
    return file_path_text(league.parent_path() / file_path(name));
}

