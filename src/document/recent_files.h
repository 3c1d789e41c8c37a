#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The league files last imported or saved, most recent first, each file once
// however it was spelled (two spellings are one file when they resolve to
// one canonical path). Paths are as the file system spells them.
constexpr std::size_t recent_file_limit = 8;

// files with path put first, as an absolute path, taking an earlier entry
// for the same file off and the oldest beyond the limit.
std::vector<std::string> with_recent_file(std::vector<std::string> files, const std::string& path);
// files without any entry for the file path names.
std::vector<std::string> without_file(std::vector<std::string> files, const std::string& path);
// The files that are still regular files; the others are put in gone.
std::vector<std::string> files_still_there(const std::vector<std::string>& files,
                                           std::vector<std::string>& gone);
// Whether path names a regular file (one look, following links).
bool regular_file_exists(const std::string& path);
