// Hostile and broken files: each gives its message after bounded work.
#include "os/temp_folder.h"
#include "platform/workbook/limits.h"
#include "platform/workbook/workbook.h"
#include "workbook/zip_writer.h"

#include <cstring>
#include <gtest/gtest.h>
#include <random>

namespace {

class Hostile : public ::testing::Test {
protected:
    TempFolder folder;

    // The message of the error that opening the file and reading its first lines raises.
    std::string readError(const std::string& path) {
        // The try covers opening, choosing the sheet and reading cells, since a refusal may come
        // from any of the three. A file that is accepted gives "no error", which no test here
        // expects.
        try {
            const auto sheet = workbook::openWorkbook(path)->sheet(1);
            for (int line = 1; line <= 5; ++line)
                sheet->cell("A", line);
        } catch (const platform::Error& error) {
            // EXPECT is used because an ASSERT macro returns without a value and can't stand in a
            // function that returns a string.
            EXPECT_EQ(error.className(), "EOleException");
            return error.what();
        }
        return "no error";
    }
};

// Sets the uncompressed size that the zip's headers state for `entry`, in its local header
// and in the central directory.
void stateSize(std::string& zip, const std::string& entry, uint32_t size) {
    const auto patch = [&](const char* signature, size_t sizeOffset, size_t nameOffset) {
        for (size_t at = zip.find(signature); at != std::string::npos;
             at = zip.find(signature, at + 4))
            if (zip.compare(at + nameOffset, entry.size(), entry) == 0)
                std::memcpy(&zip[at + sizeOffset], &size, 4); // little-endian, as zip is
    };
    // A zip states the size twice: at byte 22 of the local header, whose name starts at byte 30,
    // and at byte 24 of the central directory's record, whose name starts at byte 46. Both are
    // changed, so the two go on agreeing whichever one a reader uses.
    patch("PK\x03\x04", 22, 30);
    patch("PK\x01\x02", 24, 46);
}

// Has to equal the name that xlsxParts gives the sheet's part. With another name stateSize finds
// no header to change, and the bytes stay as they were.
const std::string kSheet = "xl/worksheets/sheet1.xml";

} // namespace

TEST_F(Hostile, ZipBombsStopAtTheirBound) {
    // 20 << 20 is 20 971 520 blanks: far more than the 4000 bytes stated below, and far less than
    // the 600 MiB stated after that.
    const std::string blanks = test::worksheetXml(std::string(20 << 20, ' '));
    test::writeZip(folder.file("bomba.xlsx"), test::xlsxParts(blanks));
    std::string bytes = folder.read("bomba.xlsx");

    // An entry that inflates far past its stated size.
    stateSize(bytes, kSheet, 4000);
    folder.write("mente.xlsx", bytes);
    EXPECT_EQ(readError(folder.file("mente.xlsx")),
              "Planilha inválida: mente.xlsx, " + kSheet +
                  ": descompactada além do limite (bomba zip?)");

    // An entry that says it inflates past the bound is not even started.
    stateSize(bytes, kSheet, 600u << 20);
    // 600u << 20 is 629 145 600 bytes, which the message gives as 600 MiB. The entry still holds
    // about 20 MiB, so the refusal rests on the stated size alone.
    folder.write("enorme.xlsx", bytes);
    EXPECT_EQ(readError(folder.file("enorme.xlsx")),
              "Planilha inválida: enorme.xlsx, " + kSheet + ": parte grande demais (600 MiB)");
}

