# Fails when the Debian changelog, CHANGELOG.md or a manual page names another version than VERSION.
# Usage: cmake -DVERSION=<x.y> -DSOURCE=<project root> -P check_version.cmake
string(REPLACE "." "\\." version "${VERSION}")
file(STRINGS ${SOURCE}/packaging/debian/changelog heading LIMIT_COUNT 1)
if(NOT heading MATCHES "^zefro \\(${version}\\) ")
    message(SEND_ERROR "The changelog's latest entry is \"${heading}\", not version ${VERSION}")
endif()
file(GLOB_RECURSE pages ${SOURCE}/man/*.1)
foreach(page IN LISTS pages)
    file(STRINGS ${page} title REGEX "^\\.TH ")
    if(NOT title MATCHES "\"zefro ${version}\"")
        message(SEND_ERROR "${page}: \"${title}\" does not name zefro ${VERSION}")
    endif()
endforeach()
file(STRINGS ${SOURCE}/CHANGELOG.md section
     REGEX "^## \\[${version}\\] - [0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$")
if(NOT section)
    message(SEND_ERROR "CHANGELOG.md has no section \"## [${VERSION}] - YYYY-MM-DD\"")
endif()
