# Fails when a function that can be waiting for the page is missing from the
# Asyncify list (waitingfunctions.json): a function left out would resume in a
# wrong state, and only when a rider reaches that wait.
# Usage: cmake -DBUILD=<build dir> -DTARGET=<advice target> -DOUTPUT=<its output> -DLIST=<json> -P checkwaiting.cmake
#
# The advice target links the page's program again with Asyncify's advice on
# and indirect calls ignored: it names every function that, by direct calls,
# can reach the page's read. The list names those and the ones reached only
# through a virtual call or a function object (the pause, the reader), which
# the advice cannot see.
file(REMOVE ${OUTPUT})
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${TARGET}
                OUTPUT_VARIABLE built ERROR_VARIABLE built RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "linking the advice build failed:\n${built}")
endif()
file(READ ${LIST} listed)
string(REGEX MATCHALL "\"[^\"]+\"" patterns "${listed}")
set(missing "")
set(named 0)
string(REGEX MATCHALL "\\[asyncify\\] [^\n]+ can change the state due to [^\n]+" advice "${built}")
foreach(line IN LISTS advice)
    string(REGEX REPLACE "^\\[asyncify\\] (.+) can change the state due to .*$" "\\1" name "${line}")
    # The name section escapes blanks, parentheses and commas.
    string(REPLACE "\\20" " " name "${name}")
    string(REPLACE "\\28" "(" name "${name}")
    string(REPLACE "\\29" ")" name "${name}")
    string(REPLACE "\\2c" "," name "${name}")
    math(EXPR named "${named} + 1")
    set(found FALSE)
    foreach(quoted IN LISTS patterns)
        string(REGEX REPLACE "^\"(.*)\"$" "\\1" pattern "${quoted}")
        # The list's wildcards, as a regular expression.
        string(REGEX REPLACE "([][.+?^$(){}|\\\\])" "\\\\\\1" expression "${pattern}")
        string(REPLACE "*" ".*" expression "${expression}")
        if(name MATCHES "^${expression}$")
            set(found TRUE)
            break()
        endif()
    endforeach()
    if(NOT found)
        string(APPEND missing "\n  ${name}")
    endif()
endforeach()
if(named EQUAL 0)
    message(FATAL_ERROR "the advice named no function that can wait:\n${built}")
endif()
if(NOT missing STREQUAL "")
    message(FATAL_ERROR "can wait for the page, but not in ${LIST}:${missing}")
endif()
message(STATUS "${named} functions that can wait, all in the list")
