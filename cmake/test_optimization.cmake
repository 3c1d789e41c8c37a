# Tests compile without optimization, whatever the build's type: the code they
# test is our libraries, built as the build asks, and a test's own code (most
# of it GoogleTest's templates) compiles about three times as fast at -O0, and
# sanitized about six times as fast. A test that scans a whole site scans by
# hand, as the standard regex is slow unoptimized. Benchmarks keep the build's
# optimization.
#
#   grelt_compile_test_quickly(TARGET)
function(grelt_compile_test_quickly target)
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        # After the build type's flags, so this -O is the one that counts.
        target_compile_options(${target} PRIVATE -O0)
    endif()
endfunction()
