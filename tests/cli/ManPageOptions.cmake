# The man page and the program's help list the same long options and the
# same commands: every one the page names is known to --help, and back.
include(${CMAKE_CURRENT_LIST_DIR}/NukHelp.cmake)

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
list(SORT helpCommands)
if(NOT entries STREQUAL helpCommands)
    message(FATAL_ERROR "commands differ\n  --help:   ${helpCommands}\n  man page: ${entries}")
endif()
message(STATUS "options: ${helpOptions}; commands: ${helpCommands}")
