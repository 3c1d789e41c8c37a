#pragma once

#include <string>
#include <utility>

// What went wrong with a file, as a value callers and tests can branch on.
enum class file_problem {
    none,
    cannot_open,       // missing, not permitted, or not a regular file
    io_error,          // the system failed a read or a write
    too_short,         // ends before its fixed layout does
    too_large,         // larger than any file of its kind can be
    unterminated_text, // a text without its ending zero byte
    wrong_kind,        // not the kind of file asked for (magic, contents)
    damaged,           // the right kind, but its records do not hold together
    text_too_long,     // a text too long to be written and read back
    cannot_write,      // the new file cannot be created, written or synced
    read_only,         // the user may not replace the file
    in_use,            // another program holds the league
    out_of_memory,
};

// The outcome of reading or writing a file: a problem and, for a person, the
// reason in words (for example "has 7,000 of its 75,216 bytes").
struct file_result {
    file_problem problem = file_problem::none;
    std::string reason; // "" on success

    explicit operator bool() const noexcept { return problem == file_problem::none; }

    static file_result ok() { return {}; }
    static file_result failure(file_problem problem, std::string reason)
    {
        return {problem, std::move(reason)};
    }
};
