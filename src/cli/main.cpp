// grelt-stats: the league's tables on the command line.
#include "cli/cli.h"
#include "cli/league_lifetime.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace {

// The arguments, paths among them, as the file layer takes them. On Windows
// that is UTF-8 from the system's UTF-16 command line: argv holds it in the
// ANSI code page, which cannot name every file.
std::vector<std::string> arguments(int argc, char** argv) {
#ifdef _WIN32
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide != nullptr) {
        std::vector<std::string> args;
        for (int i = 1; i < count; ++i) {
            const int size =
                ::WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
            std::string arg(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
            ::WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, arg.data(), size, nullptr, nullptr);
            args.push_back(std::move(arg));
        }
        ::LocalFree(wide);
        return args;
    }
#endif
    return {argv + 1, argv + argc};
}

} // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // Tables go out byte for byte: no CR before each LF of a CSV or JSON file.
    ::_setmode(::_fileno(stdout), _O_BINARY);
    // A console shows the UTF-8 the tables are printed in.
    ::SetConsoleOutputCP(CP_UTF8);
#endif
    // The process ends right after the command: no point freeing its league.
    keep_leagues_until_exit();
    // Nothing escapes to the system's handler, which would abort.
    try {
        return run_cli(arguments(argc, argv), std::cout, std::cerr);
    } catch (const std::exception& error) {
        std::cerr << "grelt-stats: " << error.what() << '\n';
    } catch (...) {
        std::cerr << "grelt-stats: failed\n";
    }
    return 1;
}
