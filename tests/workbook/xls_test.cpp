// The .xls reader: the clerk's price sheet as LibreOffice and Gnumeric save it, every cell
// record and text form in workbooks written here record by record, and malformed files.
#include "os/temp_folder.h"
#include "platform/workbook/workbook.h"
#include "workbook/cell_printer.h"
#include "workbook/xls_writer.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using test::biffRecord;
using test::BiffSheet;
using test::cellFields;
using test::date;
using test::le;
using test::number;
using test::text;
using workbook::Cell;

namespace {

// Checks the .xls reader from two sides: files saved by office programs, and workbooks put
// together record by record. The helpers nest: shortText and cellFields give fields, number, label
// and formula wrap them into records, biffStream makes a stream of globals and sheets, and
// compoundFile packs streams into a file that openWorkbook can read. Rows and columns count from 0
// in the records but from 1 and A in the cells asked for, so row 3 and column 7 of a record are
// H4.
const Cell kEmpty;

std::string dataFile(const std::string& name) {
    return WORKBOOK_DATA_DIR "/" + name;
}

// The texts of the second sheet of balcao-*.xls, as make_balcao.py writes them.
std::string longText() {
    // Each piece has 14 characters, so 700 make 9800. The euro sign has no 8-bit form in BIFF8, so
    // the text needs 16 bits a character.
    std::string text;
    for (int i = 0; i < 700; ++i) {
        char piece[32];
        std::snprintf(piece, sizeof piece, "Preço € %04d; ", i);
        text += piece;
    }
    return text;
}

std::string listItem(int line) {
    char item[40];
    std::snprintf(item, sizeof item, "Item %04d - descrição", line);
    return item;
}

class XlsFile : public ::testing::Test {
protected:
    TempFolder folder;

    // A workbook of `stream` as its "Workbook", or its `name`, written to the folder.
    std::string workbook(const std::string& stream, const std::string& name = "Workbook") {
        // The name is the same in every call, so a second workbook takes the place of the first.
        // Read one before building another.
        const std::string path = folder.file("w.xls");
        folder.write("w.xls", test::compoundFile({{name, stream}}));
        return path;
    }

    // The cells A1 to the column `last` of line 1 of sheet 1.
    std::vector<Cell> firstLine(const std::string& path, char last) {
        const auto sheet = workbook::openWorkbook(path)->sheet(1);
        std::vector<Cell> cells;
        for (char column = 'A'; column <= last; ++column)
            cells.push_back(sheet->cell(std::string(1, column), 1));
        return cells;
    }

    // The message of the error that opening the file and reading its first sheet raises.
    static std::string readError(const std::string& path) {
        try {
            const auto sheet = workbook::openWorkbook(path)->sheet(1);
            // 65536 is the last line of an .xls sheet. Asking for it takes the reader to the end
            // of the records, which brings out errors that lie behind the first five lines, such
            // as a missing EOF after 300 rows.
            for (const int line : {1, 2, 3, 4, 5, 65536})
                sheet->cell("A", line);
        } catch (const platform::Error& error) {
            EXPECT_EQ(error.className(), "EOleException");
            return error.what();
        }
        return "no error";
    }
};

// A BIFF8 text with its 16-bit count, 8-bit characters.
std::string shortText(std::string_view latin1) {
    // The byte after the count holds the flags, and 0 means one byte a character. "rico" gives 04
    // 00 00 and its four letters.
    return le(static_cast<std::uint16_t>(latin1.size())) + '\0' + std::string(latin1);
}

// Shares its name with test::number, which gives the Cell to expect. The count of arguments
// decides: number(7) is a value, number(59999, 2, 7) a record for C60000.
std::string number(int row, int column, double value, std::uint16_t xf = 15) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return biffRecord(0x0203, cellFields(row, column, xf) + le(bits));
}

std::string label(int row, int column, std::string_view latin1) {
    return biffRecord(0x0204, cellFields(row, column) + shortText(latin1));
}

// A FORMULA record whose cached result is the eight bytes given (its formula left empty).
std::string formula(int row, int column, const std::string& result) {
    return biffRecord(0x0006, cellFields(row, column) + result + le(std::uint16_t{0}) +
                                  le(std::uint32_t{0}) + le(std::uint16_t{0}));
}

