#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// A file as it stood when a program last read or wrote it, to tell whether
// another program has saved over it since. A save replaces the file, so the
// file's identity changes even when its size and time do not; an edit in
// place that puts the modification time back still moves the change time,
// which no program can set. Where the times are too close to the moment the
// stamp was taken to tell a later write within the same tick of the file
// system's clock apart, the stamp also holds a hash of the file's bytes.
struct file_stamp {
    std::string path; // after every link, "" for no file at all
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified_ns = 0;
    std::int64_t changed_ns = 0; // the last change of the file or its status
    bool hashed = false;
    std::uint64_t hash = 0; // of the bytes, when hashed

    friend bool operator==(const file_stamp&, const file_stamp&) = default;
};

// The hash a stamp holds of a file's bytes, taken as they pass: the same
// however they are cut into pieces, so the bytes a program has just read or
// written hash as a later read of the file does.
class file_bytes_hash {
public:
    void add(std::span<const std::uint8_t> bytes);
    std::uint64_t value() const;

private:
    // Words are mixed into four lanes in turn, so the four chains of
    // multiplications run side by side.
    static constexpr std::size_t lanes = 4;
    static constexpr std::size_t block = lanes * 8;
    void mix_block(const std::uint8_t* bytes);
    std::array<std::uint64_t, lanes> m_lanes{0xcbf29ce484222325ULL, 0x84222325cbf29ce4ULL,
                                             0x9e3779b97f4a7c15ULL, 0xc2b2ae3d27d4eb4fULL};
    std::uint64_t m_length = 0;
    std::array<std::uint8_t, block> m_partial{}; // the start of a block the next piece ends
    std::size_t m_partial_size = 0;
};

// How the file at path stands now. Given an earlier stamp of it, like, the
// new one is hashed whenever like was, so that the two compare.
file_stamp stamp_file(const std::string& path, const file_stamp* like = nullptr);

// The stamp of a file whose bytes this program holds, so they need not be
// read again: identity as file_identity gave it just before the bytes were
// read or just after they were written, with their hash where the times
// cannot be trusted, as stamp_file would take it.
file_stamp stamp_of_bytes(file_stamp identity, const file_bytes_hash& bytes);
// The same for bytes held whole, hashed only when the times ask for it.
file_stamp stamp_of_bytes(file_stamp identity, std::span<const std::uint8_t> bytes);

// The file's identity, size and times alone, as the system gives them:
// file_stamp.cpp is the POSIX side, file_stamp_windows.cpp the Windows one.
file_stamp file_identity(const std::string& path);

// Whether now, taken of the file a save is about to replace, shows that file
// changed since then was taken of it: a save would lose what another program
// wrote. False for another file.
inline bool changed_since(const file_stamp& now, const file_stamp& then) {
    return !then.path.empty() && now.path == then.path && now != then;
}

// The same for the file at path as it stands now.
inline bool file_changed_since(const std::string& path, const file_stamp& then) {
    return changed_since(stamp_file(path, &then), then);
}
