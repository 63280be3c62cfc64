/*
 * Checks how .xlsx workbooks are read through openWorkbook, sheet and cell, with two kinds of
 * input. writePriceList has libxlsxwriter produce a realistic file, while handMadeSheet zips XML
 * fragments to reach layouts, styles and faults chosen by each test. The fixture's folder holds
 * the files, and the expected values come from the helpers text, number and date. The number
 * format test needs no file and calls isDateFormat directly.
 */
#include "os/temp_folder.h"
#include "platform/workbook/number_format.h"
#include "platform/workbook/workbook.h"
#include "platform/workbook/xlsx_styles.h"
#include "workbook/cell_printer.h"
#include "workbook/zip_writer.h"

#include <gtest/gtest.h>
#include <xlsxwriter.h>

using test::number;
using test::text;
using workbook::Cell;

namespace {

// Price-list-like workbook: a worksheet, a chart sheet, a second worksheet.
void writePriceList(const std::string& path) {
    lxw_workbook* book = workbook_new(path.c_str());
    lxw_worksheet* prices = workbook_add_worksheet(book, "Preços");
    // Placed between the two worksheets so that a reader counting every tab would return the wrong
    // sheet 2.
    lxw_chartsheet* chartSheet = workbook_add_chartsheet(book, "Gráfico");
    lxw_worksheet* other = workbook_add_worksheet(book, "Outra");
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    lxw_format* dateFormat = workbook_add_format(book);
    format_set_num_format(dateFormat, "dd/mm/yyyy");

    worksheet_write_string(prices, 0, 0, "Código", nullptr);
    worksheet_write_string(prices, 0, 1, "Empresa", nullptr);
    worksheet_write_number(prices, 1, 0, 1000001, nullptr);
    worksheet_write_string(prices, 1, 1, " maruceda ", nullptr);
    worksheet_write_number(prices, 1, 2, 12.5, nullptr);
    worksheet_write_boolean(prices, 1, 3, 1, nullptr);
    worksheet_write_boolean(prices, 1, 4, 0, nullptr);
    lxw_datetime date{2024, 3, 15, 12, 0, 0};
    worksheet_write_datetime(prices, 1, 5, &date, dateFormat);
    worksheet_write_string(prices, 1, 26, "coluna AA", nullptr); // AA2
    // The struct's text pointer isn't const, hence the casts. A null format leaves a run plain,
    // and the null pointer ends the list.
    lxw_rich_string_tuple plain{nullptr, const_cast<char*>("Pneu ")};
    lxw_rich_string_tuple strong{bold, const_cast<char*>("Aro 26")};
    lxw_rich_string_tuple* rich[] = {&plain, &strong, nullptr};
    worksheet_write_rich_string(prices, 2, 1, rich, nullptr); // B3
    worksheet_write_string(prices, 2, 2, "", nullptr);        // an empty text is not written
    worksheet_write_number(prices, 5, 0, 1000001, nullptr);   // A6 after empty lines
    worksheet_write_string(prices, 5, 1, "Código", nullptr);  // a repeated shared string

    lxw_chart* chart = workbook_add_chart(book, LXW_CHART_BAR);
    chart_add_series(chart, nullptr, "=Preços!$A$2:$A$6");
    chartsheet_set_chart(chartSheet, chart);

    worksheet_write_string(other, 0, 0, "segunda aba", nullptr);
    // The file is written only here. A failed ASSERT_EQ returns from this function alone, so the
    // calling test goes on and then fails at opening or reading.
    ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
}

class Xlsx : public ::testing::Test {
protected:
    TempFolder folder;

    // Zips `cells` as the only worksheet and opens it. The workbook is a temporary that dies at
    // the return, so every test using this also relies on a sheet outliving its workbook. Each
    // call replaces the same file; use one sheet at a time.
    std::unique_ptr<workbook::Sheet> handMadeSheet(const std::string& cells,
                                                   const std::string& sharedStrings = {},
                                                   const std::string& styles = {}) {
        // The error messages quote this name, so the prefix in the malformed-sheet test must
        // change with it.
        const std::string path = folder.file("feita.xlsx");
        test::writeZip(path, test::xlsxParts(test::worksheetXml(cells), sharedStrings, styles));
        return workbook::openWorkbook(path)->sheet(1);
    }