// FF FF in the last two bytes marks a result that is no number; read as a double they would make a
// NaN. The first byte tells the kind: 0 a text in a STRING record, 1 a boolean, 2 an error code, 3
// an empty text. The third byte holds the boolean or the code, such as 0F for #VALUE!.
std::string specialResult(std::uint8_t type, std::uint8_t value = 0) {
    return std::string{
        static_cast<char>(type), '\0', static_cast<char>(value), '\0', '\0', '\0', '\xFF', '\xFF'};
}

} // namespace

TEST_F(XlsFile, OfficeProgramsSaveTheClerksSheetAsItShows) {
    for (const char* name : {"balcao-lo8.xls", "balcao-gnm8.xls", "balcao-gnm5.xls"}) {
        SCOPED_TRACE(name);
        const auto book = workbook::openWorkbook(dataFile(name));
        const auto sheet = book->sheet(1);
        // One table serves all three files, so what they hold has to read the same whichever
        // program saved it. IV65536 is the last cell a sheet can have.
        const std::vector<std::tuple<const char*, int, Cell>> cells = {
            {"A", 1, text("Código")},
            {"N", 1, text("Vigência")},
            {"A", 2, number(1000001)},
            {"B", 2, text("MARUCEDA")}, // =UPPER("maruceda")
            {"C", 2, number(1)},
            {"D", 2, kEmpty},
            {"F", 2, number(13.75)},
            {"M", 2, text("Pneu & Câmara <aro 26>")},
            {"N", 2, date(45366)}, // 15/03/2024
            {"O", 2, number(0.1)}, // 10 %
            {"P", 2, number(1)},   // TRUE
            {"Q", 2, text("#DIV/0!")},
            {"A", 3, number(1000002)}, // =1000000+2
            {"P", 3, number(1)},       // =1<2
            {"Q", 3, text("")},        // =""
            {"G", 3, number(99.9)},
            {"A", 4, text("1000001")}, // a code typed as text
            {"B", 4, text(" maruceda ")},
            {"H", 4, number(1499)},
            {"K", 4, number(1399.9)},
            {"M", 4, text("Óleo 20W50 ação")},
            {"B", 5, text("LAMBRE")},
            {"G", 6, number(1549.99)},
            {"A", 7, kEmpty},
            {"G", 8, number(77)},
            {"A", 9, kEmpty},
            {"IV", 65536, kEmpty},
        };
        for (const auto& [column, line, value] : cells)
            EXPECT_EQ(sheet->cell(column, line), value) << column << line;
        // =13,75*1,1: LibreOffice saves what it computes, Gnumeric the 15,125 it read.
        const Cell price = sheet->cell("G", 2);
        // EXPECT_NEAR compares the value alone, so the kind is checked here. The 1e-12 lets
        // through a last-bit difference in the product and nothing a price could show.
        EXPECT_TRUE(price.isNumber() && !price.isDate());
        EXPECT_NEAR(price.number(), 15.125, 1e-12);

        // A thousand shared strings and one of 10 000 characters: the table goes on in
        // CONTINUE records.
        const auto list = book->sheet(2);
        EXPECT_EQ(list->cell("B", 1), Cell::ofText(longText()));
        for (int line = 1; line <= 1000; ++line)
            ASSERT_EQ(list->cell("A", line), Cell::ofText(listItem(line))) << line;
        EXPECT_EQ(list->cell("A", 1001), kEmpty);
        EXPECT_EQ(book->sheet(3)->cell("A", 1), text("terceira aba"));
        try {
            book->sheet(4);
            // Without this an accepted sheet 4 would pass unnoticed, as the message is compared
            // only in the catch.
            ADD_FAILURE() << "sheet 4";
        } catch (const platform::Error& error) {
            EXPECT_EQ(std::string(error.what()),
                      "Planilha inválida: " + std::string(name) + ": a aba 4 não existe (há 3)");
        }
    }
}

