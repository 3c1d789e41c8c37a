# Run at every build: an include that climbs out of its folder ("../") would
# reach around the include roots, which are what keep each library to the
# headers of what it links. Lists every such line and fails the build.
file(GLOB_RECURSE sources
    ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp
    ${SOURCE_DIR}/tests/*.h ${SOURCE_DIR}/tests/*.cpp
    ${SOURCE_DIR}/bench/*.h ${SOURCE_DIR}/bench/*.cpp
    ${SOURCE_DIR}/fuzz/*.h ${SOURCE_DIR}/fuzz/*.cpp
    ${SOURCE_DIR}/tools/*.h ${SOURCE_DIR}/tools/*.cpp)
set(found "")
foreach(source ${sources})
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*[.][.][/\\\\]")
    foreach(line ${lines})
        file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
        string(APPEND found "\n  ${shown}: ${line}")
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "includes must not climb out of their folder with \"../\"; "
        "include through the library's root instead:${found}")
endif()
