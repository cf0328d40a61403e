# The man page and the program's help list the same long options and the
# same commands: every one the page names is known to --help, and back.
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE code)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "nuk --help exited with ${code}")
endif()

# The commands: the lines under "Subcommands:" up to the next blank line.
string(REGEX MATCH "Subcommands:\n([^\n]+\n)+" listing "${help}")
string(REGEX MATCHALL "\n  [a-z]+ " names "${listing}")
list(TRANSFORM names STRIP)
if(NOT names)
    message(FATAL_ERROR "no command in nuk --help:\n${help}")
endif()
set(allHelp "${help}")
foreach(name IN LISTS names)
    execute_process(COMMAND ${PROGRAM} ${name} --help OUTPUT_VARIABLE commandHelp RESULT_VARIABLE code)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "nuk ${name} --help exited with ${code}")
    endif()
    string(APPEND allHelp "${commandHelp}")
endforeach()

file(READ ${MAN_PAGE} page)

# Long options: "--name" in the help, "\-\-name" in roff.
string(REGEX MATCHALL "--[a-z][a-z-]*" helpOptions "${allHelp}")
string(REGEX MATCHALL "\\\\-\\\\-[a-z][a-z-]*" pageOptions "${page}")
list(TRANSFORM pageOptions REPLACE "\\\\-" "-")
foreach(list IN ITEMS helpOptions pageOptions)
    list(REMOVE_DUPLICATES ${list})
    list(SORT ${list})
endforeach()
if(NOT helpOptions STREQUAL pageOptions)
    message(FATAL_ERROR "long options differ\n  --help:   ${helpOptions}\n  man page: ${pageOptions}")
endif()

# Commands: each is an entry (.TP, then .B/.BI/.BR name) of the COMMANDS section.
string(REGEX MATCH "\n\\.SH COMMANDS\n.*" commands "${page}")
string(REGEX REPLACE "\n\\.SH [^C].*" "" commands "${commands}")
string(REGEX MATCHALL "\\.TP\n\\.B[IR]? \"?[a-z]+" entries "${commands}")
list(TRANSFORM entries REPLACE "\\.TP\n\\.B[IR]? \"?" "")
list(SORT entries)
list(SORT names)
if(NOT entries STREQUAL names)
    message(FATAL_ERROR "commands differ\n  --help:   ${names}\n  man page: ${entries}")
endif()
message(STATUS "options: ${helpOptions}; commands: ${names}")