TEST_F(XlsFile, ReadsEveryKindOfCellRecord) {
    // Cells name an XF by its place in this list, and its second field is the number of a format.
    // Format 165 is a currency although its [Red] holds the letter d, so a search for date letters
    // has to skip the brackets.
    const std::string globals =
        biffRecord(0x0022, le(std::uint16_t{1})) + // the 1904 date system
        biffRecord(0x041E, le(std::uint16_t{164}) + shortText("dd/mm/yyyy")) +
        biffRecord(0x041E, le(std::uint16_t{165}) + shortText("\"R$\" #,##0.00;[Red]-0")) +
        // XF 0 general, 1 the built-in date 14, 2 the date format 164, 3 the currency 165
        biffRecord(0x00E0, le(std::uint16_t{0}) + le(std::uint16_t{0}) + std::string(16, '\0')) +
        biffRecord(0x00E0, le(std::uint16_t{0}) + le(std::uint16_t{14}) + std::string(16, '\0')) +
        biffRecord(0x00E0, le(std::uint16_t{0}) + le(std::uint16_t{164}) + std::string(16, '\0')) +
        biffRecord(0x00E0, le(std::uint16_t{0}) + le(std::uint16_t{165}) + std::string(16, '\0'));
    // The two low bits of an RK value tell how to read it: 2 marks an integer in the upper 30
    // bits, 1 a division by 100. (1375 << 2) | 3 is 1375 / 100 = 13.75. With both clear the value
    // is the top of a double, so 0x3FF80000 is 1.5.
    const auto rk = [](int row, int column, std::uint32_t value, std::uint16_t xf = 0) {
        return biffRecord(0x027E, cellFields(row, column, xf) + le(value));
    };
    // Order matters here. B3 comes before A3, so cells within a line may come out of order. The
    // number 99 stands between the chart's BOF and EOF, and H4 has to stay empty. The STRING of A5
    // comes after another record, so the reader has to look past that one. Strings with a zero
    // byte are given their length, since a plain literal would end there.
    std::string cells =
        rk(0, 0, (1000001u << 2) | 2) +                     // A1 integer
        rk(0, 1, (1375u << 2) | 3) +                        // B1 integer / 100
        rk(0, 2, static_cast<std::uint32_t>(-7 << 2) | 2) + // C1 negative
        rk(0, 3, 0x3FF80000) +                              // D1 the double 1.5
        biffRecord(0x00BD, cellFields(1, 0, 0) + le(std::uint32_t{(5u << 2) | 2}) +
                               le(std::uint16_t{1}) + le(std::uint32_t{(100u << 2) | 2}) +
                               le(std::uint16_t{2})) + // A2:C2 5, date 100, and the last column
        number(2, 1, 12.5, 3) +
        number(2, 0, 0, 2) + // B3 currency; A3 a date, out of order
        biffRecord(0x0205, cellFields(3, 0) + std::string("\x01\x00", 2)) + // A4 TRUE
        biffRecord(0x0205, cellFields(3, 1) + "\x2A\x01") +                 // B4 #N/A
        biffRecord(0x0205, cellFields(3, 2) + "\x07\x01") +                 // C4 #DIV/0!
        biffRecord(0x0201, cellFields(3, 3)) +                              // D4 blank
        biffRecord(0x00BE, cellFields(3, 4) + le(std::uint16_t{15}) + le(std::uint16_t{6})) +
        // an embedded chart, whose records are not the sheet's
        biffRecord(0x0809,
                   le(std::uint16_t{0x0600}) + le(std::uint16_t{0x0020}) + std::string(12, '\0')) +
        number(3, 7, 99) + biffRecord(0x000A) +
        // a text formula: its STRING after the shared formula's record
        formula(4, 0, specialResult(0)) + biffRecord(0x04BC, std::string(10, '\0')) +
        biffRecord(0x0207, shortText("MARU\xC7"
                                     "EDA")) +
        formula(4, 1, specialResult(1, 1)) + formula(4, 2, specialResult(2, 0x0F)) +
        formula(4, 3, specialResult(3)) +
        formula(4, 4, "\x9A\x99\x99\x99\x99\x99\x2E\x40") + // 15.3
        label(5, 0, "r\xF3tulo") +
        biffRecord(0x00D6, cellFields(5, 1) + shortText("rico") + le(std::uint16_t{1}) +
                               le(std::uint32_t{0})); // a rich text and its one run
    const auto book = workbook::openWorkbook(workbook(test::biffStream(globals, {{cells}})));
    const auto sheet = book->sheet(1);
    // 1462 days lie between the two date systems and are added to dates alone: A3 holds 0 and
    // gives 1462, B2 gives 100 + 1462, while A2 stays 5.
    const std::vector<std::tuple<const char*, int, Cell>> expected = {
        {"A", 1, number(1000001)},  {"B", 1, number(13.75)}, {"C", 1, number(-7)},
        {"D", 1, number(1.5)},      {"A", 2, number(5)},     {"B", 2, date(100 + 1462)},
        {"C", 2, kEmpty},           {"A", 3, date(1462)},    {"B", 3, number(12.5)},
        {"A", 4, number(1)},        {"B", 4, text("#N/A")},  {"C", 4, text("#DIV/0!")},
        {"D", 4, kEmpty},           {"E", 4, kEmpty},        {"H", 4, kEmpty},
        {"A", 5, text("MARUÇEDA")}, {"B", 5, number(1)},     {"C", 5, text("#VALUE!")},
        {"D", 5, text("")},         {"E", 5, number(15.3)},  {"A", 6, text("rótulo")},
        {"B", 6, text("rico")},     {"A", 7, kEmpty},
    };
    for (const auto& [column, line, value] : expected)
        EXPECT_EQ(sheet->cell(column, line), value) << column << line;
}

