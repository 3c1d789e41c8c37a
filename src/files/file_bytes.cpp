#include "files/file_bytes.h"

#include "files/file_path.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <new>

namespace {

file_result read_bytes(const std::string& path, byte_buffer& bytes, std::size_t max_bytes,
                       const file_start_check& start) {
    // A folder opens as a stream on some systems; it is no file to read.
    std::error_code error;
    if (std::filesystem::is_directory(file_path(path), error))
        return file_result::failure(file_problem::cannot_open, "cannot be opened");
    std::ifstream in(file_path(path), std::ios::binary);
    if (!in.is_open())
        return file_result::failure(file_problem::cannot_open, "cannot be opened");
    // Room for the size the file system gives, up to a bound, and one byte
    // more for the read that finds the end, so a large league is never
    // copied as its buffer doubles; the reads below still take only the data
    // actually there.
    constexpr std::uintmax_t largest_hint = std::uintmax_t(1) << 28;
    const std::uintmax_t size = std::filesystem::file_size(file_path(path), error);
    if (!error)
        bytes.reserve(
            static_cast<std::size_t>(std::min({size, largest_hint, std::uintmax_t(max_bytes)})) +
            1);
    // Small files come in one read; large ones in steps, so the buffer grows
    // with the data actually there rather than with a size claimed up front.
    // The first read takes only what the start check looks at.
    constexpr std::size_t step = std::size_t(1) << 20;
    bool start_checked = !start.accept;
    while (bytes.size() < max_bytes) {
        const std::size_t room = bytes.capacity() - bytes.size();
        const std::size_t want =
            !start_checked ? std::min(start.size, max_bytes)
                           : std::min({step, max_bytes - bytes.size(), room > 0 ? room : step});
        const std::size_t old_size = bytes.size();
        bytes.resize_for_fill(old_size + want);
        in.read(reinterpret_cast<char*>(bytes.data() + old_size),
                static_cast<std::streamsize>(want));
        const auto got = static_cast<std::size_t>(in.gcount());
        bytes.resize_for_fill(old_size + got);
        if (in.bad())
            return file_result::failure(file_problem::io_error, "I/O error");
        if (!start_checked) {
            if (file_result accepted = start.accept(bytes.bytes()); !accepted)
                return accepted;
            start_checked = true;
        }
        if (got < want)
            break;
    }
    return file_result::ok();
}

} // namespace

file_result read_file_bytes(const std::string& path, byte_buffer& bytes, std::size_t max_bytes,
                            const file_start_check& start) {
    bytes.release();
    file_result result;
    try {
        result = read_bytes(path, bytes, max_bytes, start);
    } catch (const std::bad_alloc&) {
        result = file_result::failure(file_problem::out_of_memory,
                                      "is too large for the memory there is");
    }
    if (!result)
        bytes.release();
    return result;
}

file_result read_file_bytes(const std::string& path, std::vector<std::uint8_t>& bytes,
                            std::size_t max_bytes, const file_start_check& start) {
    bytes.clear();
    byte_buffer read;
    file_result result = read_file_bytes(path, read, max_bytes, start);
    try {
        if (result)
            bytes.assign(read.data(), read.data() + read.size());
    } catch (const std::bad_alloc&) {
        result = file_result::failure(file_problem::out_of_memory,
                                      "is too large for the memory there is");
    }
    return result;
}
