#pragma once

#include <filesystem>
#include <string>

// A path held in a std::string is the system's own bytes on POSIX systems and
// UTF-8 on Windows, whose paths are UTF-16: made through file_path, a
// std::filesystem::path reaches every file there whatever its name (the ANSI
// code page a narrow string would go through cannot name them all).
inline std::filesystem::path file_path(const std::string& path) {
#ifdef _WIN32
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
#else
    return std::filesystem::path(path);
#endif
}

// The other way: a std::filesystem::path as a path in a std::string.
inline std::string file_path_text(const std::filesystem::path& path) {
#ifdef _WIN32
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
#else
    return path.string();
#endif
}
