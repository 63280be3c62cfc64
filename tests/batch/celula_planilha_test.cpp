// How the import turns cell values into text, codes and prices: numbers come in as the
// spreadsheet shows them (15 significant digits), so a formula's binary residue is not read as
// a digit of its own.

#include "batch/celula_planilha.h"
#include "platform/error.h"

#include <gtest/gtest.h>

namespace calc {
namespace {

using workbook::Cell;

TEST(CelulaPlanilha, NumbersBecomeTheTextTheSpreadsheetShows) {
    const std::vector<std::pair<double, std::string>> casos = {
        {1, "1"},
        {2.5, "2,5"},
        {-0.0, "0"},
        {1e20, "100000000000000000000"},
        {0.00001, "0,00001"},
        // Results of formulas: =13,75*1,1 and =0,1+0,2 show 15,125 and 0,3.
        {13.75 * 1.1, "15,125"},
        {0.1 + 0.2, "0,3"},
        {123456789.123456789, "123456789,123457"},
    };
    for (const auto& [numero, texto] : casos)
        EXPECT_EQ(textoDaCelula(Cell::ofNumber(numero)), texto) << numero;
    EXPECT_EQ(textoDaCelula(Cell::ofText(" 12.50 ")), " 12.50 ");
    EXPECT_EQ(textoDaCelula(Cell()), "");
}

TEST(CelulaPlanilha, ADateCellIsTheDateTheSheetShows) {
    const std::vector<std::pair<double, std::string>> casos = {
        {46402, "15/01/2027"},   {46402.4375, "15/01/2027 10:30:00"},
        {0.75, "18:00:00"},      {1, "31/12/1899"},
        {-1, "29/12/1899"},      {2958465, "31/12/9999"},
        {-693593, "01/01/0001"}, {1e10, "10000000000"}, // past the years a date has: the number
    };
    for (const auto& [serial, texto] : casos)
        EXPECT_EQ(textoDaCelula(Cell::ofDate(serial)), texto) << serial;
    // Where a price is read, a date is no price.
    try {
        precoDaCelula(Cell::ofDate(46402), "G5");
        ADD_FAILURE() << "a date read as a price";
    } catch (const platform::Error& erro) {
        EXPECT_STREQ(erro.what(), "'15/01/2027' is not a valid floating point value (célula G5)");
    }
}

TEST(CelulaPlanilha, APriceOfAFormulaIsTheNumberShownSoItsHalfCentRoundsAsShown) {
    // 13,75 × 1,1 is 15,125000000000002 in binary; the clerk sees 15,125.
    EXPECT_EQ(precoDaCelula(Cell::ofNumber(13.75 * 1.1), "G2"), 15.125);
    EXPECT_EQ(precoDaCelula(Cell::ofText("12,50"), "G2"), 12.5);
    EXPECT_THROW(precoDaCelula(Cell::ofText("12.50"), "G2"), platform::Error);
}

TEST(CelulaPlanilha, ACodeIsWholeAsTheSpreadsheetShowsIt) {
    EXPECT_EQ(codigoDaCelula(Cell::ofNumber(1000002), "A2"), 1000002);
    // =1000001+0,0000000001 shows 1000001: no fraction the clerk could see.
    EXPECT_EQ(codigoDaCelula(Cell::ofNumber(1000001 + 1e-10), "A2"), 1000001);
    EXPECT_EQ(codigoDaCelula(Cell::ofText(" 1000003 "), "A2"), 1000003);
    EXPECT_EQ(codigoDaCelula(Cell(), "A2"), 0);
    try {
        codigoDaCelula(Cell::ofNumber(1000002.5), "A3");
        ADD_FAILURE() << "a fraction is refused";
    } catch (const platform::Error& erro) {
        EXPECT_STREQ(erro.what(), "'1000002,5' is not a valid integer value (célula A3)");
    }
    EXPECT_THROW(codigoDaCelula(Cell::ofNumber(3e9), "A2"), platform::Error);
}

TEST(CelulaPlanilha, AFlagIsAWholeNumberTheFieldAndTheColumnsHold) {
    const std::vector<std::pair<Cell, std::string>> aceitos = {
        {Cell::ofNumber(2), "2"},   {Cell::ofNumber(999), "999"}, {Cell::ofNumber(-99), "-99"},
        {Cell::ofText(" 5 "), "5"}, {Cell::ofText("0"), "0"},     {Cell::ofText("+12"), "+12"},
    };
    for (const auto& [celula, flag] : aceitos)
        EXPECT_EQ(flagDaCelula(celula, "C2", 3), flag) << flag;
    const std::vector<std::pair<Cell, std::string>> recusados = {
        // A date, quoted as the sheet shows it, even where its serial would fit.
        {Cell::ofDate(45300), "'09/01/2024'"},
        {Cell::ofDate(12), "'11/01/1900'"},
        {Cell::ofText("não"), "'não'"},
        {Cell::ofText("S"), "'S'"},
        {Cell::ofNumber(1.5), "'1,5'"},
        {Cell::ofText("1,0"), "'1,0'"},
        {Cell::ofNumber(1000), "'1000'"},
        {Cell::ofNumber(-100), "'-100'"},
        {Cell::ofText("1 2"), "'1 2'"},
        {Cell::ofNumber(99999999999), "'99999999999'"},
        {Cell::ofText(std::string(60, '7')), "'" + std::string(40, '7') + "...'"},
    };
    for (const auto& [celula, citado] : recusados) {
        try {
            flagDaCelula(celula, "C2", 3);
            ADD_FAILURE() << citado << " is taken";
        } catch (const platform::Error& erro) {
            EXPECT_EQ(erro.className(), "EConvertError");
            EXPECT_EQ(std::string(erro.what()),
                      citado + " is not a valid flag value, a whole number from -99 to 999 "
                               "(célula C2)");
        }
    }
    // A wider field takes what the columns hold, and no more.
    EXPECT_EQ(flagDaCelula(Cell::ofNumber(-32768), "C2", 8), "-32768");
    try {
        flagDaCelula(Cell::ofNumber(32768), "C2", 8);
        ADD_FAILURE() << "32768 is taken";
    } catch (const platform::Error& erro) {
        EXPECT_STREQ(erro.what(), "'32768' is not a valid flag value, a whole number from -32768 "
                                  "to 32767 (célula C2)");
    }
}

TEST(CelulaPlanilha, APriceIsAnAmountTheStoreHoldsToTheCent) {
    EXPECT_EQ(precoDaCelula(Cell::ofNumber(90'071'992'547'409.91), "G2"), 90'071'992'547'409.91);
    EXPECT_EQ(precoDaCelula(Cell::ofText("-3,5"), "G2"), -3.5);
    for (const Cell& celula :
         {Cell::ofNumber(1e300), Cell::ofNumber(-1e15 * 1000), Cell::ofText("90071992547410,00")})
        EXPECT_THROW(precoDaCelula(celula, "G2"), platform::Error) << textoDaCelula(celula);
}

} // namespace
} // namespace calc
