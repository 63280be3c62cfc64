# Runs one screen script in a home folder of its own, made afresh from the templates. A script
# whose first line is "# home: demo" gets the demonstration catalogue (data/demo.sql) in every
# store database.
file(REMOVE_RECURSE ${WORK})
get_filename_component(bindir ${RUNNER} DIRECTORY)
set(home_data)
file(STRINGS ${SCRIPT} first_line LIMIT_COUNT 1)
if(first_line MATCHES "^#[ \t]*home:[ \t]*demo[ \t]*$")
    get_filename_component(screens_dir ${SCRIPT} DIRECTORY)
    get_filename_component(source_dir ${screens_dir}/../.. ABSOLUTE)
    set(home_data --sql ${source_dir}/data/demo.sql)
endif()
execute_process(COMMAND ${bindir}/calc-make-home --templates ${TEMPLATES} ${home_data} ${WORK}
    RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "could not make the home folder ${WORK}")
endif()
execute_process(COMMAND ${RUNNER} --home ${WORK} ${SCRIPT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "screen script failed: ${SCRIPT}")
endif()
