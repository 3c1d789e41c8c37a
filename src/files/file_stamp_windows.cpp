// A file's stamp on Windows: its volume and file index stand for the device
// and inode, its last write time for the modification time.

#include "files/file_stamp.h"

#include "files/file_path.h"

#include <filesystem>
#include <windows.h>

file_stamp stamp_file(const std::string& path) {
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
    // Steps of 100 ns since 1601: only ever compared with each other.
    stamp.modified_ns = static_cast<std::int64_t>(
                            joined(info.ftLastWriteTime.dwHighDateTime,
                                   info.ftLastWriteTime.dwLowDateTime)) *
                        100;
    return stamp;
}
