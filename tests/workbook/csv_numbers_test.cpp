// Separated-values files: which separator, and which decimal mark their numbers are read with.
// A file is read by one mark, decided from all its number fields before any cell is given, so
// that no price is read by the wrong one.
#include "os/temp_folder.h"
#include "platform/error.h"
#include "platform/workbook/csv_numbers.h"
#include "platform/workbook/csv_rows.h"
#include "platform/workbook/workbook.h"
#include "workbook/cell_printer.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>

using test::number;
using test::text;
using workbook::Cell;
using workbook::DecimalMark;

namespace {

// Stands for a field that is no number under the mark in question, so its cell would stay text.
constexpr std::optional<double> kNone;

// Each field is parsed once per mark, and the pair of results sorts it: equal values say nothing
// about the file, a value under one mark only settles it, and two different values need another
// field to decide.
TEST(CsvNumbers, AFieldReadsWithTheCommaTheDecimalPointBothOrNeither) {
    struct Case {
        const char* field;
        std::optional<double> comma;
        std::optional<double> point;
    };
    // Grouping decides most rows. "1.234,5 %" has a group of three and then a comma, so it is
    // 1234.5 / 100 = 12.345 by the comma and nothing by the point. "1.23" cannot be a group, which
    // leaves only the decimal point. "1.000.000" has two points, so they can only be group marks.
    const std::vector<Case> cases{
        // Alike either way.
        {"0", 0, 0},
        {"007", 7, 7},
        {"+3", 3, 3},
        {"10%", 0.1, 0.1},
        {" 10 % ", 0.1, 0.1},
        // One mark only.
        {"-0,5", -0.5, kNone},
        {" 12,5 ", 12.5, kNone},
        {"1.000.000", 1e6, kNone},
        {"1.234,56", 1234.56, kNone},
        {"10,5%", 0.105, kNone},
        {"1.234,5 %", 12.345, kNone},
        {"0,125", 0.125, kNone}, // a group of thousands never starts with 0
        {"1.23", kNone, 1.23},
        {"15.12", kNone, 15.12},
        {"1,234.56", kNone, 1234.56},
        {"1,000,000", kNone, 1e6},
        {"1.2345", kNone, 1.2345},
        {"0.125", kNone, 0.125},
        {"-1.5%", kNone, -0.015},
        // Two numbers: a point or a comma before three digits.
        {"1.549", 1549, 1.549},
        {"1,549", 1.549, 1549},
        {"15.125", 15125, 15.125},
        {"-123,456", -123.456, -123456},
        // Texts.
        {",5", kNone, kNone},
        {"5,", kNone, kNone},
        {".123", kNone, kNone},
        {"1e3", kNone, kNone},
        {"12 3", kNone, kNone},
        {"R$ 5", kNone, kNone},
        {"-", kNone, kNone},
        {"%", kNone, kNone},
        {"1.234.5", kNone, kNone},
        {"1,234,5", kNone, kNone},
        {"1.23,4", kNone, kNone},
        {"15/01/2027", kNone, kNone},
        {"10:30", kNone, kNone},
    };
    // The optionals are compared with no tolerance, so "10%" must give the very double that the
    // literal 0.1 gives.
    for (const Case& c : cases) {
        EXPECT_EQ(workbook::parseSeparatedNumber(c.field, DecimalMark::Comma), c.comma) << c.field;
        EXPECT_EQ(workbook::parseSeparatedNumber(c.field, DecimalMark::Point), c.point) << c.field;
    }
}

// The rows also fix the ties and the edges: with equal counts the tab wins over the semicolon and
// the semicolon over the comma, and a line with no separator gives the semicolon. Separators
// inside quotes do not count, so the two quoted tabs in the last row lose to one semicolon, and
// what follows the first line break is ignored.
TEST(CsvNumbers, TheSeparatorIsWhatTheFirstLineHoldsMostOf) {
    const std::vector<std::pair<const char*, char>> cases{
        {"a;b;c", ';'},       {"a,b,c", ','},        {"a\tb\tc", '\t'},      {"a;b,c", ';'},
        {"a\tb,c", '\t'},     {"a\tb;c", '\t'},      {"a,b,c;d", ','},       {"x", ';'},
        {"\"a;b\"\tc", '\t'}, {"a\tb\nc;d;e", '\t'}, {"\"a\tb\tc\";d", ';'},
    };
    for (const auto& [line, separator] : cases)
        EXPECT_EQ(workbook::separatorOf(line), separator) << line;
}

class CsvFile : public ::testing::Test {
protected:
    TempFolder folder;

    // Callers get only the sheet, so its cells must stay readable with no handle on the workbook
    // kept here.
    std::unique_ptr<workbook::Sheet> sheetOf(const std::string& name, const std::string& bytes) {
        folder.write(name, bytes);
        return workbook::openWorkbook(folder.file(name))->sheet(1);
    }

