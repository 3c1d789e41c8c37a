#include "files/file_bytes.h"

#include "files/file_path.h"

#include <algorithm>
#include <filesystem>
#include <new>

#ifdef _WIN32
#include <fstream>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// A file open for reading. On POSIX systems it is opened without waiting (a
// FIFO must not block) and taken only when it is a regular file, so a FIFO, a
// device that never ends or a folder is refused before a byte is read.
class input_file {
public:
    explicit input_file(const std::string& path) {
#ifdef _WIN32
        // A folder opens as a stream there; it is no file to read.
        std::error_code error;
        if (std::filesystem::is_directory(file_path(path), error)) {
            m_result = file_result::failure(file_problem::cannot_open, "is not a regular file");
            return;
        }
        m_in.open(file_path(path), std::ios::binary);
        if (!m_in.is_open()) {
            m_result = file_result::failure(file_problem::cannot_open, "cannot be opened");
            return;
        }
        m_size = std::filesystem::file_size(file_path(path), error);
        if (error)
            m_size = 0;
#else
        m_fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        struct stat info {};
        if (m_fd < 0 || ::fstat(m_fd, &info) != 0) {
            m_result = file_result::failure(file_problem::cannot_open, "cannot be opened");
            return;
        }
        if (!S_ISREG(info.st_mode)) {
            m_result = file_result::failure(file_problem::cannot_open, "is not a regular file");
            return;
        }
        (void)::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
        m_size = static_cast<std::uintmax_t>(info.st_size);
#endif
    }
    ~input_file() {
#ifndef _WIN32
        if (m_fd >= 0)
            ::close(m_fd);
#endif
    }
    input_file(const input_file&) = delete;
    input_file& operator=(const input_file&) = delete;

    const file_result& opened() const noexcept { return m_result; }
    std::uintmax_t size_hint() const noexcept { return m_size; }

    // Reads up to size bytes, fewer only at the end; -1 on a failed read.
    std::ptrdiff_t read(std::uint8_t* data, std::size_t size) {
#ifdef _WIN32
        m_in.read(reinterpret_cast<char*>(data), static_cast<std::streamsize>(size));
        return m_in.bad() ? -1 : static_cast<std::ptrdiff_t>(m_in.gcount());
#else
        std::size_t got = 0;
        while (got < size) {
            const ssize_t step = ::read(m_fd, data + got, size - got);
            if (step < 0 && errno == EINTR)
                continue;
            if (step < 0)
                return -1;
            if (step == 0)
                break;
            got += static_cast<std::size_t>(step);
        }
        return static_cast<std::ptrdiff_t>(got);
#endif
    }

private:
    file_result m_result;
    std::uintmax_t m_size = 0;
#ifdef _WIN32
    std::ifstream m_in;
#else
    int m_fd = -1;
#endif
};

file_result read_bytes(const std::string& path, byte_buffer& bytes, std::size_t max_bytes,
                       const file_start_check& start, const file_read_progress& progress) {
    input_file in(path);
    if (!in.opened())
        return in.opened();
    // Room for the size the file system gives, up to a bound, and one byte
    // more for the read that finds the end, so a large league is never
    // copied as its buffer doubles; the reads below still take only the data
    // actually there.
    constexpr std::uintmax_t largest_hint = std::uintmax_t(1) << 28;
    bytes.reserve(static_cast<std::size_t>(
                      std::min({in.size_hint(), largest_hint, std::uintmax_t(max_bytes)})) +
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
        const std::ptrdiff_t read = in.read(bytes.data() + old_size, want);
        if (read < 0)
            return file_result::failure(file_problem::io_error, "I/O error");
        const auto got = static_cast<std::size_t>(read);
        bytes.resize_for_fill(old_size + got);
        if (!start_checked) {
            if (file_result accepted = start.accept(bytes.bytes()); !accepted)
                return accepted;
            start_checked = true;
        } else if (progress && got > 0) {
            progress(bytes.bytes());
        }
        if (got < want)
            break;
    }
    return file_result::ok();
}

} // namespace

file_result read_file_bytes(const std::string& path, byte_buffer& bytes, std::size_t max_bytes,
                            const file_start_check& start, const file_read_progress& progress) {
    bytes.release();
    file_result result;
    try {
        result = read_bytes(path, bytes, max_bytes, start, progress);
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

file_result read_file_in_chunks(const std::string& path,
                                const std::function<void(std::span<const std::uint8_t>)>& chunk) {
    input_file in(path);
    if (!in.opened())
        return in.opened();
    std::vector<std::uint8_t> piece(std::size_t(1) << 16);
    for (;;) {
        const std::ptrdiff_t read = in.read(piece.data(), piece.size());
        if (read < 0)
            return file_result::failure(file_problem::io_error, "I/O error");
        chunk(std::span<const std::uint8_t>(piece.data(), static_cast<std::size_t>(read)));
        if (static_cast<std::size_t>(read) < piece.size())
            return file_result::ok();
    }
}
