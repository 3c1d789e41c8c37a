# Cross-builds for 64-bit Windows with Debian's mingw-w64, and runs what it
# builds (tests, their discovery) in Wine. The posix threads variant of the
# compiler: std::thread and std::mutex need it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The C and C++ runtimes and the threads library go inside each .exe, so it
# runs on a Windows that has none of them.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Wine's 64-bit loader itself: the wine wrapper asks for a 32-bit Wine too.
find_program(GRELT_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(GRELT_WINE NAMES wine64 wine)
set(CMAKE_CROSSCOMPILING_EMULATOR ${GRELT_WINE})