TEST_F(Hostile, XmlEntitiesAreRefused) {
    // Each level repeats the one before ten times, so &lol3; would grow to 10 × 10 × 10 copies of
    // "lol", 3000 characters.
    const std::string laughs =
        R"(<?xml version="1.0"?><!DOCTYPE lolz [<!ENTITY lol "lol">)"
        R"(<!ENTITY lol1 "&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;">)"
        R"(<!ENTITY lol2 "&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;">)"
        R"(<!ENTITY lol3 "&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;">)"
        R"(]><sst><si><t>&lol3;</t></si></sst>)";
    const std::string external =
        R"(<?xml version="1.0"?><!DOCTYPE w [<!ENTITY x SYSTEM "file:///etc/passwd">]>)"
        R"(<worksheet><sheetData><row><c t="inlineStr"><is><t>&x;</t></is></c></row>)"
        R"(</sheetData></worksheet>)";
    test::writeZip(folder.file("risos.xlsx"), test::xlsxParts(test::worksheetXml(""), laughs));
    test::writeZip(folder.file("externa.xlsx"), test::xlsxParts(external));
    // The position is where the declaration's own list opens: 21 characters of XML declaration and
    // 15 of "<!DOCTYPE lolz " make 36, and the shorter name below makes 21 + 12 = 33. The refusal
    // comes before the first entity is read.
    EXPECT_EQ(readError(folder.file("risos.xlsx")),
              "Planilha inválida: risos.xlsx, xl/sharedStrings.xml, posição 36: declaração "
              "DOCTYPE não aceita");
    EXPECT_EQ(readError(folder.file("externa.xlsx")),
              "Planilha inválida: externa.xlsx, aba 1, posição 33: declaração DOCTYPE não aceita");
}

TEST_F(Hostile, NestingPastTheDepthBoundIsRefusedInEveryPart) {
    // Each open element costs the parser memory: millions of levels took gigabytes.
    const auto nested = [](int levels) {
        // Two levels give "<x><x></x></x>". An opening tag has three characters, which the slicing
        // further down relies on.
        std::string xml;
        for (int i = 0; i < levels; ++i)
            xml += "<x>";
        for (int i = 0; i < levels; ++i)
            xml += "</x>";
        return xml;
    };
    const std::string deep = nested(1'000'000);
    const std::string cell = R"(<row r="1"><c r="A1"><v>7</v></c></row>)";
    const std::string refused =
        ": elementos aninhados além de " + std::to_string(workbook::kMaxXmlDepth) + " níveis";
    // The second name is what the message calls the part. Only the sheet differs, being named by
    // its number.
    const std::vector<std::pair<std::string, std::string>> parts = {
        {"_rels/.rels", "_rels/.rels"},
        {"xl/workbook.xml", "xl/workbook.xml"},
        {"xl/_rels/workbook.xml.rels", "xl/_rels/workbook.xml.rels"},
        {"xl/sharedStrings.xml", "xl/sharedStrings.xml"},
        {kSheet, "aba 1"},
    };
    for (const auto& [part, where] : parts) {
        // The entries are built afresh in every round, so only one part is too deep and the others
        // can be read up to it.
        test::ZipEntries entries =
            test::xlsxParts(test::worksheetXml(cell), "<sst><si><t>a</t></si></sst>");
        for (auto& [name, bytes] : entries)
            if (name == part)
                bytes = "<a>" + deep + "</a>";
        test::writeZip(folder.file("funda.xlsx"), entries);
        const std::string error = readError(folder.file("funda.xlsx"));
        EXPECT_TRUE(error.starts_with("Planilha inválida: funda.xlsx, " + where + ", posição "))
            << error;
        EXPECT_TRUE(error.ends_with(refused)) << error;
    }
    test::writeZip(folder.file("funda.ods"),
                   {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                    {"content.xml", "<a>" + deep + "</a>"}});
    const std::string ods = readError(folder.file("funda.ods"));
    EXPECT_TRUE(ods.starts_with("Planilha inválida: funda.ods, aba 1, posição ")) << ods;
    EXPECT_TRUE(ods.ends_with(refused)) << ods;
    // A flat .fods, read by the same table reader straight from the file.
    folder.write("funda.fods",
                 R"(<?xml version="1.0"?><office:document )"
                 R"(xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
                 R"(office:mimetype="application/vnd.oasis.opendocument.spreadsheet">)" +
                     deep + "</office:document>");
    const std::string fods = readError(folder.file("funda.fods"));
    EXPECT_TRUE(fods.starts_with("Planilha inválida: funda.fods, aba 1, posição ")) << fods;
    EXPECT_TRUE(fods.ends_with(refused)) << fods;

    // Up to the bound a part reads: the cell lies five levels below the root.
    const int levels = workbook::kMaxXmlDepth - 5;
    // With the five levels around and below these, v lies exactly at kMaxXmlDepth: row, c and v
    // are three of the five.
    const std::string around = nested(levels);
    // 3 * levels is where the opening tags end, so the cell goes into the innermost x.
    const std::string inside = around.substr(0, 3 * levels) + cell + around.substr(3 * levels);
    test::writeZip(folder.file("limite.xlsx"), test::xlsxParts(test::worksheetXml(inside)));
    EXPECT_EQ(workbook::openWorkbook(folder.file("limite.xlsx"))->sheet(1)->cell("A", 1),
              workbook::Cell::ofNumber(7));
    // One more x pushes v a single level past the bound, so this file and the one before pin the
    // limit from both sides.
    const std::string past = test::worksheetXml("<x>" + inside + "</x>");
    test::writeZip(folder.file("alem.xlsx"), test::xlsxParts(past));
    EXPECT_TRUE(readError(folder.file("alem.xlsx")).ends_with(refused));
}

