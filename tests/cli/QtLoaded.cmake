# Runs PROGRAM with ARGS ("|"-separated) and fails unless it exits with 0
# and has loaded Qt (EXPECT_QT true) or not (false), as the dynamic loader
# reports every object it loads, at start and later, under LD_DEBUG=files.
string(REPLACE "|" ";" arguments "${ARGS}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_DEBUG=files ${PROGRAM} ${arguments}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code STREQUAL "0")
    message(FATAL_ERROR "exit code ${code}\nout: ${out}\nerr: ${err}")
endif()
if(NOT err MATCHES "file=[^ ]*\\.so")
    message(FATAL_ERROR "the dynamic loader reported no object loaded:\n${err}")
endif()
if(err MATCHES "file=[^ ]*libQt6")
    set(loaded TRUE)
else()
    set(loaded FALSE)
endif()
if(EXPECT_QT AND NOT loaded)
    message(FATAL_ERROR "Qt was not loaded")
elseif(NOT EXPECT_QT AND loaded)
    string(REGEX MATCH "file=[^ ]*libQt6[^\n]*" first "${err}")
    message(FATAL_ERROR "Qt was loaded: ${first}")
endif()
