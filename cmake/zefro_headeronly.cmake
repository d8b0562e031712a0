# Header-only libraries taken from the build machine, for any target.

# Defines the interface target NAME for the folder TOPDIR (as in <TOPDIR/...>)
# found through HEADER, when it is found. A cross compiler must not see the
# whole of the build machine's /usr/include, whose C library headers would
# shadow the target's own: it gets a folder that holds TOPDIR alone.
function(zefro_header_only name topdir header)
    string(TOUPPER ${name} upper)
    # The build machine's own headers serve any target, whatever root or
    # prefixes a cross toolchain confines its searches to.
    find_path(${upper}_INCLUDE_DIR ${header} PATHS /usr/local/include /usr/include
              CMAKE_FIND_ROOT_PATH_BOTH DOC "Directory holding ${topdir}/")
    if(NOT ${upper}_INCLUDE_DIR)
        return()
    endif()
    add_library(${name} INTERFACE)
    if(NOT ${upper}_INCLUDE_DIR IN_LIST CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
        set(only ${CMAKE_BINARY_DIR}/${name}-include)
        file(MAKE_DIRECTORY ${only})
        file(CREATE_LINK ${${upper}_INCLUDE_DIR}/${topdir} ${only}/${topdir} SYMBOLIC)
        target_include_directories(${name} SYSTEM INTERFACE ${only})
    endif()
endfunction()
