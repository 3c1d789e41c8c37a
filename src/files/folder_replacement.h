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

// Makes folder hold exactly these files, or leaves it as it was: the files go
// to a new folder beside it, which then takes its place in one exchange (the
// old one is removed after). A folder that already exists is replaced only
// when it is empty or its file mark_file holds the text mark, so a folder
// the program did not write is never lost to a mistyped path. A link to a
// folder is followed: the folder it leads to is replaced.
file_result replace_folder(const std::string& folder, const std::vector<folder_file>& files,
                           std::string_view mark_file, std::string_view mark);
