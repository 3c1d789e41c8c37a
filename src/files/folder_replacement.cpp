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
#include <optional>
#include <set>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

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

// The names an earlier replacement listed in folder, if it kept a list.
std::optional<std::set<std::string>> listed_names(const fs::path& folder) {
    const fs::path list = folder / file_path(std::string(written_list_name));
    if (!is_regular(list))
        return std::nullopt;
    std::set<std::string> names;
    const std::string text = read_text(list, longest_list);
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        names.insert(text.substr(at, end - at));
        at = end + 1;
    }
    names.insert(std::string(written_list_name));
    return names;
}

// Whether folder's mark file carries the mark: a site written before lists
// were kept.
bool carries_mark(const fs::path& folder, std::string_view mark_file, std::string_view mark) {
    const fs::path marked = folder / file_path(std::string(mark_file));
    return is_regular(marked) && read_text(marked, mark_search).find(mark) != std::string::npos;
}

// "" when folder holds nothing but these names (regular files, in the
// folders they need); else the first thing that is not one of them.
std::string entry_not_in(const fs::path& folder, const std::set<std::string>& names) {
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

// "" when folder holds nothing but its own files: those its list names, or
// for a marked folder without a list, the names written now.
std::string foreign_entry(const fs::path& folder, const std::set<std::string>& written,
                          std::string_view mark_file, std::string_view mark) {
    if (const std::optional<std::set<std::string>> listed = listed_names(folder))
        return entry_not_in(folder, *listed);
    return entry_not_in(folder, carries_mark(folder, mark_file, mark) ? written
                                                                      : std::set<std::string>{});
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
void remove_leftovers(const fs::path& target, const std::set<std::string>& written,
                      std::string_view mark_file, std::string_view mark) {
    const std::string stem = file_path_text(target.filename());
    std::error_code error;
    for (fs::directory_iterator entry(target.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::uint32_t writer = leftover_writer(file_path_text(entry->path().filename()), stem);
        std::error_code ignored;
        if (writer == 0 || process_running(writer) ||
            !fs::is_directory(entry->symlink_status(ignored)) ||
            !foreign_entry(entry->path(), written, mark_file, mark).empty())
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

file_result refused(const std::string& other) {
    return file_result::failure(file_problem::wrong_kind,
                                "holds other files (" + shown_path(other) +
                                    " was not written by a report); give a new or empty folder");
}

} // namespace

folder_replacement::folder_replacement(const std::string& folder, std::string_view mark_file,
                                       std::string_view mark)
    : m_mark_file(mark_file), m_mark(mark) {
    if (folder.empty()) {
        m_state = failed("the folder's name is empty");
        return;
    }
    std::error_code error;
    m_target = fs::absolute(file_path(folder), error).lexically_normal();
    if (!m_target.has_filename())
        m_target = m_target.parent_path(); // "site/" names "site"
    if (fs::is_symlink(fs::symlink_status(m_target, error))) {
        m_target = fs::canonical(m_target, error);
        if (error) {
            m_state = failed("leads nowhere (" + error.message() + ")");
            return;
        }
    }
    if (!m_target.has_filename() || holds_working_folder(m_target)) {
        m_state = failed("is the current folder or holds it, which cannot be replaced; "
                         "name a folder for the site inside it");
        return;
    }
    m_exists = fs::exists(m_target, error);
    if (m_exists && !fs::is_directory(m_target, error)) {
        m_state = failed("is not a folder");
        return;
    }
    if (m_exists) {
        // An old site without a list can only be checked once the names
        // written are known.
        const std::optional<std::set<std::string>> listed = listed_names(m_target);
        m_marked_only = !listed && carries_mark(m_target, mark_file, mark);
        if (!m_marked_only)
            if (const std::string other = entry_not_in(m_target, listed.value_or(std::set<std::string>{}));
                !other.empty()) {
                m_state = refused(other);
                return;
            }
    }

    // A fresh name beside the target keeps both on one file system.
    for (int attempt = 0;; ++attempt) {
        fs::path fresh = m_target;
        fresh += ".new-" + process_id_text() + "-" + std::to_string(attempt);
        if (fs::create_directory(fresh, error)) {
            m_fresh = fresh;
            break;
        }
        if (error || attempt == 100) {
            m_state = failed(shown_path(file_path_text(fresh)) + " cannot be created (" +
                             (error ? error.message() : std::string("in use")) + ")");
            return;
        }
    }
    if (m_exists)
        keep_owner_and_mode(m_fresh, m_target);
    // The list grows before each file: a folder a killed replacement left is
    // known as its own.
    const std::string list_name(written_list_name);
    errno = 0;
#ifdef _WIN32
    m_list = ::_wfopen((m_fresh / file_path(list_name)).c_str(), L"wb");
#else
    m_list = std::fopen((m_fresh / file_path(list_name)).c_str(), "wb");
#endif
    if (m_list == nullptr)
        fail(failed(list_name + " cannot be written" + system_reason()));
}

folder_replacement::~folder_replacement() {
    m_file.close();
    if (m_list != nullptr)
        std::fclose(m_list);
    std::error_code error;
    if (!m_fresh.empty())
        fs::remove_all(m_fresh, error); // the old site after an exchange, or a half-written new one
}

file_result folder_replacement::fail(file_result failure) {
    m_state = std::move(failure);
    return m_state;
}

file_result folder_replacement::close_file() {
    if (m_file_name.empty())
        return file_result::ok();
    errno = 0;
    m_file.close();
    const std::string name = std::exchange(m_file_name, std::string());
    if (!m_file)
        return fail(failed(shown_path(name) + " cannot be written" + system_reason()));
    return m_state;
}

file_result folder_replacement::add(const std::string& path, std::string_view bytes) {
    if (!m_state)
        return m_state;
    if (path.empty() || path != m_file_name) {
        if (file_result closed = close_file(); !closed)
            return closed;
        errno = 0;
        const std::string line = path + '\n';
        if (std::fwrite(line.data(), 1, line.size(), m_list) != line.size() ||
            std::fflush(m_list) != 0)
            return fail(failed(std::string(written_list_name) + " cannot be written" +
                               system_reason()));
        const fs::path file = m_fresh / file_path(path);
        if (const std::size_t slash = path.rfind('/');
            slash != std::string::npos && !m_made_folders.contains(path.substr(0, slash))) {
            std::error_code error;
            fs::create_directories(file.parent_path(), error);
            if (error)
                return fail(
                    failed(shown_path(path) + " cannot be written (" + error.message() + ")"));
            m_made_folders.insert(path.substr(0, slash));
        }
        errno = 0;
        m_file.clear();
        m_file.open(file, std::ios::binary | std::ios::trunc);
        if (!m_file)
            return fail(failed(shown_path(path) + " cannot be written" + system_reason()));
        m_file_name = path;
    }
    errno = 0;
    m_file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!m_file)
        return fail(failed(shown_path(path) + " cannot be written" + system_reason()));
    return m_state;
}

file_result folder_replacement::finish() {
    if (!m_state || !close_file())
        return m_state;
    errno = 0;
    const int closed = std::fclose(m_list);
    m_list = nullptr;
    if (closed != 0)
        return fail(failed(std::string(written_list_name) + " cannot be written" + system_reason()));
    std::set<std::string> written = listed_names(m_fresh).value_or(std::set<std::string>{});
    if (m_marked_only)
        if (const std::string other = entry_not_in(m_target, written); !other.empty())
            return fail(refused(other));
    remove_leftovers(m_target, written, m_mark_file, m_mark);
    std::error_code error;
    if (!m_exists) {
        fs::rename(m_fresh, m_target, error);
        if (error)
            return fail(failed("cannot be made (" + error.message() + ")"));
        m_fresh.clear();
        return m_state;
    }
    fs::path aside = m_target;
    aside += ".old-" + process_id_text();
    if (!exchange(m_fresh, m_target, aside))
        return fail(failed(std::string("cannot be replaced (") + std::strerror(errno) + ")"));
    fs::remove_all(m_fresh, error); // now the old site
    m_fresh.clear();
    return m_state;
}

file_result replace_folder(const std::string& folder, const std::vector<folder_file>& files,
                           std::string_view mark_file, std::string_view mark) {
    folder_replacement replacement(folder, mark_file, mark);
    for (const folder_file& file : files)
        if (!replacement.add(file.path, file.bytes))
            break;
    return replacement.finish();
}
