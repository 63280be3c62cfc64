// The .ods, .xls and .csv readers on the files in data/ (made by data/make_data.py).
#include "os/temp_folder.h"
#include "platform/workbook/workbook.h"
#include "workbook/cell_printer.h"

#include <filesystem>
#include <gtest/gtest.h>

using test::date;
using test::number;
using test::text;
using workbook::Cell;

namespace {

// Opens sample workbooks in three formats through one call, openWorkbook, and compares chosen
// cells with typed values. Each test hands expectCells a table of column, line and value, and
// sheetError turns the refusal of a sheet number into text that can be compared whole. The default
// Cell stands for a place that holds nothing, which the readers must keep apart from an error,
// even far past the data. Lines in a table may go backwards, so a sheet can't rely on being asked
// downwards.
const Cell kEmpty;

std::string dataFile(const std::string& name) {
    return WORKBOOK_DATA_DIR "/" + name;
}

struct Expected {
    const char* column;
    int line;
    Cell value;
};

// A mismatch is reported with its place, such as G2, and the loop goes on, so one run shows all
// the wrong cells.
void expectCells(workbook::Sheet& sheet, const std::vector<Expected>& cells) {
    for (const Expected& e : cells)
        EXPECT_EQ(sheet.cell(e.column, e.line), e.value) << e.column << e.line;
}

// Only the call to sheet stands in the try, so the message comes from choosing the sheet and not
// from reading it. A number that is accepted gives "no error", which then fails the comparison.
std::string sheetError(workbook::Workbook& book, int number) {
    try {
        book.sheet(number);
    } catch (const platform::Error& error) {
        return error.what();
    }
    return "no error";
}

} // namespace

TEST(Ods, ReadsRepeatsCoveredCellsAndValueTypes) {
    const auto book = workbook::openWorkbook(dataFile("precos.ods"));
    const auto sheet = book->sheet(1);
    expectCells(*sheet, {
                            {"A", 1, text("Código")},
                            {"B", 1, text("Empresa")},
                            {"C", 1, kEmpty},
                            {"A", 2, number(1000001)},
                            {"b", 2, text(" maruceda ")},
                            {"C", 2, number(0.15)}, // a percentage repeated over two columns
                            {"D", 2, number(0.15)},
                            {"E", 2, number(12.5)}, // a currency over a merged cell
                            {"F", 2, kEmpty},       // covered by E
                            {"G", 2, number(1)},
                            {"A", 3, number(1000001)}, // the row repeated three times
                            {"D", 4, number(0.15)},
                            {"A", 5, kEmpty},
                            {"A", 10, date(45366.5)},
                            {"B", 10, text("Pneu  aro 26\nsegunda")}, // the comment left out
                            {"C", 10, text("#DIV/0!")},
                            {"D", 10, date(0.25)}, // a time is marked as a date too
                            {"E", 10, text("valor")},
                            {"A", 11, kEmpty},
                            {"A", 1048576, kEmpty},
                        });
    // An earlier line reads again from the start.
    EXPECT_EQ(sheet->cell("A", 2), number(1000001));
    EXPECT_EQ(book->sheet(2)->cell("A", 1), text("segunda aba"));
    EXPECT_EQ(sheetError(*book, 3), "Planilha inválida: precos.ods: a aba 3 não existe (há 2)");
    // Sheet numbers start at 1, so 0 is refused with the same message as 3.
    EXPECT_EQ(sheetError(*book, 0), "Planilha inválida: precos.ods: a aba 0 não existe (há 2)");
}

TEST(Xls, ReadsNumbersTextsBooleansAndErrors) {
    const auto book = workbook::openWorkbook(dataFile("precos.xls"));
    const auto sheet = book->sheet(1);
    expectCells(*sheet, {
                            {"A", 1, text("Código")},
                            {"B", 1, text("Empresa")},
                            {"A", 2, number(1000001)},
                            {"B", 2, text(" maruceda ")},
                            {"C", 2, number(12.5)},
                            {"D", 2, number(1)},
                            {"E", 2, text("#N/A")},
                            {"AB", 4, number(7)},
                            {"A", 3, kEmpty},
                            {"A", 70000, kEmpty},
                            {"IW", 1, kEmpty},
                        });
    EXPECT_EQ(book->sheet(2)->cell("A", 1), text("segunda aba"));
    EXPECT_EQ(sheetError(*book, 3), "Planilha inválida: precos.xls: a aba 3 não existe (há 2)");
}

TEST(Csv, DetectsSeparatorEncodingAndBrazilianNumbers) {
    // Just the sheet is kept here, so it has to go on reading after the caller has let the
    // workbook go.
    const auto utf8 = workbook::openWorkbook(dataFile("precos-utf8.csv"))->sheet(1);
    // Lines count records and not line breaks: D5 holds a break inside its text, and A6 is already
    // empty.
    expectCells(*utf8, {
                           {"A", 1, text("Código")}, // the byte-order mark dropped
                           {"C", 1, text("Preço")},
                           {"A", 2, number(1000001)},
                           {"B", 2, text(" maruceda ")},
                           {"C", 2, number(12.5)},
                           {"D", 2, text("com ; e \"aspas\"")},
                           {"C", 3, number(1234.5)},
                           {"D", 3, text("12,50 R$")}, // not a number: a text
                           {"A", 4, kEmpty},
                           {"A", 5, number(1000003)},
                           {"C", 5, number(-7)},
                           {"D", 5, text("duas\nlinhas")},
                           {"A", 6, kEmpty},
                       });
    const auto ansi = workbook::openWorkbook(dataFile("precos-1252.csv"))->sheet(1);
    expectCells(*ansi, {
                           {"A", 1, text("Código")},
                           {"B", 2, text("MARUÇEDA")},
                           {"C", 2, number(12.5)},
                           {"C", 3, number(3)},
                       });
    EXPECT_EQ(sheetError(*workbook::openWorkbook(dataFile("precos-1252.csv")), 2),
              "Planilha inválida: precos-1252.csv: a aba 2 não existe (há 1)");
}
