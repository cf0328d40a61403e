# Runs PROGRAM through a symbolic link in FOLDER, a folder with no data in it
# or beside it, and fails unless it exits 0 and its output matches
# EXPECTED_OUT: the program found its data from its resolved location. A
# copy of the program in the same folder must not find it, or the test
# would prove nothing.
#   cmake -DPROGRAM=... -DFOLDER=... -DARGS=a|b -DEXPECTED_OUT=regex -P RunThroughLink.cmake
string(REPLACE "|" ";" arguments "${ARGS}")
get_filename_component(name ${PROGRAM} NAME)
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER}/link ${FOLDER}/copy)

file(CREATE_LINK ${PROGRAM} ${FOLDER}/link/${name} SYMBOLIC)
execute_process(COMMAND ${FOLDER}/link/${name} ${arguments}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code STREQUAL "0" OR NOT out MATCHES "${EXPECTED_OUT}")
    message(FATAL_ERROR "through a link: exit code ${code}, output not matching "
                        "${EXPECTED_OUT}\nout: ${out}\nerr: ${err}")
endif()

file(COPY_FILE ${PROGRAM} ${FOLDER}/copy/${name})
file(CHMOD ${FOLDER}/copy/${name} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
execute_process(COMMAND ${FOLDER}/copy/${name} ${arguments}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(code STREQUAL "0" AND out MATCHES "${EXPECTED_OUT}")
    message(FATAL_ERROR "a copy without its data beside it found them too:\n${out}")
endif()
file(REMOVE_RECURSE ${FOLDER})