    // The message of the error that reading every cell of lines 1 to 3 raises; empty if none.
    std::string readError(const std::string& cells, const std::string& sharedStrings = {}) {
        // Opening is inside the try as well, so a fault counts whether it shows up at opening or
        // at a cell. A fault that shows only when reading beyond C3 would go unseen.
        try {
            const auto sheet = handMadeSheet(cells, sharedStrings);
            for (int line = 1; line <= 3; ++line)
                for (const char* column : {"A", "B", "C"})
                    sheet->cell(column, line);
        } catch (const platform::Error& error) {
            EXPECT_EQ(error.className(), "EOleException");
            return error.what();
        }
        return {};
    }
};

} // namespace

TEST_F(Xlsx, ReadsWhatLibxlsxwriterWrote) {
    const std::string path = folder.file("precos.xlsx");
    writePriceList(path);
    const auto book = workbook::openWorkbook(path);
    const auto sheet = book->sheet(1);

    EXPECT_EQ(sheet->cell("A", 1), text("Código"));
    // Column letters are accepted in either case, here and in "aa" below.
    EXPECT_EQ(sheet->cell("a", 2), number(1000001));
    EXPECT_EQ(sheet->cell("B", 2), text(" maruceda "));
    EXPECT_EQ(sheet->cell("C", 2), number(12.5));
    EXPECT_EQ(sheet->cell("D", 2), number(1)); // booleans as 1 and 0
    EXPECT_EQ(sheet->cell("E", 2), number(0));
    EXPECT_EQ(sheet->cell("F", 2), test::date(45366.5)); // 15/03/2024 12:00 as its serial number
    EXPECT_EQ(sheet->cell("aa", 2), text("coluna AA"));
    EXPECT_EQ(sheet->cell("Z", 2), Cell());
    EXPECT_EQ(sheet->cell("B", 3), text("Pneu Aro 26")); // rich-text runs joined
    EXPECT_EQ(sheet->cell("A", 3), Cell());
    EXPECT_EQ(sheet->cell("A", 4), Cell()); // lines with nothing
    EXPECT_EQ(sheet->cell("A", 5), Cell());
    EXPECT_EQ(sheet->cell("B", 6), text("Código"));
    EXPECT_EQ(sheet->cell("A", 6), number(1000001));
    EXPECT_EQ(sheet->cell("A", 7), Cell()); // past the end
    EXPECT_EQ(sheet->cell("A", 1000), Cell());
    // An earlier line reads the sheet again.
    EXPECT_EQ(sheet->cell("B", 2), text(" maruceda "));
    // Going forward again after the step back must still find the last line.
    EXPECT_EQ(sheet->cell("A", 6), number(1000001));

    // The chart sheet is not a worksheet; a sheet outlives its workbook.
    auto second = book->sheet(2);
    EXPECT_EQ(second->cell("A", 1), text("segunda aba"));
}

TEST_F(Xlsx, SheetNumbersAndColumnLettersOutsideTheWorkbookAreErrors) {
    const std::string path = folder.file("precos.xlsx");
    writePriceList(path);
    const auto book = workbook::openWorkbook(path);
    // Worksheets count from 1 and the chart sheet is left out, so the file's three tabs give 1 and
    // 2 as valid numbers and 3 as the first one past the end.
    for (int number : {0, -1, 3}) {
        try {
            book->sheet(number);
            ADD_FAILURE() << number;
        } catch (const platform::Error& error) {
            // The message carries the bare file name, without the folder, and the count of
            // worksheets.
            EXPECT_EQ(std::string(error.what()), "Planilha inválida: precos.xlsx: a aba " +
                                                     std::to_string(number) + " não existe (há 2)");
        }
    }
    const auto sheet = book->sheet(1);
    // Respectively no letters, a digit, the column after the last (XFD is 24 * 676 + 6 * 26 + 4 =
    // 16384), four letters, a letter outside A to Z and a leading blank that isn't trimmed.
    for (const char* letters : {"", "A1", "XFE", "AAAA", "Ç", " B"})
        EXPECT_THROW(sheet->cell(letters, 2), platform::Error) << letters;
    EXPECT_THROW(sheet->cell("A", 0), platform::Error);
    // The last allowed column is valid even though nothing is written there: empty, not an error.
    EXPECT_EQ(sheet->cell("XFD", 2), Cell());
}