    // Gives the message of the error raised by opening the file or taking its sheet; no cell is
    // read, so a refusal has to come before that.
    std::string refusal(const std::string& name, const std::string& bytes) {
        try {
            sheetOf(name, bytes);
        } catch (const platform::Error& error) {
            return error.what();
        }
        // Differs from the expected messages, so a file accepted by mistake fails the comparison
        // with a readable text.
        return "no error";
    }
};

TEST_F(CsvFile, EveryNumberIsReadByTheMarkTheFileShows) {
    // Decimal commas: "1.549" is 1 549 and "15,125" 15,125, as "99,90" shows.
    const auto comma = sheetOf("virgula.csv", "Código;À vista;30 dias\n"
                                              "1000001;1.549;15,125\n"
                                              "\"1000002\";10%;99,90\n"
                                              "1000003;15/01/2027;\"1.234.567\"\n");
    EXPECT_EQ(comma->cell("A", 2), number(1000001));
    // "1.549" could be 1549 or 1.549; "99,90", a row further down, reads only with the comma and
    // so makes the point a group mark.
    EXPECT_EQ(comma->cell("B", 2), number(1549));
    EXPECT_EQ(comma->cell("C", 2), number(15.125));
    // Quotes around a field do not turn its digits into text.
    EXPECT_EQ(comma->cell("A", 3), number(1000002));
    EXPECT_EQ(comma->cell("B", 3), number(0.1));
    EXPECT_EQ(comma->cell("C", 3), number(99.9));
    EXPECT_EQ(comma->cell("B", 4), text("15/01/2027")); // a date typed: its text
    EXPECT_EQ(comma->cell("C", 4), number(1234567));

    // Decimal points, as a program in English writes them: the same numbers.
    const auto point = sheetOf("ponto.csv", "Código,À vista,30 dias\n"
                                            "1000001,\"1,549\",15.125\n"
                                            "1000002,10%,99.90\n"
                                            "1000003, -2.5 %,\"1,234,567\"\n");
    // The comma separates fields here, so numbers grouped by commas stand in quotes. "99.90" has
    // two digits after its point, which rules out a group and settles the mark for "1,549" and
    // "15.125" as well.
    EXPECT_EQ(point->cell("B", 2), number(1549));
    EXPECT_EQ(point->cell("C", 2), number(15.125));
    EXPECT_EQ(point->cell("B", 3), number(0.1));
    EXPECT_EQ(point->cell("C", 3), number(99.9));
    // The spaces around the number and before the percent sign are dropped: -2.5 / 100 = -0.025.
    EXPECT_EQ(point->cell("B", 4), number(-0.025));
    EXPECT_EQ(point->cell("C", 4), number(1234567));

    // Nothing that reads two ways: either mark.
    const auto plain = sheetOf("inteiros.csv", "Código\tPreço\n1000001\t7\n1000002\t10 %\n");
    EXPECT_EQ(plain->cell("B", 2), number(7));
    EXPECT_EQ(plain->cell("B", 3), number(0.1));
}

TEST_F(CsvFile, AFileOfBothMarksOrOfNumbersThatReadTwoWaysAloneIsRefusedNamingTheCells) {
    // The message names one cell for each mark. B2 is not among them, since "1.549" reads either
    // way and proves neither.
    EXPECT_EQ(refusal("mistos.csv", "Código;Preço\n1000001;1.549\n1000002;12,50\n1000003;12.5\n"),
              "Planilha inválida: mistos.csv: números com vírgula decimal (B3 \"12,50\") e com "
              "ponto decimal (B4 \"12.5\") no mesmo arquivo");
    // The 7 reads alike by both marks and "2.300" is as open as "1.549", so nothing decides. The
    // first open cell is the one named, its text without the spaces that the quotes kept.
    EXPECT_EQ(refusal("duvida.csv", "Código;Preço;Outro\n1000001;\" 1.549 \";7\n1000002;2.300;\n"),
              "Planilha inválida: duvida.csv: B2 \"1.549\" pode ter ponto ou vírgula decimal, e "
              "nenhum outro número do arquivo mostra qual dos dois ele usa");
}

TEST_F(CsvFile, ARefusedFileIsClosed) {
    // Counts the process's open descriptors through /proc, so it needs Linux. The one that the
    // listing itself opens is in both counts and cancels out.
    const auto openFiles = [] {
        const std::filesystem::directory_iterator fds("/proc/self/fd");
        return std::distance(begin(fds), end(fds));
    };
    const auto before = openFiles();
    // One semicolon ties with one comma and wins, so the fields are "1,5" and "1.5", one of each
    // mark. Ten rounds make a descriptor left open by each refusal show as a growth of ten.
    for (int i = 0; i < 10; ++i)
        refusal("mistos.csv", "1,5;1.5\n");
    EXPECT_EQ(openFiles(), before);
}

TEST_F(CsvFile, TheMarkIsDecidedOnTheWholeFileBeforeAnyCellIsGiven) {
    const auto linhas = [](const std::string& preco) {
        std::string texto = "Código;Preço\n";
        for (int line = 2; line < 5000; ++line)
            texto += std::to_string(1000000 + line) + ";" + preco + "\n";
        return texto + "1005000;12.5\n";
    };
    // The last line shows the decimal point: 1.549 is 1,549 from the first line on.
    EXPECT_EQ(sheetOf("longo.csv", linhas("1.549"))->cell("B", 2), number(1.549));
    // The two cells named lie at opposite ends of the data, B2 and B5000, so the conflict is found
    // only by reading through to the last line.
    EXPECT_EQ(refusal("longo.csv", linhas("12,50")),
              "Planilha inválida: longo.csv: números com vírgula decimal (B2 \"12,50\") e com "
              "ponto decimal (B5000 \"12.5\") no mesmo arquivo");
}

} // namespace
