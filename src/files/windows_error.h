#pragma once

// Windows only: a failed system call's error in the system's own words.

#include "files/file_result.h"

#include <string>
#include <windows.h>

inline file_result windows_failure(file_problem problem, const char* what,
                                   DWORD error = ::GetLastError()) {
    wchar_t* words = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
            FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&words), 0, nullptr);
    std::string reason = std::string(what) + " (";
    if (length > 0) {
        // As UTF-8, like every other text the program prints; without the
        // line end the system puts after it.
        std::wstring wide(words, length);
        while (!wide.empty() && (wide.back() == L'\n' || wide.back() == L'\r' || wide.back() == L'.'))
            wide.pop_back();
        const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), nullptr,
                                               0, nullptr, nullptr);
        std::string text(static_cast<std::size_t>(size), '\0');
        ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), text.data(), size,
                              nullptr, nullptr);
        reason += text;
    } else {
        reason += "error " + std::to_string(error);
    }
    ::LocalFree(words);
    return file_result::failure(problem, reason + ")");
}