TEST_F(Xlsx, ReadsCellTypesAndLayoutsOtherWritersUse) {
    // Cells refer to these by index from 0: "zero", the rich text "rico " and an empty text.
    const std::string strings =
        R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
        R"(<si><t>zero</t></si>)"
        R"(<si><r><t>ri</t></r><r><rPr><b/></rPr><t xml:space="preserve">co </t></r>)"
        R"(<rPh sb="0" eb="1"><t>FONÉTICA</t></rPh></si>)"
        R"(<si><t/></si></sst>)";
    // A cell without "r" takes the column after the previous one, and a row without "r" the next
    // line. The first row thus fills A1 and B1 and jumps to E1; the second fills A3 to I3.
    const auto sheet = handMadeSheet(
        // A dimension that lies, rows and cells without "r", gaps, every cell type.
        R"(<row><c t="s"><v>0</v></c><c t="s"><v>1</v></c><c r="E1" t="s"><v>2</v></c></row>)"
        R"(<row r="3"><c r="A3" t="inlineStr"><is><r><t>em </t></r><r><t>linha</t></r>)"
        R"(<rPh><t>X</t></rPh></is></c><c t="e"><v>#N/A</v></c><c t="str"><f>A1</f>)"
        R"(<v>fórmula</v></c><c t="d"><v>2024-03-15T06:00:00</v></c><c t="b"><v>1</v></c>)"
        R"(<c><v> -1.5E3 </v></c><c><f>1+1</f></c><c s="1"/><c t="inlineStr"><is><t>  </t></is></c></row>)"
        R"(<row><c r="B4"><v>7</v></c></row>)",
        strings);
    EXPECT_EQ(sheet->cell("A", 1), text("zero"));
    EXPECT_EQ(sheet->cell("B", 1), text("rico ")); // runs joined, phonetic run left out
    EXPECT_EQ(sheet->cell("C", 1), Cell());
    // An empty shared string is expected as an empty text, whereas C1, which no element mentions,
    // is expected as an empty cell.
    EXPECT_EQ(sheet->cell("E", 1), text(""));
    EXPECT_EQ(sheet->cell("A", 2), Cell());
    EXPECT_EQ(sheet->cell("A", 3), text("em linha"));
    EXPECT_EQ(sheet->cell("B", 3), text("#N/A")); // errors as their text
    EXPECT_EQ(sheet->cell("C", 3), text("fórmula"));
    // An ISO date becomes a serial number like any other date: 06:00 is a quarter of a day, hence
    // .25.
    EXPECT_EQ(sheet->cell("D", 3), test::date(45366.25));
    EXPECT_EQ(sheet->cell("E", 3), number(1));
    // The blanks around the number are ignored and the exponent is applied: -1.5E3 is -1500.
    EXPECT_EQ(sheet->cell("F", 3), number(-1500));
    EXPECT_EQ(sheet->cell("G", 3), Cell()); // a formula without its value
    EXPECT_EQ(sheet->cell("H", 3), Cell()); // only a style
    // Blanks are kept in an inline text even without xml:space="preserve".
    EXPECT_EQ(sheet->cell("I", 3), text("  "));
    EXPECT_EQ(sheet->cell("B", 4), number(7)); // the row after 3 is 4
}

