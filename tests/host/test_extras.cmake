# The host's code, and the built host and plug-in for the tests that run them.
target_link_libraries(test_host PRIVATE calc_host)
add_dependencies(test_host calc-host calculos)
target_compile_definitions(test_host PRIVATE
    CALC_HOST_PROGRAM="$<TARGET_FILE:calc-host>"
    CALC_PLUGIN_LIBRARY="$<TARGET_FILE:calculos>")
# The one QApplication of a Qt test program.
target_sources(test_host PRIVATE ${PROJECT_SOURCE_DIR}/tests/qtview/qt_environment.cpp)
# Every program, for the test of their command lines, and the version they must show.
add_dependencies(test_host calc-script calc-lote calc-make-home calc-make-demo-batch)
target_compile_definitions(test_host PRIVATE CALC_PROJECT_VERSION="${PROJECT_VERSION}")
