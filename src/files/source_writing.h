#pragma once

#include "files/atomic_file.h"
#include "files/file_result.h"

#include <cstdint>
#include <span>

// The parts of a save that are the same on every system.

// A failure of the system call just made, with the system's words for it.
file_result errno_failure(file_problem problem, const char* what);

// Writes all of bytes, again after an interrupted write; false, with errno
// set, when the system refuses or makes no progress.
bool write_all(const file_operations& ops, int fd, std::span<const std::uint8_t> bytes);

// Lets source make the new file's bytes into fd. The first failure, of a
// write or of the source (an exception included), is the one returned.
file_result write_source(const file_operations& ops, int fd, const byte_source& source);