TEST_F(XlsFile, SharedStringsGoOnInContinueRecords) {
    // "Preço" split after "Pre", the rest in 16 bits; a rich text with phonetic data split in
    // its runs; then a table that counts more strings than it holds.
    const std::string first = le(std::uint16_t{5}) + '\0' + "Pre";
    // 0C sets two flags: 08 for formatting runs and 04 for phonetic data. One run of four bytes
    // and three bytes of phonetic data follow the letters; the record ends after half the run, and
    // the last CONTINUE brings the other two bytes and "abc".
    const std::string rich = le(std::uint16_t{2}) + '\x0C' + le(std::uint16_t{1}) +
                             le(std::uint32_t{3}) + "ok" + std::string("\x01\x00", 2);
    // The header states 9 strings and the table holds two. Where letters are cut, the CONTINUE
    // starts with a fresh flags byte: 01 turns to 16 bits, so E7 00 6F 00 is "ço". Where a run is
    // cut there is no such byte.
    const std::string sst =
        biffRecord(0x00FC, le(std::uint32_t{9}) + le(std::uint32_t{9}) + first) +
        biffRecord(0x003C, '\x01' + std::string("\xE7\x00o\x00", 4) + rich) +
        biffRecord(0x003C, std::string("\x00\x00"
                                       "abc",
                                       5));
    const std::string cells = biffRecord(0x00FD, cellFields(0, 0) + le(std::uint32_t{0})) +
                              biffRecord(0x00FD, cellFields(0, 1) + le(std::uint32_t{1}));
    EXPECT_EQ(firstLine(workbook(test::biffStream(sst, {{cells}})), 'B'),
              (std::vector{text("Preço"), text("ok")}));

    // Valid numbers go by the strings really found, 0 and 1, and not by the 9 stated, so 2 is
    // refused.
    const std::string beyond = biffRecord(0x00FD, cellFields(0, 0) + le(std::uint32_t{2}));
    EXPECT_EQ(readError(workbook(test::biffStream(sst, {{beyond}}))),
              "Planilha inválida: w.xls, aba 1: texto compartilhado 2 inexistente na célula A1");
}

TEST_F(XlsFile, Biff5TextsComeByTheWorkbooksCodePage) {
    const auto book5 = [&](const std::string& globals, const std::string& bytes) {
        // A BIFF5 text has no flags byte after its count, so shortText can't serve here. The false
        // below asks biffStream for the BIFF5 form.
        const std::string cell = biffRecord(
            0x0204, cellFields(0, 0) + le(static_cast<std::uint16_t>(bytes.size())) + bytes);
        return workbook(test::biffStream(globals, {{cell}}, false), "Book");
    };
    const auto codePage = [](std::uint16_t page) { return biffRecord(0x0042, le(page)); };
    // The same letter has other bytes in other pages: ç is E7 in 1252 and 87 in 850. The literal
    // is broken after \xC7 because a hex escape takes in as many hex digits as follow, and E, D
    // and A are such digits.
    const std::vector<std::tuple<std::string, std::string, const char*>> cases = {
        {"", "Pre\xE7o \x80", "Preço €"}, // no CODEPAGE: Windows-1252
        {codePage(1252),
         "MARU\xC7"
         "EDA",
         "MARUÇEDA"},
        {codePage(1250), "\xC8\xE1ry", "Čáry"},
        {codePage(1251), "\xCF\xF0\xE8", "При"},
        {codePage(850), "a\x87\xC6o", "ação"},
        {codePage(10000), "caf\x8E", "café"},
    };
    for (const auto& [globals, bytes, utf8] : cases)
        EXPECT_EQ(firstLine(book5(globals, bytes), 'A'), std::vector{text(utf8)}) << utf8;
    EXPECT_EQ(readError(book5(codePage(1234), "x")),
              "Planilha inválida: w.xls: código de página 1234 não suportado");
}

