#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

enum class file_read_status { read, cannot_open, io_error };

// Reads up to max_bytes of a file into memory (all of it by default); bytes
// past max_bytes are never read. On failure bytes is left empty.
file_read_status read_file_bytes(const std::string& path, std::vector<std::uint8_t>& bytes,
                                 std::size_t max_bytes = std::numeric_limits<std::size_t>::max());

// "cannot be opened", "I/O error", or "" for a file that was read.
const char* file_read_reason(file_read_status status) noexcept;
