// grelt-bench-durable-copy FROM TO: the raw cost of a save, the baseline of
// the whole-process timings of add. Copies FROM's bytes to a new file beside
// TO, a piece at a time as cat does, syncs it, renames it over TO and syncs
// the folder: what any durable replace of those bytes must do, and nothing
// more.
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

int fail(const std::string& what) {
    std::fprintf(stderr, "grelt-bench-durable-copy: %s: %s\n", what.c_str(), std::strerror(errno));
    return 1;
}

bool write_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: grelt-bench-durable-copy FROM TO\n");
        return 2;
    }
    const std::string from = argv[1], to = argv[2], temporary = to + ".tmp";
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return fail(from);
    const int out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0)
        return fail(temporary);
    static std::array<char, 128 * 1024> piece;
    for (;;) {
        const ssize_t got = ::read(in, piece.data(), piece.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return fail(from);
        if (got == 0)
            break;
        if (!write_all(out, piece.data(), static_cast<std::size_t>(got)))
            return fail(temporary);
    }
    ::close(in);
    if (::fsync(out) != 0 || ::close(out) != 0)
        return fail(temporary);
    if (::rename(temporary.c_str(), to.c_str()) != 0)
        return fail(to);
    const std::string folder = std::filesystem::path(to).parent_path().string();
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0 || ::fsync(dir) != 0)
        return fail(folder);
    ::close(dir);
    return 0;
}
