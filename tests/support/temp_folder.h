/*
 * Gives a test a directory of its own on disk and helpers to read and write whole files as bytes.
 * The constructor either makes the directory or throws, so a constructed object starts with a
 * folder that exists. Paths handed out as strings go stale when the object is destroyed, so it has
 * to outlive their use.
 */
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

// A fresh folder for one test, removed with everything in it afterwards.
class temp_folder {
public:
    temp_folder() {
#ifdef _WIN32
        // No mkdtemp here: a random name, made only when it is new.
        std::random_device random;
        // create_directory returns false for a folder that already exists, which leaves m_path
        // empty and lets the loop try another name.
        for (int attempt = 0; attempt < 100 && m_path.empty(); ++attempt) {
            const auto candidate = std::filesystem::temp_directory_path() /
                                   ("grelt-test-" + std::to_string(random()));
            if (std::filesystem::create_directory(candidate))
                m_path = candidate;
        }
        if (m_path.empty())
            throw std::runtime_error("cannot make a temporary folder");
#else
        // mkdtemp replaces the six X's in place, so it needs a writable string, and m_path is
        // taken only afterwards.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "grelt-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder");
        m_path = pattern;
#endif
    }
    ~temp_folder() {
        // With an error code remove_all reports a failed removal instead of throwing, which would
        // end the program from a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    // A copy would remove the folder while the other object still uses it.
    temp_folder(const temp_folder&) = delete;
    temp_folder& operator=(const temp_folder&) = delete;

    std::string file(const std::string& name) const { return (m_path / name).string(); }
    const std::filesystem::path& path() const { return m_path; }

    // Names of everything in the folder.
    std::vector<std::string> entries() const {
        // The iteration order is unspecified, and subfolders are named but not entered.
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_path))
            names.push_back(entry.path().filename().string());
        return names;
    }

private:
    std::filesystem::path m_path;
};

inline std::vector<std::uint8_t> file_contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_contents(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}