TEST_F(Xlsx, DecodesExcelEscapesInTexts) {
    // libxlsxwriter, as Excel, writes a carriage return as "_x000D_".
    const std::string path = folder.file("escapes.xlsx");
    lxw_workbook* book = workbook_new(path.c_str());
    worksheet_write_string(workbook_add_worksheet(book, nullptr), 0, 0, "linha\r\nnova", nullptr);
    ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
    // Both characters must come back, so the escape is undone on reading and the line feed is left
    // as it is.
    EXPECT_EQ(workbook::openWorkbook(path)->sheet(1)->cell("A", 1), text("linha\r\nnova"));

    const std::string strings =
        R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
        R"(<si><t>_x005F_x0041_ e _x0041__x00e9__x00C9_</t></si>)"
        R"(<si><t>_xD83D__xDEB2_ _xD83D_ _xDEB2_</t></si>)"
        R"(<si><t>_x41_ _xZZZZ_ _x0041 x0041_</t></si>)"
        R"(<si><r><t>_x00</t></r><r><t>41_</t></r></si></sst>)";
    const auto sheet = handMadeSheet(
        R"(<row><c t="s"><v>0</v></c><c t="s"><v>1</v></c><c t="s"><v>2</v></c>)"
        R"(<c t="s"><v>3</v></c><c t="inlineStr"><is><t>a_x000D_b_x005F_</t></is></c></row>)",
        strings);
    // Decoded output isn't scanned again: "_x005F_" gives "_", and the "x0041_" after it stays as
    // text. Hex digits count in either case, as in 00e9 and 00C9.
    EXPECT_EQ(sheet->cell("A", 1), text("_x0041_ e AéÉ"));   // "_x005F_" is the underscore
    // D83D and DEB2 combine to U+1F6B2; a half without its partner becomes U+FFFD.
    EXPECT_EQ(sheet->cell("B", 1), text("🚲 \uFFFD \uFFFD")); // a pair, lone surrogates
    // An escape needs exactly four hex digits between "_x" and "_": these have two digits, letters
    // that aren't hex, and a blank where the closing underscore belongs.
    EXPECT_EQ(sheet->cell("C", 1), text("_x41_ _xZZZZ_ _x0041 x0041_")); // no escapes
    EXPECT_EQ(sheet->cell("D", 1), text("_x0041_"));                     // each run on its own
    EXPECT_EQ(sheet->cell("E", 1), text("a\rb_"));                       // inline strings too
}

TEST_F(Xlsx, MalformedSheetsNameTheFileAndThePlace) {
    struct Case {
        std::string cells;
        std::string message;
    };
    const std::string prefix = "Planilha inválida: feita.xlsx, aba 1, posição ";
    for (const Case& c : {
             Case{R"(<row r="2"><c r="B2"><v>12,5</v></c></row>)",
                  "número \"12,5\" inválido na célula B2"},
             Case{R"(<row r="2"><c r="C2" t="s"><v>3</v></c></row>)",
                  "texto compartilhado \"3\" inexistente na célula C2"},
             Case{R"(<row r="3"/><row r="2"/>)", "linha 2 fora de ordem"},
             Case{R"(<row r="1048577"/>)", "linha \"1048577\" inválida"},
             Case{R"(<row><c r="XFE1"><v>1</v></c></row>)",
                  "referência de célula \"XFE1\" inválida"},
             Case{R"(<row><c r="XFD1"><v>1</v></c><c><v>1</v></c></row>)", "coluna além de XFD"},
             Case{R"(<row><c r="C1"><v>1</v></c><c r="B1"><v>1</v></c></row>)",
                  "coluna B fora de ordem na linha 1"},
             Case{R"(<row><c t="q"><v>1</v></c></row>)", "tipo \"q\" desconhecido na célula A1"},
             Case{R"(<row><c><v>1</v></row>)", "XML malformado (mismatched tag)"},
         }) {
        // An empty result, meaning that no error was raised, fails the prefix check below.
        const std::string message = readError(c.cells);
        EXPECT_TRUE(message.starts_with(prefix)) << message;
        // The position between the prefix and this ending isn't compared, so only the two ends are
        // fixed.
        EXPECT_TRUE(message.ends_with(": " + c.message)) << message;
    }
}

