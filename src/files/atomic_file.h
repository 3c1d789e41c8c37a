#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <sys/types.h>

// The system calls a file replacement makes, so tests can make each one fail.
struct file_operations {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*write)(int fd, const void* data, std::size_t size);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
    int (*unlink)(const char* path);
};

const file_operations& system_file_operations() noexcept;

// Replaces the file at path with bytes, or leaves it as it was: the bytes go
// to a new file in the same folder, which is synced to disk and then renamed
// over path. On any failure the new file is removed, why tells what failed,
// and the result is false.
bool replace_file(const std::string& path, std::span<const std::uint8_t> bytes, std::string& why,
                  const file_operations& ops = system_file_operations());

// Takes the new file's bytes in order, a chunk at a time; false once a write
// has failed, after which nothing more is written.
using byte_sink = std::function<bool(std::span<const std::uint8_t> chunk)>;
// Makes the new file's bytes and hands them to the sink as it goes, so they
// need never be in memory all at once. False to give up, with why set; after
// a refusal of the sink, replace_file_from gives the reason itself.
using byte_source = std::function<bool(const byte_sink& sink, std::string& why)>;

// replace_file for bytes made while they are written: the same new file,
// sync and rename, and on any failure of the source or the writes the file
// at path stays as it was.
bool replace_file_from(const std::string& path, const byte_source& source, std::string& why,
                       const file_operations& ops = system_file_operations());
