#include "files/folder_replacement.h"

#include "files/file_bytes.h"
#include "files/file_path.h"
#include "files/process_running.h"
#include "files/shown_path.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

const std::string_view written_list_name = ".grelt-written";

namespace {

// No site lists this many bytes of names.
constexpr std::size_t longest_list = std::size_t(16) << 20;
// index.html is looked at for the mark only this far.
constexpr std::size_t mark_search = std::size_t(1) << 20;

file_result failed(const std::string& what) {
    return file_result::failure(file_problem::cannot_write, what);
}

// The system's reason for the last failed call, "" when it gave none.
std::string system_reason() {
    return errno != 0 ? std::string(" (") + std::strerror(errno) + ")" : std::string();
}

std::string read_text(const fs::path& path, std::size_t max_bytes) {
    std::vector<std::uint8_t> bytes;
    if (!read_file_bytes(file_path_text(path), bytes, max_bytes))
        return {};
    return {bytes.begin(), bytes.end()};
}

bool is_regular(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(fs::symlink_status(path, error));
}

// The names a folder may hold and still be replaced: its own list's, or for
// a folder written before lists were kept, those about to be written when
// its mark file carries the mark.
std::set<std::string> own_names(const fs::path& folder, const std::vector<folder_file>& files,
                                std::string_view mark_file, std::string_view mark) {
    std::set<std::string> names;
    const fs::path list = folder / file_path(std::string(written_list_name));
    if (is_regular(list)) {
        const std::string text = read_text(list, longest_list);
        for (std::size_t at = 0; at < text.size();) {
            std::size_t end = text.find('\n', at);
            if (end == std::string::npos)
                end = text.size();
            names.insert(text.substr(at, end - at));
            at = end + 1;
        }
        names.insert(std::string(written_list_name));
    } else if (const fs::path marked = folder / file_path(std::string(mark_file));
               is_regular(marked) && read_text(marked, mark_search).find(mark) != std::string::npos) {
        for (const folder_file& file : files)
            names.insert(file.path);
    }
    return names;
}

// "" when folder holds nothing but its own files (regular files by listed
// names, in the folders they need); else the first thing that is not.
std::string foreign_entry(const fs::path& folder, const std::vector<folder_file>& files,
                          std::string_view mark_file, std::string_view mark) {
    const std::set<std::string> names = own_names(folder, files, mark_file, mark);
    std::set<std::string> folders;
    for (const std::string& name : names)
        for (std::size_t slash = name.find('/'); slash != std::string::npos;
             slash = name.find('/', slash + 1))
            folders.insert(name.substr(0, slash));
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, error), end;
    for (; !error && entry != end; entry.increment(error)) {
        std::string name = file_path_text(entry->path().lexically_relative(folder));
#ifdef _WIN32
        std::replace(name.begin(), name.end(), '\\', '/');
#endif
        std::error_code unknown;
        const fs::file_status status = entry->symlink_status(unknown);
        const bool own = fs::is_directory(status)  ? folders.contains(name)
                         : fs::is_regular_file(status) ? names.contains(name)
                                                        : false;
        if (!own)
            return name;
    }
    return error ? std::string(".") : std::string();
}

// Whether this folder is, or holds, the one the program runs in: replacing
// it would pull the ground from under the user's shell.
bool holds_working_folder(const fs::path& target) {
    std::error_code error;
    const fs::path here = fs::weakly_canonical(fs::current_path(error), error);
    const fs::path there = fs::weakly_canonical(target, error);
    if (error)
        return false;
    const fs::path inside = here.lexically_relative(there);
    return !inside.empty() && *inside.begin() != "..";
}

std::string process_id_text() {
    return std::to_string(own_process_id());
}

// The id of the replacement that left name beside a folder named stem
// ("stem.new-ID-N" or "stem.old-ID"); 0 for any other name.
std::uint32_t leftover_writer(std::string_view name, std::string_view stem) {
    if (!name.starts_with(stem))
        return 0;
    name.remove_prefix(stem.size());
    const bool fresh = name.starts_with(".new-");
    if (!fresh && !name.starts_with(".old-"))
        return 0;
    name.remove_prefix(5);
    std::uint32_t id = 0;
    const char* const last = name.data() + name.size();
    std::from_chars_result read = std::from_chars(name.data(), last, id);
    if (read.ec != std::errc{} || id == 0)
        return 0;
    if (fresh) {
        std::uint32_t attempt = 0;
        if (read.ptr == last || *read.ptr != '-')
            return 0;
        read = std::from_chars(read.ptr + 1, last, attempt);
        if (read.ec != std::errc{})
            return 0;
    }
    return read.ptr == last ? id : 0;
}

