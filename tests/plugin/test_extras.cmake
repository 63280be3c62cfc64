# Two host programs of the plug-in: one exports SetLibOpen from its executable, the other
# does not. The tests run copies of them from a temporary home folder, so that the library
# finds its dbconfig.ini beside the running program.
foreach(kind exporting plain)
    set(host plugin_host_${kind})
    add_executable(${host} ${CMAKE_CURRENT_SOURCE_DIR}/plugin/host/plugin_host.cpp)
    calc_warnings(${host})
    target_include_directories(${host} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${host} PRIVATE Qt6::Widgets ${CMAKE_DL_LIBS})
    add_dependencies(${host} calculos)
    if(kind STREQUAL "exporting")
        target_compile_definitions(${host} PRIVATE CALC_HOST_EXPORTS_SETLIBOPEN)
        set_target_properties(${host} PROPERTIES ENABLE_EXPORTS ON)
    endif()
    add_dependencies(test_plugin ${host})
endforeach()
target_compile_definitions(test_plugin PRIVATE
    CALC_PLUGIN_LIBRARY="$<TARGET_FILE:calculos>"
    CALC_HOST_EXPORTING="$<TARGET_FILE:plugin_host_exporting>"
    CALC_HOST_PLAIN="$<TARGET_FILE:plugin_host_plain>")
