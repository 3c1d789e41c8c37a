/*
 * Edits lists of paths by value and returns the result. Files are compared by their resolved
 * paths, but the text stored is only made absolute and normalized, so a link keeps its own name.
 */
#include "document/recent_files.h"

#include "files/file_path.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

// The file a path names; a path that cannot be resolved stands for itself.
std::filesystem::path identity(const std::string& path) {
    std::error_code error;
    const std::filesystem::path given = file_path(path);
    // The weak form also accepts a path whose last parts do not exist, so an entry for a deleted
    // file can still be matched.
    std::filesystem::path canonical = std::filesystem::weakly_canonical(given, error);
    return error ? given.lexically_normal() : canonical;
}

} // namespace

std::vector<std::string> without_file(std::vector<std::string> files, const std::string& path) {
    const std::filesystem::path file = identity(path);
    std::erase_if(files, [&](const std::string& entry) { return identity(entry) == file; });
    return files;
}

std::vector<std::string> with_recent_file(std::vector<std::string> files, const std::string& path) {
    // Taking the old entry off first means that naming one of 8 files again moves it to the front
    // and drops none; a ninth file pushes out the last.
    files = without_file(std::move(files), path);
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(file_path(path), error);
    if (error)
        absolute = file_path(path);
    files.insert(files.begin(), file_path_text(absolute.lexically_normal()));
    if (files.size() > recent_file_limit)
        files.resize(recent_file_limit);
    return files;
}

bool regular_file_exists(const std::string& path) {
    std::error_code error;
    // With an error code, a failed look gives false instead of throwing.
    return std::filesystem::is_regular_file(file_path(path), error);
}

std::vector<std::string> files_still_there(const std::vector<std::string>& files,
                                           std::vector<std::string>& gone) {
    std::vector<std::string> kept;
    // Entries are appended to gone, which is not cleared first.
    for (const std::string& path : files)
        (regular_file_exists(path) ? kept : gone).push_back(path);
    return kept;
}
