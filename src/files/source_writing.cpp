/*
 * Sends a new file's bytes to a descriptor through the given file operations and turns what goes
 * wrong into a file_result. The source is handed a sink, and each chunk the sink accepts goes
 * through write_all. The first write failure is kept outside the source, so a source that fails
 * afterwards does not hide it.
 */
#include "files/source_writing.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <new>
#include <string>

file_result errno_failure(file_problem problem, const char* what) {
    return file_result::failure(problem, std::string(what) + " (" + std::strerror(errno) + ")");
}

bool write_all(const file_operations& ops, int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const auto written = ops.write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO; // no progress and no error: do not spin
            return false;
        }
        // A write may take fewer bytes than asked: after 4,096 of 10,000 the loop goes on with the
        // remaining 5,904.
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

file_result write_source(const file_operations& ops, int fd, const byte_source& source) {
    file_result problem;
    const byte_sink sink = [&](std::span<const std::uint8_t> chunk) {
        // Once a write has failed nothing more is written, even if the source ignores the false it
        // got and goes on.
        if (!problem)
            return false;
        if (!write_all(ops, fd, chunk))
            problem = errno_failure(file_problem::cannot_write, "cannot be written");
        return bool(problem);
    };
    file_result made;
    try {
        made = source(sink);
    } catch (const std::bad_alloc&) {
        made = file_result::failure(file_problem::out_of_memory, "cannot be made (out of memory)");
    } catch (const std::exception& error) {
        made = file_result::failure(file_problem::cannot_write,
                                    std::string("cannot be made (") + error.what() + ")");
    }
    // The source's own failure counts only when no write failed, as a source often fails just
    // because its sink did.
    if (!made && problem)
        problem = made.reason.empty() ? file_result::failure(made.problem, "cannot be made")
                                      : std::move(made);
    return problem;
}

file_result replace_file(const std::string& path, std::span<const std::uint8_t> bytes,
                         const file_operations& ops) {
    return replace_file_from(
        path,
        [bytes](const byte_sink& sink) {
            sink(bytes);
            return file_result::ok();
        },
        ops);
}
