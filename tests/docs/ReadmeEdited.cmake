# Copies README to COPY with the first output line of its first example
# changed, and expects SCRIPT to find the change, and then, after --update,
# to find the copy as a fresh run prints it. OPTIONS go to every run of
# SCRIPT.
file(READ ${README} text)
string(FIND "${text}" "```console\n$ " start)
if(start EQUAL -1)
    message(FATAL_ERROR "no console example with a command in ${README}")
endif()
string(SUBSTRING "${text}" ${start} -1 rest)
string(REGEX MATCH "^```console\n\\$ [^\n]*\n" commandLines "${rest}")
string(LENGTH "${commandLines}" length)
math(EXPR outputStart "${start} + ${length}")
string(SUBSTRING "${text}" 0 ${outputStart} before)
string(SUBSTRING "${text}" ${outputStart} -1 after)
file(WRITE ${COPY} "${before}EDITED-BY-TEST ${after}")

execute_process(COMMAND bash ${SCRIPT} --check --nuk ${PROGRAM} --readme ${COPY} ${OPTIONS}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 1)
    message(FATAL_ERROR "the check of an edited example exited with ${code}, expected 1\n${out}${err}")
endif()
if(NOT out MATCHES "\n-EDITED-BY-TEST ")
    message(FATAL_ERROR "the check's difference does not show the edited line:\n${out}")
endif()

execute_process(COMMAND bash ${SCRIPT} --update --nuk ${PROGRAM} --readme ${COPY} ${OPTIONS}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "--update exited with ${code}\n${out}${err}")
endif()
execute_process(COMMAND bash ${SCRIPT} --check --nuk ${PROGRAM} --readme ${COPY} ${OPTIONS}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "the check after --update exited with ${code}\n${out}${err}")
endif()
file(READ ${COPY} updated)
string(FIND "${updated}" "EDITED-BY-TEST " edited)
if(NOT edited EQUAL -1)
    message(FATAL_ERROR "--update left the edited line in ${COPY}")
endif()
