# Run by CPack on the staged files of the Debian package, before it is
# packed: Debian keeps manual pages and the changelog compressed, without a
# time stamp (gzip -9n), and the changelog of a native package is
# changelog.gz beside the copyright file.
set(root ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(doc ${root}/share/doc/${CPACK_PACKAGE_NAME})
file(COPY_FILE ${CPACK_NUK_CHANGELOG} ${doc}/changelog)
file(GLOB_RECURSE pages LIST_DIRECTORIES false ${root}/share/man/*.[1-9])
foreach(file IN LISTS pages ITEMS ${doc}/changelog)
    execute_process(COMMAND gzip -9nf ${file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