TEST_F(Hostile, SharedStringsAreBoundedInNumber) {
    // A few megabytes of empty strings would otherwise become gigabytes in memory.
    std::string many = "<sst>";
    for (size_t i = 0; i <= workbook::kMaxSharedStrings; ++i)
        many += "<si/>";
    many += "</sst>";
    // No cell refers to a shared string, yet the table is read and refused.
    test::writeZip(folder.file("textos.xlsx"), test::xlsxParts(test::worksheetXml(""), many));
    const std::string error = readError(folder.file("textos.xlsx"));
    EXPECT_TRUE(error.starts_with("Planilha inválida: textos.xlsx, xl/sharedStrings.xml")) << error;
    EXPECT_TRUE(error.ends_with("textos compartilhados demais")) << error;
}

TEST_F(Hostile, FilesThatAreNoWorkbookSayWhatTheyAre) {
    test::writeZip(folder.file("ok.xlsx"), test::xlsxParts(test::worksheetXml("")));
    const std::string whole = folder.read("ok.xlsx");
    // A zip keeps its central directory at the end, so the first half has lost it.
    folder.write("cortada.xlsx", whole.substr(0, whole.size() / 2));
    test::writeZip(folder.file("fotos.xlsx"), {{"foto.jpg", "\xFF\xD8\xFF"}});
    // A fixed seed gives the same bytes in every run, so a failure can be repeated.
    std::mt19937 random(11);
    std::string noise(3000, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    folder.write("ruido.xlsx", noise);
    // Text that is XML but no flat spreadsheet; read as separated values it would give a code
    // cell error on its first line.
    folder.write("pagina.xls", "<!DOCTYPE html>\n<html><body><table><tr><td>1</td></tr></table>");
    folder.write("outro.xml", "\xEF\xBB\xBF <?xml version=\"1.0\"?><office:document "
                              "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                              "office:mimetype=\"application/vnd.oasis.opendocument.text\"/>");
    // The root and its mimetype are those of a flat spreadsheet. The DOCTYPE alone makes the file
    // unrecognised, where the same kind of declaration inside a zip gets a message of its own.
    folder.write("risos.fods", R"(<?xml version="1.0"?><!DOCTYPE r [<!ENTITY a "aaaa">]>)"
                               R"(<office:document xmlns:office=")"
                               R"(urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
                               R"(office:mimetype="application/vnd.oasis.opendocument.)"
                               R"(spreadsheet">&a;&a;</office:document>)");

    EXPECT_TRUE(readError(folder.file("cortada.xlsx"))
                    .starts_with("Planilha inválida: cortada.xlsx: arquivo zip danificado ("));
    EXPECT_EQ(readError(folder.file("fotos.xlsx")),
              "Planilha inválida: fotos.xlsx: arquivo zip que não é planilha");
    for (const char* name : {"ruido.xlsx", "pagina.xls", "outro.xml", "risos.fods"})
        EXPECT_EQ(readError(folder.file(name)),
                  "Planilha inválida: " + std::string(name) + ": formato não reconhecido");
    EXPECT_EQ(readError(folder.file("nenhuma.xlsx")),
              "Planilha inválida: nenhuma.xlsx: arquivo não encontrado ou ilegível");
}