TEST_F(XlsFile, OnlyWorksheetsCountAndWorkbookWinsOverBook) {
    const std::string one = label(0, 0, "um"), two = label(0, 0, "dois");
    // The middle sheet has type 2 and is not counted, so the third entry is sheet 2.
    const std::string stream = test::biffStream("", {{one}, {"", 2}, {two}});
    const auto book = workbook::openWorkbook(workbook(stream));
    EXPECT_EQ(book->sheet(2)->cell("A", 1), text("dois"));
    EXPECT_EQ(readError(workbook(stream)), "no error");

    // Excel 97's files for both versions: the BIFF5 copy in "Book" is not read.
    folder.write("duplo.xls", test::compoundFile({{"Book", test::biffStream("", {{two}}, false)},
                                                  {"Workbook", test::biffStream("", {{one}})}}));
    // "Book" is packed first and holds "dois", so "um" shows that the name decides and not the
    // order.
    EXPECT_EQ(firstLine(folder.file("duplo.xls"), 'A'), std::vector{text("um")});
}

TEST_F(XlsFile, ALargeFileListsItsAllocationTableInSectorsOfItsOwn) {
    // 8 MB of records no reader knows before the sheet: the sheet's sectors are mapped by
    // sectors of the allocation table past the 109 the header lists.
    std::string filler;
    // A record takes 8004 bytes with its header, so the filler has 8 004 000. The header lists 109
    // sectors of 128 entries, each for 512 bytes, which map 7 143 424.
    for (int i = 0; i < 1000; ++i)
        filler += biffRecord(0x0099, std::string(8000, 'x'));
    const std::string path =
        workbook(test::biffStream(filler, {{label(0, 0, "fim") + number(59999, 2, 7)}}));
    // Guards the test itself: in a smaller file the 109 sectors would do, and the rest would pass
    // without reaching the case.
    ASSERT_GT(std::filesystem::file_size(path), 109u * 128 * 512);
    const auto sheet = workbook::openWorkbook(path)->sheet(1);
    EXPECT_EQ(sheet->cell("A", 1), text("fim"));
    EXPECT_EQ(sheet->cell("C", 60000), number(7));
}

