# Tests compile without optimization, whatever the build's type (but see
# below): the code they test is our libraries, built as the build asks, and a
# test's own code (most of it GoogleTest's templates) compiles about three
# times as fast at -O0.
# Benchmarks keep the build's optimization, and so do the sanitizer build's
# tests: sanitized, their own loops and the standard library's templates they
# instantiate (regex above all) ran a fifth slower unoptimized, more than the
# compile saves.
#
#   grelt_compile_test_quickly(TARGET)
function(grelt_compile_test_quickly target)
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT GRELT_SANITIZE)
        # After the build type's flags, so this -O is the one that counts.
        target_compile_options(${target} PRIVATE -O0)
    endif()
endfunction()
