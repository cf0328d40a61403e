# Runs PROGRAM with ARGS ("|"-separated) and fails unless it exits with
# EXPECTED_EXIT and its standard output matches EXPECTED_OUT and its error
# output EXPECTED_ERR (regular expressions; empty: anything).
string(REPLACE "|" ";" arguments "${ARGS}")
execute_process(COMMAND ${PROGRAM} ${arguments}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code STREQUAL EXPECTED_EXIT)
    message(FATAL_ERROR "exit code ${code}, expected ${EXPECTED_EXIT}\nout: ${out}\nerr: ${err}")
endif()
if(EXPECTED_OUT AND NOT out MATCHES "${EXPECTED_OUT}")
    message(FATAL_ERROR "output does not match ${EXPECTED_OUT}:\n${out}")
endif()
if(EXPECTED_ERR AND NOT err MATCHES "${EXPECTED_ERR}")
    message(FATAL_ERROR "error output does not match ${EXPECTED_ERR}:\n${err}")
endif()
