#pragma once

#include "files/file_result.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <sys/types.h>

// The system calls a file replacement makes, so tests can make each one fail.
// These and atomic_file.cpp are the POSIX side; another system brings its own.
struct file_operations {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*write)(int fd, const void* data, std::size_t size);
    int (*fsync)(int fd);
    int (*close)(int fd);
    // Gives the unnamed file open as fd the name path.
    int (*link)(int fd, const char* path);
    int (*rename)(const char* from, const char* to);
    int (*unlink)(const char* path);
};

const file_operations& system_file_operations() noexcept;

// The file a save to path replaces: path itself, or, when path is a symbolic
// link, the file at the end of its links (which need not exist yet).
std::string replaced_file_path(const std::string& path);

// Replaces the file at path with bytes, or leaves it as it was. A symbolic
// link stays and the file it points to is replaced; a hard link is parted
// from the new file. The bytes go to a new file in the same folder, private
// from its creation and unnamed while it is written where the system allows,
// given the old file's owner, group and mode, synced, then renamed over the
// old one. Refused for a file the user may not write ("is read-only": by its
// mode bits alone for root) and for what is not a regular file. Temporary
// files that killed saves left in the folder are removed on the way.
file_result replace_file(const std::string& path, std::span<const std::uint8_t> bytes,
                         const file_operations& ops = system_file_operations());

// Takes the new file's bytes in order, a chunk at a time; false once a write
// has failed, after which nothing more is written.
using byte_sink = std::function<bool(std::span<const std::uint8_t> chunk)>;
// Makes the new file's bytes and hands them to the sink as it goes, so they
// need never be in memory all at once. A failure to give up; after a refusal
// of the sink, replace_file_from gives the reason itself.
using byte_source = std::function<file_result(const byte_sink& sink)>;

// replace_file for bytes made while they are written: on any failure of the
// source or the writes the file at path stays as it was.
file_result replace_file_from(const std::string& path, const byte_source& source,
                              const file_operations& ops = system_file_operations());
