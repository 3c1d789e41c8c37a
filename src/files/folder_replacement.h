#pragma once

#include "files/file_result.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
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

// Makes a folder hold exactly the files added to it (and their list), or
// leaves it as it was: the files go to a new folder beside it as they are
// added, which then takes its place in one exchange (the old one is removed
// after) and keeps the old one's owner and mode. So the files are never all
// held at once. A folder that already exists is replaced only when it holds
// nothing but what an earlier replacement listed, or, for one written before
// lists were kept, nothing but files by the names written with mark in
// mark_file; otherwise it is refused, naming a file that is not its own, so a
// folder of the user's is never lost to a mistyped path. Neither the current
// folder nor one that holds it is replaced. A link to a folder is followed:
// the folder it leads to is replaced. Folders that killed replacements left
// beside it are removed on the way. Dropped unfinished, the new folder goes.
class folder_replacement {
public:
    folder_replacement(const std::string& folder, std::string_view mark_file, std::string_view mark);
    ~folder_replacement();
    folder_replacement(const folder_replacement&) = delete;
    folder_replacement& operator=(const folder_replacement&) = delete;

    // The first failure so far (a refused folder from the start), else ok.
    const file_result& state() const { return m_state; }
    // path is inside the folder, '/' between parts. The same path again
    // right after adds to that file: a long file may come in parts. After a
    // failure, only says it again.
    file_result add(const std::string& path, std::string_view bytes);
    // Swaps the new folder in, once every file is added.
    file_result finish();

private:
    file_result fail(file_result failure);
    file_result close_file();

    std::filesystem::path m_target;
    std::filesystem::path m_fresh; // empty until made, and once gone
    std::string m_mark_file;
    std::string m_mark;
    bool m_exists = false;
    bool m_marked_only = false; // an old site without a list: checked against the names at the end
    file_result m_state;
    std::FILE* m_list = nullptr;
    std::set<std::string> m_made_folders;
    std::ofstream m_file; // the file being added to
    std::string m_file_name;
};

// The whole folder at once.
file_result replace_folder(const std::string& folder, const std::vector<folder_file>& files,
                           std::string_view mark_file, std::string_view mark);
