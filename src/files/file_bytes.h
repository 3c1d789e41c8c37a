#pragma once

#include "files/byte_buffer.h"
#include "files/file_result.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <vector>

// Looks at a file's first bytes, so that a file of another kind is refused
// before the rest of it is read: a device that never ends, or a file of
// gigabytes, costs no more than a look at its start.
struct file_start_check {
    std::size_t size = 0; // how many bytes it looks at (fewer if the file is shorter)
    std::function<file_result(std::span<const std::uint8_t>)> accept;
};

// Told, after each piece that start accepted is read, all the bytes read so
// far; so a reader may go through them while they are still in the
// processor's cache. They stay where they are from one call to the next
// unless the file turns out longer than it said, when the buffer moves.
using file_read_progress = std::function<void(std::span<const std::uint8_t> so_far)>;

// Reads up to max_bytes of a file into memory (all of it by default); bytes
// past max_bytes are never read. Fails, with bytes left empty, when the file
// cannot be opened or read, when start refuses it, or when there is no
// memory for it.
file_result read_file_bytes(const std::string& path, byte_buffer& bytes,
                            std::size_t max_bytes = std::numeric_limits<std::size_t>::max(),
                            const file_start_check& start = {},
                            const file_read_progress& progress = {});
file_result read_file_bytes(const std::string& path, std::vector<std::uint8_t>& bytes,
                            std::size_t max_bytes = std::numeric_limits<std::size_t>::max(),
                            const file_start_check& start = {});

// Hands the whole file to chunk a piece at a time, in order, with no more
// than a piece in memory; opened as read_file_bytes opens it (a FIFO, a
// device or a folder is refused without waiting).
file_result read_file_in_chunks(const std::string& path,
                                const std::function<void(std::span<const std::uint8_t>)>& chunk);
