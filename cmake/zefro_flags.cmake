# Compiler settings shared by every target, as two interface libraries.

add_library(zefro_warnings INTERFACE)
target_compile_options(zefro_warnings INTERFACE -Wall -Wextra -Wpedantic)

# The printed speeds depend on every operation being rounded exactly once in the
# extended format. Contracting a*b+c into a fused multiply-add, or letting the
# compiler reassociate (-ffast-math), would change last bits and so printed digits.
add_library(zefro_exactmath INTERFACE)
target_compile_options(zefro_exactmath INTERFACE -ffp-contract=off -fno-fast-math)

add_library(zefro_sanitizers INTERFACE)
if(ZEFRO_SANITIZE)
    set(zefro_sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all
                             -fno-omit-frame-pointer)
    target_compile_options(zefro_sanitizers INTERFACE ${zefro_sanitize_flags})
    target_link_options(zefro_sanitizers INTERFACE ${zefro_sanitize_flags})
endif()

# Coverage for libFuzzer in every library the fuzz target links; the target
# itself adds the fuzzer's own main.
if(ZEFRO_FUZZ)
    if(NOT ZEFRO_SANITIZE OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "ZEFRO_FUZZ needs clang and ZEFRO_SANITIZE (the fuzz preset sets both)")
    endif()
    target_compile_options(zefro_sanitizers INTERFACE -fsanitize=fuzzer-no-link)
endif()

# A release is rebuilt byte for byte from its tag anywhere: the folder it was
# built in is left out of the objects (debug info, and any __FILE__), and
# the Windows linker writes no link time into the PE header.
option(ZEFRO_REPRODUCIBLE "Leave the build's folder and time out of the binaries (the release presets)" OFF)
if(ZEFRO_REPRODUCIBLE)
    add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${PROJECT_BINARY_DIR}" zefro_binary_inside)
    if(NOT zefro_binary_inside)
        # The folder itself too, not only what is under it: the compiler runs
        # in it, and the debug info's compilation folder, which changes the
        # ELF build ID that outlives stripping, is that folder's own name.
        add_compile_options(-ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
    endif()
    if(WIN32)
        add_link_options(LINKER:--no-insert-timestamp)
    endif()
endif()
