# Runs one screen script in a home folder of its own, made afresh from the templates. A script
# whose first line is "# home: demo" gets the demonstration catalogue (data/demo.sql) in every
# store database. With SERVER (the folder of tests/screens/screen-server) every database of the
# home is opened through that server: the screen as the script's clerk with the clerk password,
# the script's own statements as SYSDBA.
file(REMOVE_RECURSE ${WORK})
get_filename_component(bindir ${RUNNER} DIRECTORY)
set(home_options)
set(runner_options)
file(STRINGS ${SCRIPT} first_line LIMIT_COUNT 1)
if(first_line MATCHES "^#[ \t]*home:[ \t]*demo[ \t]*$")
    get_filename_component(screens_dir ${SCRIPT} DIRECTORY)
    get_filename_component(source_dir ${screens_dir}/../.. ABSOLUTE)
    list(APPEND home_options --sql ${source_dir}/data/demo.sql)
endif()
if(SERVER)
    file(STRINGS ${SCRIPT} as_sysdba REGEX "^[ \t]*open[ \t]+[Ss][Yy][Ss][Dd][Bb][Aa]([ \t]|$)")
    if(as_sysdba)
        message(FATAL_ERROR "${SCRIPT} opens the screen as SYSDBA: a clerk never is SYSDBA, and "
                            "on the server the screen must work with the rights of a clerk")
    endif()
    file(STRINGS ${SERVER}/port port LIMIT_COUNT 1)
    file(STRINGS ${SERVER}/sysdba.password sysdba_password LIMIT_COUNT 1)
    list(APPEND home_options --server 127.0.0.1/${port})
    list(APPEND runner_options --password-file ${SERVER}/clerk.password)
    # The client library's own variable: the password of the runner's SYSDBA connections.
    set(ENV{ISC_PASSWORD} "${sysdba_password}")
endif()
execute_process(COMMAND ${bindir}/calc-make-home --templates ${TEMPLATES} ${home_options} ${WORK}
    RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "could not make the home folder ${WORK}")
endif()
execute_process(COMMAND ${RUNNER} --home ${WORK} ${runner_options} ${SCRIPT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "screen script failed: ${SCRIPT}")
endif()
