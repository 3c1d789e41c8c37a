#pragma once

#include <cstdint>
#include <string>

// A file as it stood when a program last read or wrote it, to tell whether
// another program has saved over it since. A save replaces the file, so the
// file's identity changes even when its size and time do not.
//
// file_stamp.cpp is the POSIX side, file_stamp_windows.cpp the Windows one.
struct file_stamp {
    std::string path; // after every link, "" for no file at all
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified_ns = 0;

    friend bool operator==(const file_stamp&, const file_stamp&) = default;
};

// How the file at path stands now.
file_stamp stamp_file(const std::string& path);

// Whether now, taken of the file a save is about to replace, shows that file
// changed since then was taken of it: a save would lose what another program
// wrote. False for another file.
inline bool changed_since(const file_stamp& now, const file_stamp& then) {
    return !then.path.empty() && now.path == then.path && now != then;
}
