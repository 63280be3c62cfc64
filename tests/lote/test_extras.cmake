# The program's code for the unit tests, and the built programs for the tests that run them.
target_link_libraries(test_lote PRIVATE calc_lote)
add_dependencies(test_lote calc-lote calc-make-demo-batch)
