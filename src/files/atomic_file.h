#pragma once

#include <cstddef>
#include <cstdint>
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
