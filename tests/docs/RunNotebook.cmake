# Runs a notebook as a reader runs it, every cell in order, on a copy in
# FOLDER (the source keeps no outputs and is never rewritten), and fails
# when a cell raises or a figure in FIGURES was not written beside it.
#   cmake -DJUPYTER=jupyter -DNOTEBOOK=tour.ipynb -DFOLDER=out -DFIGURES=a.png -P RunNotebook.cmake
file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER})
get_filename_component(name ${NOTEBOOK} NAME)
file(COPY_FILE ${NOTEBOOK} ${FOLDER}/${name})
execute_process(
    COMMAND ${JUPYTER} nbconvert --to notebook --execute --inplace
            --ExecutePreprocessor.timeout=300 ${FOLDER}/${name}
    WORKING_DIRECTORY ${FOLDER}
    RESULT_VARIABLE code)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "${name}: a cell failed (jupyter nbconvert exited with ${code})")
endif()
foreach(figure IN LISTS FIGURES)
    if(NOT EXISTS ${FOLDER}/${figure})
        message(FATAL_ERROR "${name} drew no ${figure}")
    endif()
endforeach()
message(STATUS "${name}: every cell ran; executed copy ${FOLDER}/${name}")
