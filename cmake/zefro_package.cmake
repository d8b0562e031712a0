# Installation and packages: a .deb on Linux, a .zip on Windows.
if(WIN32)
    # One folder as a rider unpacks it: zefro.exe (src/), a short read-me with
    # Windows line ends and the licence, named so that a double-click opens them.
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/README.txt.in
                   ${CMAKE_BINARY_DIR}/README.txt @ONLY NEWLINE_STYLE WIN32)
    install(FILES ${CMAKE_BINARY_DIR}/README.txt DESTINATION .)
    install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_SYSTEM_NAME win64)
else()
    install(FILES README.md DESTINATION share/doc/zefro)
    include(${CMAKE_CURRENT_LIST_DIR}/zefro_docs.cmake)
    set(CPACK_GENERATOR DEB)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION utils)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER "zefro <zefro@example.org>")
    # CPack puts the summary line before this, indents each line and marks the
    # blank line between paragraphs with " .", as Debian wants.
    set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[
zefro is an interactive text-console calculator, in Italian, of a motor
scooter's road speed in every gear. The rider describes the rear tyre (its
rolling circumference, or a size marking such as 3.00-10 or 90/90-10), the
pinion and clutch-bell teeth and one of four gearbox layouts; zefro answers
with every gear's overall ratio, the tyre's diameter and circumference, and
a table of km/h from 1000 to 12000 rpm.

Every figure is evaluated in a 64-bit-significand extended format and
rounded to double once, so the printed digits are the same on every machine.
Manual pages in English and Italian.]=])
    if(CMAKE_CROSSCOMPILING)
        # Set by hand: dpkg-shlibdeps cannot read a cross-built binary.
        set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6 (>= 2.34), libgcc-s1, libstdc++6 (>= 12)")
    else()
        set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    endif()
    if(CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
        set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
    endif()
endif()
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Road speeds of a motor scooter in every gear")
set(CPACK_PACKAGE_CONTACT "zefro@example.org")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES ON)
include(CPack)
