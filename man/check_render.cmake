# Renders every manual page under MANDIR with GROFF and fails on any warning.
# Usage: cmake -DGROFF=<groff> -DMANDIR=<dir> -P check_render.cmake
file(GLOB_RECURSE pages ${MANDIR}/*.1)
if(NOT pages)
    message(FATAL_ERROR "No manual pages under ${MANDIR}")
endif()
foreach(page IN LISTS pages)
    # -K utf8: the pages are UTF-8 (the Italian one has accented letters);
    # -ww: every warning groff knows, which it prints but does not fail on.
    execute_process(COMMAND ${GROFF} -ww -man -Tutf8 -K utf8 ${page}
                    OUTPUT_QUIET ERROR_VARIABLE warnings RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
        message(SEND_ERROR "${page}: groff status ${status}\n${warnings}")
    else()
        message(STATUS "${page}: no warnings")
    endif()
endforeach()
