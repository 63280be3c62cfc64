# The program's code for the unit tests, and the built programs for the tests that run them.
target_link_libraries(test_lote PRIVATE calc_lote)
add_dependencies(test_lote calc-lote calc-make-demo-batch)
# The workbook of the import stopped by a signal is written with the workbook tests' zip writer.
target_sources(test_lote PRIVATE ${PROJECT_SOURCE_DIR}/tests/workbook/zip_writer.cpp)
target_link_libraries(test_lote PRIVATE PkgConfig::LIBZIP)