TEST_F(Hostile, OtherFormatsStopAtTheirBoundsToo) {
    const auto ods = [&](const std::string& name, const std::string& table) {
        test::writeZip(
            folder.file(name),
            {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
             {"content.xml", R"(<?xml version="1.0"?><office:document-content )"
                             R"(xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
                             R"(xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0">)"
                             R"(<office:body><office:spreadsheet><table:table>)" +
                                 table +
                                 "</table:table></office:spreadsheet></office:body>"
                                 "</office:document-content>"}});
        return folder.file(name);
    };
    // 16383 empty cells fill columns A to XFC. Of the two repeated values the first falls in XFD,
    // the last column, and the second in column 16385.
    const std::string wide =
        ods("larga.ods", R"(<table:table-row><table:table-cell )"
                         R"(table:number-columns-repeated="16383"/>)"
                         R"(<table:table-cell table:number-columns-repeated="2" )"
                         R"(office:value-type="float" office:value="1"/>)"
                         R"(</table:table-row>)");
    const std::string tall =
        ods("alta.ods", R"(<table:table-row table:number-rows-repeated="1048576"/>)"
                        R"(<table:table-row><table:table-cell )"
                        R"(office:value-type="float" office:value="1"/>)"
                        R"(</table:table-row>)");
    // 2147483647 is the largest signed 32-bit number, so adding it to a line number in an int
    // would overflow.
    const std::string repeated =
        ods("repetida.ods", R"(<table:table-row table:number-rows-repeated="2147483647">)"
                            R"(<table:table-cell office:value-type="float" office:value="7"/>)"
                            R"(</table:table-row>)");
    test::writeZip(
        folder.file("risos.ods"),
        {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
         {"content.xml", R"(<?xml version="1.0"?><!DOCTYPE a [<!ENTITY a "aaaa">]><a/>)"}});
    // The 16384 separators put b in field 16385, one past XFD.
    folder.write("larga.csv", "a" + std::string(16384, ';') + "b\n");
    folder.write("longa.csv", "\"" + std::string(200000, 'x'));
    // The eight signature bytes are right and the 608 bytes are more than a 512-byte header needs,
    // so what is refused is the header's fields and not its length.
    folder.write("cortada.xls",
                 std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(600, '\x01'));

    EXPECT_EQ(readError(wide), "Planilha inválida: larga.ods, aba 1, posição 388: coluna além "
                               "de XFD na linha 1");
    EXPECT_EQ(readError(tall), "Planilha inválida: alta.ods, aba 1, posição 370: linha além de "
                               "1048576");
    // A row repeated past the last line stops there: one block, never spread out.
    const auto sheet = workbook::openWorkbook(repeated)->sheet(1);
    EXPECT_EQ(sheet->cell("A", workbook::kMaxLines), workbook::Cell::ofNumber(7));
    // Asking past the last line gives an empty cell and no error.
    EXPECT_EQ(sheet->cell("A", workbook::kMaxLines + 1), workbook::Cell());
    EXPECT_EQ(readError(folder.file("risos.ods")),
              "Planilha inválida: risos.ods, aba 1, posição 33: declaração DOCTYPE não aceita");
    EXPECT_EQ(readError(folder.file("larga.csv")),
              "Planilha inválida: larga.csv, linha 1: coluna além de XFD");
    EXPECT_EQ(readError(folder.file("longa.csv")),
              "Planilha inválida: longa.csv, linha 1: campo longo demais");
    EXPECT_EQ(readError(folder.file("cortada.xls")),
              "Planilha inválida: cortada.xls: cabeçalho do arquivo composto inválido");
}
