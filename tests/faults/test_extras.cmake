# The programs the fault tests run as whole processes.
add_dependencies(test_faults calc-script calc-lote)
if(TARGET calc-host)
    add_dependencies(test_faults calc-host calculos)
    target_compile_definitions(test_faults PRIVATE
        CALC_HOST_PROGRAM="$<TARGET_FILE:calc-host>"
        CALC_PLUGIN_LIBRARY="$<TARGET_FILE:calculos>")
endif()