TEST(XlsxStyles, ANumberFormatShowsADateWhenItHoldsADayMonthYearOrTime) {
    // With an empty code the id alone decides, and the cases stand on both sides of the ranges: 13
    // and 23 around 14 to 22, 44 below 45. With 164 the code decides, so letters such as the d of
    // "[Red]" must not count, while "[h]" does. The last two check that an unclosed quote or
    // bracket ends quietly as no date.
    const std::vector<std::tuple<int, const char*, bool>> formats{
        {14, "", true},
        {22, "", true},
        {45, "", true},
        {47, "", true},
        {0, "", false},
        {2, "", false},
        {13, "", false},
        {23, "", false},
        {44, "", false},
        {49, "", false},
        {164, "dd/mm/yyyy", true},
        {164, "[$-416]dd/mm/yyyy", true},
        {164, "[h]:mm", true}, // elapsed time
        {164, "mmm yy", true},
        {164, "General", false},
        {164, "[$-416]#,##0", false},
        {164, "[Red]0.00;[Blue]-0.00", false},
        {164, "0.00E+00", false},
        {164, "\"dia\" 0", false},    // quoted
        {164, "0\\d", false},         // escaped
        {164, "0_m", false},          // the width of an m
        {164, "0*y", false},          // y repeated
        {164, "0;dd/mm/yyyy", false}, // the first section decides
        {164, "@", false},
        {164, "\"d", false}, // unclosed quote
        {164, "[", false},
    };
    for (const auto& [id, code, isDate] : formats)
        EXPECT_EQ(workbook::isDateFormat(id, code), isDate) << id << " " << code;
}

// The cell's "s" is an index from 0 into cellXfs, whose numFmtId leads to the format: s="3" gives
// 165, which numFmts defines as a date and time.
TEST_F(Xlsx, NumbersOfADateStyleAreMarkedAsDates) {
    // The entry in cellStyleXfs is a trap: were it counted along with cellXfs, s="1" would land on
    // format 0 and s="2" on 14, swapping the results of A1 and B1.
    const auto sheet = handMadeSheet(
        R"(<row r="1"><c r="A1" s="1"><v>46402</v></c><c r="B1" s="2"><v>46402</v></c>)"
        R"(<c r="C1" s="3"><v>46402.5</v></c><c r="D1" s="4"><v>0.1</v></c>)"
        R"(<c r="E1" s="9"><v>7</v></c><c r="F1"><v>8</v></c><c r="G1" s="x"><v>9</v></c></row>)",
        {},
        R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
        R"(<numFmts count="1"><numFmt numFmtId="165" formatCode="dd/mm/yyyy\ hh:mm"/></numFmts>)"
        R"(<cellStyleXfs count="1"><xf numFmtId="14"/></cellStyleXfs>)"
        R"(<cellXfs count="5"><xf numFmtId="0"/><xf numFmtId="14"/><xf numFmtId="4"/>)"
        R"(<xf numFmtId="165"/><xf numFmtId="9"/></cellXfs></styleSheet>)");
    EXPECT_EQ(sheet->cell("A", 1), test::date(46402));   // built-in date
    EXPECT_EQ(sheet->cell("B", 1), number(46402));       // #,##0.00
    EXPECT_EQ(sheet->cell("C", 1), test::date(46402.5)); // custom date and time
    EXPECT_EQ(sheet->cell("D", 1), number(0.1));         // 0%
    // Index 9 is past the five formats, F1 has no style and G1's "x" isn't a number. Each falls
    // back to a plain number instead of an error.
    EXPECT_EQ(sheet->cell("E", 1), number(7));           // a style that is not there
    EXPECT_EQ(sheet->cell("F", 1), number(8));
    EXPECT_EQ(sheet->cell("G", 1), number(9));
}
