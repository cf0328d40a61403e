# What nuk's help says, for the scripts that keep other texts in step with it:
# `help` (the program's --help), `helpCommands` (its commands) and `allHelp`
# (the program's help followed by every command's).
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE code)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "nuk --help exited with ${code}")
endif()

# The commands: the lines under "Subcommands:" up to the next blank line.
string(REGEX MATCH "Subcommands:\n([^\n]+\n)+" listing "${help}")
string(REGEX MATCHALL "\n  [a-z]+ " helpCommands "${listing}")
list(TRANSFORM helpCommands STRIP)
if(NOT helpCommands)
    message(FATAL_ERROR "no command in nuk --help:\n${help}")
endif()
set(allHelp "${help}")
foreach(name IN LISTS helpCommands)
    execute_process(COMMAND ${PROGRAM} ${name} --help OUTPUT_VARIABLE commandHelp RESULT_VARIABLE code)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "nuk ${name} --help exited with ${code}")
    endif()
    string(APPEND allHelp "${commandHelp}")
endforeach()
