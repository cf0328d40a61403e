# The bash completion offers the words that nuk's help lists: the same
# commands, the same long options, and the values that --unit and --edition
# take.
include(${CMAKE_CURRENT_LIST_DIR}/NukHelp.cmake)
string(REGEX MATCHALL "--[a-z][a-z-]*" helpOptions "${allHelp}")
# The values of an option as its help shows them: "--unit keV|MeV".
foreach(option IN ITEMS unit edition)
    string(REGEX MATCH "--${option} +([A-Za-z0-9]+(\\|[A-Za-z0-9]+)+)" found "${help}")
    if(NOT found)
        message(FATAL_ERROR "no values of --${option} in nuk --help:\n${help}")
    endif()
    string(REPLACE "|" ";" help_${option} "${CMAKE_MATCH_1}")
endforeach()

# The completion's words: its lines local NAME="word word ...".
file(READ ${COMPLETION} script)
foreach(name IN ITEMS commands options units editions)
    if(NOT script MATCHES "\n *local ${name}=\"([^\"]*)\"")
        message(FATAL_ERROR "no list ${name} in ${COMPLETION}")
    endif()
    string(REPLACE " " ";" script_${name} "${CMAKE_MATCH_1}")
endforeach()

function(expect_same what fromHelp fromScript)
    set(a ${${fromHelp}})
    set(b ${${fromScript}})
    foreach(list IN ITEMS a b)
        list(REMOVE_DUPLICATES ${list})
        list(SORT ${list})
    endforeach()
    if(NOT a STREQUAL b)
        message(FATAL_ERROR "${what} differ\n  --help:     ${a}\n  completion: ${b}")
    endif()
endfunction()
expect_same("commands" helpCommands script_commands)
expect_same("long options" helpOptions script_options)
expect_same("units" help_unit script_units)
expect_same("editions" help_edition script_editions)
message(STATUS "commands: ${helpCommands}; options: ${helpOptions}")
