# Creates one database file from a schema script: CREATE DATABASE is prepended here so the
# schema files stay free of paths.
file(REMOVE ${OUT})
get_filename_component(dir ${OUT} DIRECTORY)
file(MAKE_DIRECTORY ${dir})
file(READ ${SCHEMA} body)
set(script ${OUT}.sql)
file(WRITE ${script} "SET SQL DIALECT 3;\nCREATE DATABASE '${OUT}' USER 'SYSDBA' PAGE_SIZE 8192 DEFAULT CHARACTER SET WIN1252;\n${body}\nCOMMIT;\n")
execute_process(COMMAND ${ISQL} -q -b -i ${script} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR err)
    file(REMOVE ${OUT})
    message(FATAL_ERROR "isql-fb failed on ${SCHEMA}: ${out}${err}")
endif()
file(REMOVE ${script})
