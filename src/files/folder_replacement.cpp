#include "files/folder_replacement.h"

#include "files/file_path.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

file_result failed(const std::string& what) {
    return file_result::failure(file_problem::cannot_write, what);
}

bool holds_mark(const fs::path& folder, std::string_view mark_file, std::string_view mark) {
    std::error_code error;
    if (fs::is_empty(folder, error) && !error)
        return true;
    std::ifstream in(folder / mark_file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return text.find(mark) != std::string::npos;
}

file_result write_files(const fs::path& root, const std::vector<folder_file>& files) {
    for (const folder_file& file : files) {
        const fs::path path = root / file_path(file.path);
        std::error_code error;
        fs::create_directories(path.parent_path(), error);
        if (error)
            return failed(file_path_text(path.parent_path()) + " cannot be created (" + error.message() +
                          ")");
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
        out.close();
        if (!out)
            return failed(file_path_text(path) + " cannot be written");
    }
    return file_result::ok();
}

// Swaps the two folders in one step where the system can; elsewhere moves
// the old one aside first and back again should the second move fail.
bool exchange(const fs::path& fresh, const fs::path& old, const fs::path& aside) {
#ifdef RENAME_EXCHANGE
    if (::renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, old.c_str(), RENAME_EXCHANGE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
#endif
    std::error_code error;
    fs::rename(old, aside, error);
    if (error)
        return false;
    fs::rename(fresh, old, error);
    if (!error) {
        fs::rename(aside, fresh, error); // where the caller removes it
        return true;
    }
    fs::rename(aside, old, error);
    return false;
}

} // namespace

file_result replace_folder(const std::string& folder, const std::vector<folder_file>& files,
                           std::string_view mark_file, std::string_view mark) {
    fs::path target = file_path(folder).lexically_normal();
    if (!target.has_filename())
        target = target.parent_path(); // "site/" names "site"
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(target, error))) {
        target = fs::canonical(target, error);
        if (error)
            return failed("leads nowhere (" + error.message() + ")");
    }
    const bool exists = fs::exists(target, error);
    if (exists && !fs::is_directory(target, error))
        return failed("is not a folder");
    if (exists && !holds_mark(target, mark_file, mark))
        return file_result::failure(file_problem::wrong_kind,
                                    "holds other files; give a new or empty folder");

    // A fresh name beside the target keeps both on one file system.
    fs::path fresh;
    for (int attempt = 0;; ++attempt) {
        fresh = target;
        fresh += ".new-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        if (fs::create_directory(fresh, error))
            break;
        if (error || attempt == 100)
            return failed(file_path_text(fresh) + " cannot be created (" +
                          (error ? error.message() : std::string("in use")) + ")");
    }
    file_result written = write_files(fresh, files);
    if (written) {
        if (!exists) {
            fs::rename(fresh, target, error);
            if (error)
                written = failed("cannot be made (" + error.message() + ")");
        } else {
            fs::path aside = target;
            aside += ".old-" + std::to_string(::getpid());
            if (!exchange(fresh, target, aside))
                written = failed(std::string("cannot be replaced (") + std::strerror(errno) + ")");
        }
    }
    fs::remove_all(fresh, error); // the old site after an exchange, or the half-written new one
    return written;
}
