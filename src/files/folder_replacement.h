#pragma once

#include "files/file_result.h"

#include <string>
#include <string_view>
#include <vector>

// One file of a folder: its path inside the folder ('/' between parts) and
// its bytes.
struct folder_file {
    std::string path;
    std::string bytes;
};

// The file in a written folder that lists, one path a line, what was written
// there, so that a later replacement knows which files are its own.
extern const std::string_view written_list_name;

// Makes folder hold exactly these files (and their list), or leaves it as it
// was: the files go to a new folder beside it, which then takes its place in
// one exchange (the old one is removed after) and keeps the old one's owner
// and mode. A folder that already exists is replaced only when it holds
// nothing but what an earlier replacement listed, or, for one written before
// lists were kept, nothing but files by the names about to be written with
// mark in mark_file; otherwise it is refused, naming a file that is not its
// own, so a folder of the user's is never lost to a mistyped path. Neither
// the current folder nor one that holds it is replaced. A link to a folder is
// followed: the folder it leads to is replaced. Folders that killed
// replacements left beside it are removed on the way.
file_result replace_folder(const std::string& folder, const std::vector<folder_file>& files,
                           std::string_view mark_file, std::string_view mark);
