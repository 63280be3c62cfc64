# Workbook fixtures are written by libxlsxwriter and libzip; the .xls, .ods and .csv files are
# kept in data/ beside their generator.
target_link_libraries(test_workbook PRIVATE PkgConfig::XLSXWRITER)
target_compile_definitions(test_workbook PRIVATE
    WORKBOOK_DATA_DIR="${CMAKE_CURRENT_LIST_DIR}/data")