// Removes the folders that replacements of target, killed before they were
// done, left beside it: only those whose writer has ended and that hold
// nothing but their own files.
void remove_leftovers(const fs::path& target, const std::vector<folder_file>& files,
                      std::string_view mark_file, std::string_view mark) {
    const std::string stem = file_path_text(target.filename());
    std::error_code error;
    for (fs::directory_iterator entry(target.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::uint32_t writer = leftover_writer(file_path_text(entry->path().filename()), stem);
        std::error_code ignored;
        if (writer == 0 || process_running(writer) ||
            !fs::is_directory(entry->symlink_status(ignored)) ||
            !foreign_entry(entry->path(), files, mark_file, mark).empty())
            continue;
        fs::remove_all(entry->path(), ignored);
    }
}

// The new folder gets the old one's owner, group and mode, so a private
// site stays private.
void keep_owner_and_mode(const fs::path& fresh, const fs::path& old) {
#ifndef _WIN32
    struct stat info {};
    if (::stat(old.c_str(), &info) != 0)
        return;
    (void)::chown(fresh.c_str(), info.st_uid, info.st_gid);
    (void)::chmod(fresh.c_str(), info.st_mode & 07777);
#else
    (void)fresh;
    (void)old;
#endif
}

// name is the file's path inside the folder, for the reason.
file_result write_file(const fs::path& path, const std::string& name, std::string_view bytes) {
    errno = 0;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out)
        return failed(shown_path(name) + " cannot be written" + system_reason());
    return file_result::ok();
}

file_result write_files(const fs::path& root, const std::vector<folder_file>& files) {
    // The list first: a folder a killed replacement left is known as its own.
    std::string list;
    for (const folder_file& file : files)
        list += file.path + '\n';
    const std::string list_name(written_list_name);
    if (file_result written = write_file(root / file_path(list_name), list_name, list); !written)
        return written;
    for (const folder_file& file : files) {
        const fs::path path = root / file_path(file.path);
        std::error_code error;
        fs::create_directories(path.parent_path(), error);
        if (error)
            return failed(shown_path(file.path) + " cannot be written (" + error.message() + ")");
        if (file_result written = write_file(path, file.path, file.bytes); !written)
            return written;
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
    if (folder.empty())
        return failed("the folder's name is empty");
    std::error_code error;
    fs::path target = fs::absolute(file_path(folder), error).lexically_normal();
    if (!target.has_filename())
        target = target.parent_path(); // "site/" names "site"
    if (fs::is_symlink(fs::symlink_status(target, error))) {
        target = fs::canonical(target, error);
        if (error)
            return failed("leads nowhere (" + error.message() + ")");
    }
    if (!target.has_filename() || holds_working_folder(target))
        return failed("is the current folder or holds it, which cannot be replaced; "
                      "name a folder for the site inside it");
    const bool exists = fs::exists(target, error);
    if (exists && !fs::is_directory(target, error))
        return failed("is not a folder");
    if (exists) {
        if (const std::string other = foreign_entry(target, files, mark_file, mark);
            !other.empty())
            return file_result::failure(file_problem::wrong_kind,
                                        "holds other files (" + shown_path(other) +
                                            " was not written by a report); "
                                            "give a new or empty folder");
    }
    remove_leftovers(target, files, mark_file, mark);

    // A fresh name beside the target keeps both on one file system.
    fs::path fresh;
    for (int attempt = 0;; ++attempt) {
        fresh = target;
        fresh += ".new-" + process_id_text() + "-" + std::to_string(attempt);
        if (fs::create_directory(fresh, error))
            break;
        if (error || attempt == 100)
            return failed(shown_path(file_path_text(fresh)) + " cannot be created (" +
                          (error ? error.message() : std::string("in use")) + ")");
    }
    if (exists)
        keep_owner_and_mode(fresh, target);
    file_result written = write_files(fresh, files);
    if (written) {
        if (!exists) {
            fs::rename(fresh, target, error);
            if (error)
                written = failed("cannot be made (" + error.message() + ")");
        } else {
            fs::path aside = target;
            aside += ".old-" + process_id_text();
            if (!exchange(fresh, target, aside))
                written = failed(std::string("cannot be replaced (") + std::strerror(errno) + ")");
        }
    }
    fs::remove_all(fresh, error); // the old site after an exchange, or the half-written new one
    return written;
}
