#pragma once

#include <cstdint>
#include <string>

// A file as it stood when a program last read or wrote it, to tell whether
// another program has saved over it since. A save replaces the file, so the
// file's identity changes even when its size and time do not; an edit in
// place that puts the modification time back still moves the change time,
// which no program can set. Where the times are too close to the moment the
// stamp was taken to tell a later write within the same tick of the file
// system's clock apart, the stamp also holds a hash of the file's bytes.
struct file_stamp {
    std::string path; // after every link, "" for no file at all
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified_ns = 0;
    std::int64_t changed_ns = 0; // the last change of the file or its status
    bool hashed = false;
    std::uint64_t hash = 0; // of the bytes, when hashed

    friend bool operator==(const file_stamp&, const file_stamp&) = default;
};

// How the file at path stands now. Given an earlier stamp of it, like, the
// new one is hashed whenever like was, so that the two compare.
file_stamp stamp_file(const std::string& path, const file_stamp* like = nullptr);

// The file's identity, size and times alone, as the system gives them:
// file_stamp.cpp is the POSIX side, file_stamp_windows.cpp the Windows one.
file_stamp file_identity(const std::string& path);

// Whether now, taken of the file a save is about to replace, shows that file
// changed since then was taken of it: a save would lose what another program
// wrote. False for another file.
inline bool changed_since(const file_stamp& now, const file_stamp& then) {
    return !then.path.empty() && now.path == then.path && now != then;
}

// The same for the file at path as it stands now.
inline bool file_changed_since(const std::string& path, const file_stamp& then) {
    return changed_since(stamp_file(path, &then), then);
}
