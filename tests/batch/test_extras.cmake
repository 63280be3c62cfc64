# The import's workbooks are written by libxlsxwriter (and altered with libzip) in the tests;
# the .xls, .ods and .csv files are those of the workbook tests, beside their generator; the files
# LibreOffice and Gnumeric saved are in tests/workbook/office/.
target_link_libraries(test_batch PRIVATE PkgConfig::XLSXWRITER PkgConfig::LIBZIP)
target_compile_definitions(test_batch PRIVATE
    WORKBOOK_DATA_DIR="${CMAKE_CURRENT_LIST_DIR}/../workbook/data")
