// A file's identity on Windows: its volume and file index stand for the
// device and inode, its last write time for the modification time.

#include "files/file_stamp.h"

#include "files/file_path.h"

#include <filesystem>
#include <windows.h>

namespace {

// Windows counts steps of 100 ns since 1601; in nanoseconds since 1970, as
// elsewhere, they fit the stamp's 64 bits.
std::int64_t since_1970_ns(std::int64_t ticks_since_1601) {
    constexpr std::int64_t ticks_1601_to_1970 = 116'444'736'000'000'000;
    return (ticks_since_1601 - ticks_1601_to_1970) * 100;
}

} // namespace

file_stamp file_identity(const std::string& path) {
    file_stamp stamp;
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(file_path(path), error);
    stamp.path = error ? path : file_path_text(canonical);
    // Attributes only, shared with every other use, so the stamp never stands
    // in another program's way.
    const HANDLE file = ::CreateFileW(file_path(stamp.path).c_str(), FILE_READ_ATTRIBUTES,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return stamp;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = ::GetFileInformationByHandle(file, &info);
    FILE_BASIC_INFO basic{};
    const bool changed_known =
        ::GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic);
    ::CloseHandle(file);
    if (!known)
        return stamp;
    const auto joined = [](DWORD high, DWORD low) {
        return (std::uint64_t{high} << 32) | low;
    };
    stamp.exists = true;
    stamp.device = info.dwVolumeSerialNumber;
    stamp.inode = joined(info.nFileIndexHigh, info.nFileIndexLow);
    stamp.size = static_cast<std::int64_t>(joined(info.nFileSizeHigh, info.nFileSizeLow));
    stamp.modified_ns = since_1970_ns(static_cast<std::int64_t>(joined(
        info.ftLastWriteTime.dwHighDateTime, info.ftLastWriteTime.dwLowDateTime)));
    if (changed_known)
        stamp.changed_ns = since_1970_ns(static_cast<std::int64_t>(basic.ChangeTime.QuadPart));
    return stamp;
}
