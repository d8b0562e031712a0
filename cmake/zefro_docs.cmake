# Manual pages, changelog and copyright file, laid out as a Debian package wants them.

# Debian ships manual pages and changelogs compressed with gzip -9, and -n keeps
# the file name and time out of the archive, so the package is reproducible.
find_program(ZEFRO_GZIP gzip REQUIRED)
set(zefro_docs_dir ${CMAKE_BINARY_DIR}/docs)

# Compresses source into zefro_docs_dir/<relative>.gz and records the output.
function(zefro_gzip source relative)
    set(plain ${zefro_docs_dir}/${relative})
    get_filename_component(dir ${plain} DIRECTORY)
    add_custom_command(OUTPUT ${plain}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${plain}
        COMMAND ${ZEFRO_GZIP} -9nf ${plain}
        DEPENDS ${source}
        COMMENT "Compressing ${relative}"
        VERBATIM)
    set_property(GLOBAL APPEND PROPERTY zefro_gzipped ${plain}.gz)
endfunction()

zefro_gzip(${PROJECT_SOURCE_DIR}/man/man1/zefro.1 man/man1/zefro.1)
zefro_gzip(${PROJECT_SOURCE_DIR}/man/it/man1/zefro.1 man/it/man1/zefro.1)
zefro_gzip(${PROJECT_SOURCE_DIR}/packaging/debian/changelog changelog)
get_property(zefro_gzipped GLOBAL PROPERTY zefro_gzipped)
add_custom_target(zefro_docs ALL DEPENDS ${zefro_gzipped})

# The copyright file in Debian's machine-readable format, made from LICENSE so
# the two never disagree: the holder from its copyright line, the licence text
# from the permission notice on, each line indented and blank lines as " .".
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE zefro_license)
if(NOT zefro_license MATCHES "Copyright \\(c\\) ([^\n]+)\n")
    message(FATAL_ERROR "LICENSE has no \"Copyright (c) <year> <holder>\" line")
endif()
set(zefro_copyright_holder ${CMAKE_MATCH_1})
string(FIND "${zefro_license}" "Permission is hereby granted" zefro_notice_start)
if(zefro_notice_start LESS 0)
    message(FATAL_ERROR "LICENSE has no MIT permission notice")
endif()
string(SUBSTRING "${zefro_license}" ${zefro_notice_start} -1 zefro_license_text)
string(STRIP "${zefro_license_text}" zefro_license_text)
string(REGEX REPLACE "\n\n" "\n.\n" zefro_license_text "${zefro_license_text}")
string(REGEX REPLACE "\n" "\n " zefro_license_text " ${zefro_license_text}")
configure_file(${PROJECT_SOURCE_DIR}/packaging/debian/copyright.in
               ${zefro_docs_dir}/copyright @ONLY)

install(FILES ${zefro_docs_dir}/man/man1/zefro.1.gz DESTINATION share/man/man1)
install(FILES ${zefro_docs_dir}/man/it/man1/zefro.1.gz DESTINATION share/man/it/man1)
install(FILES ${zefro_docs_dir}/changelog.gz ${zefro_docs_dir}/copyright
        DESTINATION share/doc/zefro)