namespace {

std::uint32_t u32At(const std::string& bytes, std::size_t at) {
    std::uint32_t value;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

void setU32(std::string& bytes, std::size_t at, std::uint32_t value) {
    std::memcpy(bytes.data() + at, &value, sizeof value);
}

} // namespace

TEST_F(XlsFile, MalformedFilesAreRefused) {
    // A workbook whose stream takes regular sectors 0 to 9.
    std::string cells;
    // 300 records of 18 bytes make 5400, above the 4096 bytes under which a compound file keeps a
    // stream in small sectors. So the stream has a chain in the main allocation table to patch.
    for (int row = 0; row < 300; ++row)
        cells += number(row, 0, row);
    const std::string whole = test::biffStream("", {{cells}});
    const std::string good = test::compoundFile({{"Workbook", whole}});
    ASSERT_GT(good.size(), 10u * 512);
    // Byte 76 of the header holds the first sector of the allocation table, and byte 48 that of
    // the directory. The header fills the first 512 bytes, so sector n starts at (n + 1) * 512.
    const std::size_t fat = (u32At(good, 76) + 1) * 512;
    const std::size_t directory = (u32At(good, 48) + 1) * 512;
    const auto patched = [&](std::size_t at, std::uint32_t value) {
        std::string bytes = good;
        setU32(bytes, at, value);
        return bytes;
    };
    const auto stream = [&](const std::string& globals, const std::string& sheet) {
        return test::compoundFile({{"Workbook", test::biffStream(globals, {{sheet}})}});
    };
    std::ifstream file(dataFile("balcao-lo8.xls"), std::ios::binary);
    // The first entry under the root links to itself, and the workbook is the second.
    std::string looped = test::compoundFile({{"Outro", "x"}, {"Workbook", "y"}});
    // An entry has 128 bytes and byte 72 holds its right neighbour. Entry 0 is the root, so 128 +
    // 72 is that link in entry 1, which now leads back to 1.
    setU32(looped, (u32At(looped, 48) + 1) * 512 + 128 + 72, 1);
    const std::string lo{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};

    const std::vector<std::pair<std::string, std::string>> cases = {
        {good.substr(0, 300), "arquivo cortado no cabeçalho"},
        {lo.substr(0, lo.size() * 6 / 10), "diretório: cadeia de setores cortada"},
        {good.substr(0, 4000), "setor 12 fora do arquivo"},
        {patched(fat + 4 * 3, 1), "fluxo Workbook: cadeia de setores em laço"},
        {patched(fat + 4 * 3, 0xFFFFFFFE), "fluxo Workbook: cadeia de setores cortada"},
        {patched(directory + 128 + 120, 0xFFFFFF00), "fluxo maior que o arquivo"},
        {patched(44, 0x00FFFFFF), "tabela de alocação maior que o arquivo"},
        {patched(30, 7), "cabeçalho do arquivo composto inválido"},
        {looped, "diretório em laço"},
        {test::compoundFile({{"Outro", std::string(5000, 'x')}}),
         "arquivo composto sem pasta de trabalho do Excel"},
        {test::compoundFile(
             {{"Workbook", biffRecord(0x0809, le(std::uint16_t{0x0400}) + le(std::uint16_t{5}))}}),
         "versão do Excel não suportada"},
        {stream(biffRecord(0x002F, std::string(6, '\0')), ""), "protegido por senha"},
        {stream(biffRecord(0x00FC, le(std::uint32_t{1}) + le(std::uint32_t{1u << 30})), ""),
         "textos compartilhados demais (1073741824)"},
        {stream("", biffRecord(0x0204, cellFields(0, 0) + le(std::uint16_t{40000}) + '\0')),
         "texto longo demais (40000 caracteres)"},
        {stream("", label(0, 0, "abc").substr(0, 10) + "\x01\x00"), "registro 0x0204 cortado"},
        {stream("", number(5, 0, 1) + number(2, 0, 1)), "linha 3 fora de ordem"},
        {stream("", formula(0, 0, specialResult(0)) + number(1, 0, 1)),
         "fórmula sem o texto do seu resultado na célula A1"},
        {stream("",
                number(0, 0, 0) + biffRecord(0x0203, cellFields(1, 0) + le(0x7FF8000000000000ull))),
         "número inválido na célula A2"},
        {stream("", label(0, 20000, "x")), "coluna além de XFD"},
        {test::compoundFile({{"Workbook", whole.substr(0, 3000)}}),
         "registro 0x0203 cortado no fim do fluxo"},
        {test::compoundFile({{"Workbook", whole.substr(0, whole.size() - 4)}}),
         "a aba termina sem registro EOF"},
    };
    // Only the start and the detail are compared, so the place that a message may give between
    // them is left open.
    for (const auto& [bytes, detail] : cases) {
        folder.write("m.xls", bytes);
        const std::string error = readError(folder.file("m.xls"));
        EXPECT_TRUE(error.starts_with("Planilha inválida: m.xls")) << error;
        EXPECT_NE(error.find(detail), std::string::npos) << error << " / " << detail;
    }

    // Past the size bound, refused before anything is read (a sparse file).
    folder.write("enorme.xls", good);
    // Growing the good file keeps its header valid, so size is the one reason left to refuse it.
    std::filesystem::resize_file(folder.file("enorme.xls"), 600ull << 20);
    EXPECT_EQ(readError(folder.file("enorme.xls")),
              "Planilha inválida: enorme.xls: arquivo grande demais (600 MiB)");
    // The file that made FreeXL read past its buffer.
    EXPECT_EQ(readError(dataFile("freexl-iconv-overread.xls")),
              "Planilha inválida: freexl-iconv-overread.xls: diretório: cadeia de setores em "
              "laço");
}
