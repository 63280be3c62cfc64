# Runs one screen script in a home folder of its own, made afresh from the templates.
file(REMOVE_RECURSE ${WORK})
get_filename_component(bindir ${RUNNER} DIRECTORY)
execute_process(COMMAND ${bindir}/calc-make-home --templates ${TEMPLATES} ${WORK}
    RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "could not make the home folder ${WORK}")
endif()
execute_process(COMMAND ${RUNNER} --home ${WORK} ${SCRIPT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "screen script failed: ${SCRIPT}")
endif()
