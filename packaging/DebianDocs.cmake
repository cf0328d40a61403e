# Run by CPack on the staged files of the Debian packages, before they are
# packed: Debian keeps manual pages and the changelog compressed, without a
# time stamp (gzip -9n), and the changelog of a native package is
# changelog.gz beside the copyright file. Each package (component) is staged
# in a folder of its own; every documentation folder with a copyright file
# gets the changelog.
file(GLOB components LIST_DIRECTORIES true ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*)
foreach(component IN LISTS components)
    set(root ${component}${CPACK_PACKAGING_INSTALL_PREFIX})
    file(GLOB copyrights LIST_DIRECTORIES false ${root}/share/doc/*/copyright)
    file(GLOB_RECURSE pages LIST_DIRECTORIES false ${root}/share/man/*.[1-9])
    foreach(copyright IN LISTS copyrights)
        get_filename_component(doc ${copyright} DIRECTORY)
        file(COPY_FILE ${CPACK_NUK_CHANGELOG} ${doc}/changelog)
        list(APPEND pages ${doc}/changelog)
    endforeach()
    foreach(file IN LISTS pages)
        execute_process(COMMAND gzip -9nf ${file} COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
endforeach()
