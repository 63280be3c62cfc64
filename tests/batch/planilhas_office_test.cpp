// The price sheet tests/workbook/office/origem.fods as LibreOffice 7.4 and Gnumeric 1.12 save
// it, in every format (make_office.sh): each file shows the import the same cells, as the
// sheet shows them.

#include "batch/celula_planilha.h"
#include "platform/workbook/workbook.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace calc {
namespace {

const std::string kPasta = WORKBOOK_DATA_DIR "/../office/";

/// Every file made from origem.fods; `dataComoTexto` is how a date cell came out where the
/// program wrote it as text (Gnumeric's separated values hold the date as yyyy/mm/dd).
struct Salva {
    const char* arquivo;
    const char* dataComoTexto = "15/01/2027";
};

const std::vector<Salva> kSalvas = {
    {"libreoffice.xlsx"},
    {"libreoffice.ods"},
    {"libreoffice.fods"},
    {"libreoffice-ponto-e-virgula.csv"},
    {"libreoffice-virgula.csv"},
    {"libreoffice-1252.csv"},
    {"libreoffice-tab.txt"},
    {"libreoffice-ingles.csv"},
    {"gnumeric.xlsx"},
    {"gnumeric.ods"},
    {"gnumeric.csv", "2027/01/15"},
    {"gnumeric-tab.txt"},
    {"gnumeric-ingles.csv", "2027/01/15"},
};

TEST(PlanilhasOffice, EveryFormatOfBothProgramsShowsTheSheetsCells) {
    for (const Salva& salva : kSalvas) {
        SCOPED_TRACE(salva.arquivo);
        const auto aba = workbook::openWorkbook(kPasta + salva.arquivo)->sheet(1);
        const std::vector<std::pair<std::string, std::string>> celulas = {
            {"A1", "Código"},
            {"F1", "À vista"},
            {"A2", "1000001"},
            {"B2", "Maruceda"},
            {"C2", "1"},
            {"E2", "A"},
            {"F2", "1549"},   // formatted 1.549 (1,549 in English)
            {"G2", "15,125"}, // =13,75*1,1
            {"H2", "Pneu 26\" & câmara <aro>"},
            {"A3", "1000002"}, // typed as text
            {"B3", "maruceda"},
            {"C3", ""},
            {"D3", salva.dataComoTexto}, // a date in a flag column
            {"E3", "b"},
            {"F3", "0,1"}, // 10 %
            {"G3", "99,9"},
            {"H3", "Câmara \"fina\"; ação, à prova"},
            {"A4", "1000002"},
            {"B4", "Lambre"},
            {"G4", "12,5"},
            {"B5", salva.dataComoTexto}, // a date in the store column
            {"A6", ""},
            {"A7", "1000002"},
            {"G7", "5"},
        };
        for (const auto& [endereco, texto] : celulas)
            EXPECT_EQ(
                textoDaCelula(aba->cell(endereco.substr(0, 1), std::stoi(endereco.substr(1)))),
                texto)
                << endereco;
    }
}

TEST(PlanilhasOffice, TheBinaryFormatsMarkTheirDateCells) {
    for (const char* arquivo : {"libreoffice.xlsx", "libreoffice.ods", "libreoffice.fods",
                                "gnumeric.xlsx", "gnumeric.ods"}) {
        const auto aba = workbook::openWorkbook(kPasta + arquivo)->sheet(1);
        EXPECT_EQ(aba->cell("D", 3), workbook::Cell::ofDate(46402)) << arquivo;
        EXPECT_FALSE(aba->cell("F", 2).isDate()) << arquivo; // a number with its own format
        EXPECT_FALSE(aba->cell("F", 3).isDate()) << arquivo; // a percentage
    }
}

TEST(PlanilhasOffice, AFileOfBothDecimalMarksIsRefusedNamingACellOfEach) {
    try {
        workbook::openWorkbook(kPasta + "libreoffice-misto.csv")->sheet(1);
        ADD_FAILURE() << "a file of both marks is read";
    } catch (const platform::Error& erro) {
        EXPECT_STREQ(erro.what(), "Planilha inválida: libreoffice-misto.csv: números com vírgula "
                                  "decimal (C2 \"1549,00\") e com ponto decimal (C3 \"12.50\") "
                                  "no mesmo arquivo");
    }
}

} // namespace
} // namespace calc
