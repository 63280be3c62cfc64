/*
 * Checks that rows survive a trip through the XML packet format and that input which does not fit
 * is refused with an error naming the place. The parsing tests work on text in memory:
 * packetWithRows wraps row markup in kHeader, and parse or refusalOf hands it to the parser. The
 * tests that write files each use a TempFolder of their own, and some count its entries to show
 * that no temporary stays behind. Rows built by row() follow the order of kFields. Comparisons go
 * through describe where the bits of a double matter.
 */
#include "os/temp_folder.h"
#include "platform/dataset/data_packet.h"
#include "platform/error.h"

#include <bit>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using dataset::FieldDef;
using dataset::FieldType;
using dataset::Row;
using dataset::Value;
using ::testing::HasSubstr;

namespace {

// An absent value, which is not the same as an empty text: written out, it gives no attribute,
// while std::string("") gives one such as Flag1="".
const Value kEmpty = std::monostate{};

// The order matters: row() takes its values in it, and the value check further down knows Valor as
// field 2. Sizes count characters, so "NÃO" fits Flag1 although it takes 4 bytes.
const std::vector<FieldDef> kFields = {
    {"Codigo", FieldType::Integer, 0},
    {"Produto", FieldType::Text, 60},
    {"Valor", FieldType::Float, 0},
    {"Flag1", FieldType::Text, 3},
};

// Types are not checked here, so a test can put a double in Codigo on purpose.
Row row(Value codigo, Value produto, Value valor, Value flag) {
    return {std::move(codigo), std::move(produto), std::move(valor), std::move(flag)};
}

// Doubles compared by their bits, so -0.0 differs from 0.0.
std::string describe(const std::vector<Row>& rows) {
    std::string out;
    for (const Row& r : rows) {
        for (const Value& v : r) {
            // The first letter keeps the types apart: 7, "A", 0.0 and an absent value give "i7
            // s'A' d0 - ", while -0.0 gives d9223372036854775808, its sign bit alone.
            if (const auto* i = std::get_if<std::int32_t>(&v))
                out += "i" + std::to_string(*i);
            else if (const auto* d = std::get_if<double>(&v))
                out += "d" + std::to_string(std::bit_cast<std::uint64_t>(*d));
            else if (const auto* s = std::get_if<std::string>(&v))
                out += "s'" + *s + "'";
            else
                out += "-";
            out += " ";
        }
        // Ends the row, so the same values split differently over rows give another text, and a
        // row without values still shows.
        out += "\n";
    }
    return out;
}

// The content comes from `xml`; "lista.xml" is the name that refusalOf expects to find quoted in
// the error.
std::vector<Row> parse(const std::string& xml) {
    return dataset::parseDataPacket(xml, kFields, "lista.xml");
}

// The message of the error that parsing `xml` throws, after checking its class and file name.
std::string refusalOf(const std::string& xml) {
    try {
        parse(xml);
    } catch (const platform::Error& error) {
        // These are EXPECT checks because the ASSERT forms return without a value, which a
        // function returning a string cannot do.
        EXPECT_EQ(error.className(), "EDBClient");
        EXPECT_THAT(error.what(), HasSubstr("\"lista.xml\""));
        return error.what();
    }
    // Nothing was thrown: the test fails here, and the empty message then fails the caller's
    // substring check as well.
    ADD_FAILURE() << "accepted: " << xml;
    return {};
}

// Ends inside ROWDATA, which packetWithRows closes. It is 312 characters long, and the refusal
// cases that expect columns 333 and 405 or cut the packet at 300 depend on that length.
const std::string kHeader = R"(<?xml version="1.0" standalone="yes"?><DATAPACKET Version="2.0">)"
                            R"(<METADATA><FIELDS><FIELD attrname="Codigo" fieldtype="i4"/>)"
                            R"(<FIELD attrname="Produto" fieldtype="string" WIDTH="60"/>)"
                            R"(<FIELD attrname="Valor" fieldtype="r8"/>)"
                            R"(<FIELD attrname="Flag1" fieldtype="string" WIDTH="3"/>)"
                            R"(</FIELDS><PARAMS/></METADATA><ROWDATA>)";

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// `rows` goes in as it stands, so a test must escape its own text and can also pass broken markup
// on purpose.
std::string packetWithRows(const std::string& rows) {
    return kHeader + rows + "</ROWDATA></DATAPACKET>";
}

// What the writer writes: each text's WIDTH the most UTF-8 bytes its characters take, and the
// change log of rows inserted.
std::string writtenPacket(const std::string& params, const std::string& rows) {
    // At 4 bytes a character, the 60 of Produto become 240 and the 3 of Flag1 become 12. The
    // result is compared as one whole text, so attribute order and spacing count too.
    return R"(<?xml version="1.0" standalone="yes"?><DATAPACKET Version="2.0">)"
           R"(<METADATA><FIELDS><FIELD attrname="Codigo" fieldtype="i4"/>)"
           R"(<FIELD attrname="Produto" fieldtype="string" WIDTH="240"/>)"
           R"(<FIELD attrname="Valor" fieldtype="r8"/>)"
           R"(<FIELD attrname="Flag1" fieldtype="string" WIDTH="12"/>)"
           R"(</FIELDS>)" +
           params + "</METADATA><ROWDATA>" + rows + "</ROWDATA></DATAPACKET>";
}

} // namespace

TEST(DataPacket, WritesTheDeclarationFieldsAndOneInsertedRowPerRowWithoutItsEmptyValues) {
    // The second row holds an empty text and the third nothing at all. The third still gets its
    // ROW element, or the number of rows would change on reading. In CHANGE_LOG each row adds
    // three numbers, the first being its position from 1: "1 0 4", "2 0 4", "3 0 4".
    const std::vector<Row> rows = {
        row(std::int32_t{5000012}, std::string("PNEU \"A\" & <B>"), 12.5, kEmpty),
        row(kEmpty, kEmpty, kEmpty, std::string("")), row(kEmpty, kEmpty, kEmpty, kEmpty)};
    EXPECT_EQ(dataset::formatDataPacket(kFields, rows),
              writtenPacket(R"(<PARAMS CHANGE_LOG="1 0 4 2 0 4 3 0 4"/>)",
                            R"(<ROW RowState="4" Codigo="5000012" )"
                            R"(Produto="PNEU &quot;A&quot; &amp; &lt;B>" Valor="12.5"/>)"
                            R"(<ROW RowState="4" Flag1=""/><ROW RowState="4"/>)"));
    // Without rows the CHANGE_LOG attribute is left out, while an empty ROWDATA element is still
    // written.
    EXPECT_EQ(dataset::formatDataPacket(kFields, {}), writtenPacket("<PARAMS/>", ""));
    EXPECT_TRUE(parse(packetWithRows("")).empty());
}

TEST(DataPacket, EveryValueReadsBackExactly) {
    constexpr double kMax = std::numeric_limits<double>::max();
    // 0.1 + 0.2 is 0.30000000000000004, so it needs 17 significant digits to come back. Line
    // breaks and tabs must be written as character references, because a parser turns literal ones
    // in an attribute into blanks. The text "&amp; &#13;" already looks escaped and must come back
    // unchanged, not decoded a second time.
    const std::vector<Row> rows = {
        row(std::int32_t{0}, std::string("Ção ÁÉÍÓÚ àü ñ € “aspas” 🚲"), 0.1 + 0.2,
            std::string("SIM")),
        row(std::numeric_limits<std::int32_t>::min(), std::string("a\r\nb\nc\rd\te"), -0.0,
            std::string("NÃO")),
        row(std::numeric_limits<std::int32_t>::max(), std::string("\"&<>' &amp; &#13;"),
            std::numeric_limits<double>::denorm_min(), std::string("  ")),
        row(std::int32_t{-1}, std::string("  blanks around  "), 1e308, std::string("\x7F\xC2\x80")),
        row(kEmpty, std::string(""), -kMax, kEmpty),
        row(std::int32_t{7}, kEmpty, std::numeric_limits<double>::min() / 3, kEmpty),
        row(kEmpty, kEmpty, 1.0 / 3, kEmpty),
        row(kEmpty, kEmpty, 123456789.125, kEmpty),
    };
    TempFolder folder;
    dataset::writeDataPacket(folder.file("lista.xml"), kFields, rows);
    // Comparing the rows with == would let 0.0 pass for -0.0, so their descriptions are compared.
    EXPECT_EQ(describe(dataset::readDataPacket(folder.file("lista.xml"), kFields)), describe(rows));
    EXPECT_THAT(folder.read("lista.xml"), HasSubstr("Ção ÁÉÍÓÚ")); // UTF-8 as it stands
}

// The caller's kFields decide the shape of the result: packet fields they lack, such as Data and
// Preco, are dropped, and those the packet lacks come back empty. RowState does not filter: rows
// marked 4, 8 and 1 are all returned.
TEST(DataPacket, ReadsPacketsOfOtherWriters) {
    struct Case {
        const char* what;
        std::string xml;
        std::vector<Row> rows;
    };
    // A FIELD with both names is matched by its fieldname, while the rows use its attrname:
    // Valor_1="  -0.5e1 " gives Valor -5.0. A blank number is an absent value. A declared encoding
    // wins over what the bytes look like: C3 A2 is one character in UTF-8 but two in Windows-1252.
    // With none declared, C7 before "E" cannot be UTF-8, so Windows-1252 is used, where 80 is the
    // euro sign. The byte-order mark case cuts off kHeader's own XML declaration, since a document
    // may have just one.
    const std::vector<Case> cases = {
        {"change log, other types and parameters, any RowState, attributes in any order",
         R"(<?xml version="1.0" standalone="yes"?>  <DATAPACKET Version="2.0"><METADATA>)"
         R"(<FIELDS><FIELD attrname="Data" fieldtype="date"/>)"
         R"(<FIELD attrname="Valor" fieldtype="r8" SUBTYPE="Money"/>)"
         R"(<FIELD attrname="Ativo" fieldtype="boolean"/>)"
         R"(<FIELD attrname="Produto" fieldtype="string.uni" WIDTH="120"/>)"
         R"(<FIELD attrname="Preco" fieldtype="fixed" DECIMALS="2" WIDTH="18"/>)"
         R"(<FIELD attrname="Codigo" fieldtype="i4" required="true"/></FIELDS>)"
         R"(<PARAMS CHANGE_LOG="1 0 4 2 0 8 3 0 1" LCID="1046" DEFAULT_ORDER="1"/></METADATA>)"
         R"(<ROWDATA><ROW RowState="4" Data="20240131" Codigo="12" Valor="1.5E+2" Ativo="TRUE"/>)"
         "<ROW Produto=\"C\xC3\x82MARA &#13;&#10;26\" RowState=\"8\" Codigo=\"-3\"/>"
         R"(<ROW RowState="1" Preco="3.50"/></ROWDATA></DATAPACKET>)",
         {row(std::int32_t{12}, kEmpty, 150.0, kEmpty),
          row(std::int32_t{-3}, std::string("CÂMARA \r\n26"), kEmpty, kEmpty),
          row(kEmpty, kEmpty, kEmpty, kEmpty)}},
        {"names in another case, a field under another attrname, blank numbers, no ROWDATA rows",
         R"(<DATAPACKET><METADATA><FIELDS><FIELD attrname="CODIGO" fieldtype="i4"/>)"
         R"(<FIELD fieldname="Valor" attrname="Valor_1" fieldtype="r8"/></FIELDS></METADATA>)"
         R"(<ROWDATA><ROW CODIGO=" 42 " Valor_1=""/><ROW Valor_1="  -0.5e1 "/>)"
         R"(<ROW Undeclared="x"/></ROWDATA></DATAPACKET>)",
         {row(std::int32_t{42}, kEmpty, kEmpty, kEmpty), row(kEmpty, kEmpty, -5.0, kEmpty),
          row(kEmpty, kEmpty, kEmpty, kEmpty)}},
        {"literal line breaks in an attribute are blanks, as in any XML",
         packetWithRows("<ROW Produto=\"A\r\nB\tC\"/>"),
         {row(kEmpty, std::string("A B C"), kEmpty, kEmpty)}},
        {"Windows-1252 declared, bytes that would also be UTF-8",
         "<?xml version=\"1.0\" encoding=\"Windows-1252\"?><DATAPACKET><METADATA><FIELDS>"
         "<FIELD attrname=\"Produto\" fieldtype=\"string\" WIDTH=\"60\"/></FIELDS></METADATA>"
         "<ROWDATA><ROW Produto=\"C\xC3\xA2mara\"/></ROWDATA></DATAPACKET>",
         {row(kEmpty, std::string("CÃ¢mara"), kEmpty, kEmpty)}},
        {"ANSI bytes without a declared encoding",
         packetWithRows("<ROW Produto=\"MARU\xC7"
                        "EDA \x80\" Flag1=\"N\xC3O\"/>"),
         {row(kEmpty, std::string("MARUÇEDA €"), kEmpty, std::string("NÃO"))}},
        {"UTF-8 with a byte-order mark and its encoding declared",
         "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>" +
             packetWithRows("<ROW Produto=\"MARUÇEDA\"/>").substr(kHeader.find("<DATAPACKET")),
         {row(kEmpty, std::string("MARUÇEDA"), kEmpty, kEmpty)}},
        {"no ROWDATA", R"(<DATAPACKET><METADATA><FIELDS/></METADATA></DATAPACKET>)", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describe(parse(c.xml)), describe(c.rows)) << c.what;
}

TEST(DataPacket, CutsTextsToTheirFieldsSizeInCharacters) {
    // "ÁÉÍÓ" is 8 bytes and keeps the 6 bytes of its first 3 characters; a cut at 3 bytes would
    // split the "É". Too long a text is shortened without an error.
    const auto rows =
        parse(packetWithRows(R"(<ROW Flag1="ÁÉÍÓ" Produto=")" + std::string(70, 'x') + R"("/>)"));
    EXPECT_EQ(rows.at(0), row(kEmpty, std::string(60, 'x'), kEmpty, std::string("ÁÉÍ")));
}

TEST(DataPacket, RefusesMalformedPacketsSayingWhere) {
    struct Case {
        std::string xml;
        // A part of the message, not the whole of it.
        std::string where;
    };
    // Columns count from 1. Before the &#xD800; reference stand the 312 characters of kHeader, 6
    // of <ROW/> and 14 of the next tag's start, which puts it at 333. Before <b> stand 312 + 5 +
    // 29 * 3 = 404, so the 33rd level opens at 405. The cut at 300 falls inside </METADATA>.
    // 2147483648 is one above the largest 32-bit integer. C's strtod would take "NAN", "-inf" and
    // "0x10", but here they are no numbers.
    const std::vector<Case> cases = {
        {packetWithRows(R"(<ROW Codigo="1"/>)").substr(0, 300), "malformed XML at line 1, column"},
        {"<?xml version=\"1.0\"?>\n<DATAPACKET><METADATA><FIELDS/></METADATA>\n"
         "  <ROWDATA><ROW Codigo=\"1\">\n</DATAPACKET>",
         "malformed XML at line 4, column 3"},
        {"", "malformed XML at line 1, column 1"},
        {R"(<Workbook><METADATA/></Workbook>)", "the root element is <Workbook>"},
        {R"(<DATAPACKET><ROWDATA/></DATAPACKET>)", "no METADATA"},
        {R"(<?xml version="1.0" encoding="UTF-16"?><DATAPACKET/>)", "\"UTF-16\" is not supported"},
        {packetWithRows(R"(<ROW Codigo="1"/><ROW Codigo="PNEU"/>)"),
         "row 2, field Codigo: \"PNEU\" is not a whole number"},
        {packetWithRows(R"(<ROW Codigo="1.5"/>)"), "row 1, field Codigo: \"1.5\" is not"},
        {packetWithRows(R"(<ROW/><ROW/><ROW Codigo="2147483648"/>)"),
         "row 3, field Codigo: \"2147483648\" is outside the range of a 32-bit integer"},
        {packetWithRows(R"(<ROW Codigo="-99999999999999999999"/>)"), "outside the range"},
        {packetWithRows(R"(<ROW Valor="12,50"/>)"),
         "row 1, field Valor: \"12,50\" is not a number"},
        {packetWithRows(R"(<ROW Valor="NAN"/>)"), "field Valor: \"NAN\" is not a number"},
        {packetWithRows(R"(<ROW Valor="-inf"/>)"), "field Valor: \"-inf\" is not a number"},
        {packetWithRows(R"(<ROW Valor="1e999"/>)"), "\"1e999\" is outside the range of a double"},
        {packetWithRows(R"(<ROW Valor="0x10"/>)"), "\"0x10\" is not a number"},
        {packetWithRows(R"(<ROW/><ROW Produto="&#xD800;"/>)"),
         "malformed XML at line 1, column 333: reference to invalid character number"},
        {packetWithRows(R"(<ROW Produto="&#1;"/>)"), "reference to invalid character number"},
        // No entity is declared, so none is expanded.
        {R"(<?xml version="1.0"?><!DOCTYPE DATAPACKET [<!ENTITY a "aaaaaaaaaa">]>)"
         R"(<DATAPACKET><METADATA><FIELDS/></METADATA><ROWDATA><ROW Produto="&a;"/></ROWDATA>)"
         R"(</DATAPACKET>)",
         "a document type is not accepted"},
        // Nesting no list reaches is refused as soon as it goes too deep, whatever follows:
        // DATAPACKET, ROWDATA, ROW and 29 more are 32.
        {packetWithRows("<ROW>" + repeated("<a>", 29) + "<b>" + repeated("<c>", 100'000)),
         "elements nested deeper than 32 at line 1, column 405"},
        {packetWithRows(R"(<ROW Codigo=")" + std::string(100, '9') + R"("/>)"),
         "\"9999999999999999999999999999999999999999...\" is outside"},
    };
    for (const Case& c : cases)
        EXPECT_THAT(refusalOf(c.xml), HasSubstr(c.where)) << c.xml;
}

TEST(DataPacket, ACheckOfTheReaderRefusesAValueNamingTheRowAndField) {
    // The check gets the field's index in kFields and the parsed value, and returns the reason for
    // refusing it or nullptr to accept it. The test of `number` comes before it is dereferenced,
    // as an absent value has no double.
    const dataset::ValueCheck check = [](size_t field, const Value& value) -> const char* {
        const auto* number = std::get_if<double>(&value);
        return field == 2 && number && *number > 1000 ? "is too dear" : nullptr;
    };
    const std::string xml = packetWithRows(R"(<ROW Valor="999"/><ROW Valor="1e300"/>)");
    // 999 is not above 1000, so a packet with that row alone passes the same check.
    EXPECT_EQ(dataset::parseDataPacket(packetWithRows(R"(<ROW Valor="999"/>)"), kFields, "l", check)
                  .size(),
              1u);
    // refusalOf does not fit here, because it parses without a check.
    try {
        dataset::parseDataPacket(xml, kFields, "lista.xml", check);
        ADD_FAILURE() << "accepted";
    } catch (const platform::Error& error) {
        // The message quotes the value as the packet spells it and ends with the reason the check
        // returned.
        EXPECT_THAT(error.what(), HasSubstr("row 2, field Valor: \"1e300\" is too dear"));
    }
}

TEST(DataPacket, RefusesToWriteWhatItCouldNotReadBack) {
    struct Case {
        std::vector<FieldDef> fields;
        Row row;
        std::string what;
    };
    const double nan = std::nan("");
    // A value must have exactly its field's type: 1.0 for an Integer and 1 for a Float are both
    // refused. "a\0b" is built with its length, or it would end at the null. The byte C7 alone is
    // not UTF-8, and U+0001 and U+FFFF are no XML 1.0 characters. Field names clash regardless of
    // case, so "a" meets "A", and ROWSTATE meets the RowState attribute written on each row.
    const std::vector<Case> cases = {
        {kFields, row(1.0, kEmpty, kEmpty, kEmpty), "row 1, field Codigo: the value does not"},
        {kFields, row(kEmpty, kEmpty, std::int32_t{1}, kEmpty), "field Valor"},
        {kFields, row(kEmpty, kEmpty, nan, kEmpty), "field Valor: the value is not a finite"},
        {kFields, row(kEmpty, kEmpty, -HUGE_VAL, kEmpty), "field Valor"},
        {kFields, row(kEmpty, std::string("a\0b", 3), kEmpty, kEmpty), "field Produto"},
        {kFields, row(kEmpty, std::string("MARU\xC7"), kEmpty, kEmpty), "field Produto"},
        {kFields, row(kEmpty, kEmpty, kEmpty, std::string("\x01")), "row 1, field Flag1"},
        {kFields, row(kEmpty, std::string("A\xEF\xBF\xBF"), kEmpty, kEmpty), "field Produto"},
        {kFields, {kEmpty}, "row 1 has 1 values for 4 fields"},
        {{{"Cod Ref", FieldType::Integer, 0}}, {kEmpty}, "\"Cod Ref\" is not an XML name"},
        {{{"1a", FieldType::Integer, 0}}, {kEmpty}, "\"1a\" is not an XML name"},
        {{{"a", FieldType::Integer, 0}, {"A", FieldType::Text, 1}}, {kEmpty, kEmpty}, "twice"},
        {{{"ROWSTATE", FieldType::Integer, 0}}, {kEmpty}, "twice"},
    };
    TempFolder folder;
    folder.write("lista.xml", "old");
    for (const Case& c : cases) {
        try {
            dataset::writeDataPacket(folder.file("lista.xml"), c.fields, {c.row});
            ADD_FAILURE() << "wrote " << c.what;
        } catch (const platform::Error& error) {
            EXPECT_EQ(error.className(), "EDBClient");
            EXPECT_THAT(error.what(), HasSubstr(c.what));
        }
    }
    // Read after the loop: had one refused write touched the file in passing, "old" would be gone.
    EXPECT_EQ(folder.read("lista.xml"), "old");
}

TEST(DataPacket, ReplacesTheFileWholeAndLeavesNothingElse) {
    TempFolder folder;
    const std::string path = folder.file("CalcTemp.xml");
    dataset::writeDataPacket(path, kFields, {row(std::int32_t{1}, kEmpty, kEmpty, kEmpty)});
    const std::vector<Row> rows = {row(std::int32_t{2}, kEmpty, kEmpty, kEmpty)};
    dataset::writeDataPacket(path, kFields, rows);
    // Just the second row comes back, so a write replaces the content and does not add to it.
    EXPECT_EQ(dataset::readDataPacket(path, kFields), rows);
    // A temporary left beside CalcTemp.xml would make this 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(DataPacket, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    TempFolder folder;
    const std::string path = folder.file("CalcTemp.xml");
    const std::vector<Row> old = {row(std::int32_t{1}, std::string("velha"), kEmpty, kEmpty)};
    dataset::writeDataPacket(path, kFields, old);
    const std::string oldBytes = folder.read("CalcTemp.xml");

    // The disk fills up halfway: the system stops the write at 2000 bytes.
    const pid_t child = ::fork();
    // The limit goes on a child process because it holds for a whole process, and the parent still
    // has files to write.
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Passing the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
        // the write fail with EFBIG, "File too large", which the writer can report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{2000, 2000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // A thousand rows take far more than 2000 bytes, so the limit strikes in the middle of the
        // write.
        const std::vector<Row> many(1000, row(std::int32_t{2}, std::string("nova"), 1.5, kEmpty));
        try {
            dataset::writeDataPacket(path, kFields, many);
        } catch (const platform::Error& error) {
            const std::string message = error.what();
            // The child's result travels in its exit code: 0 for the expected class, path and
            // reason, 2 for another platform::Error, 1 for no error. _exit skips destructors and
            // exit handlers, so the child does not tear down `folder` or the test runner.
            const bool named = error.className() == "EFCreateError" &&
                               message.find(path) != std::string::npos &&
                               message.find("File too large") != std::string::npos;
            ::_exit(named ? 0 : 2);
        }
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit code means something only if the child exited by itself, so death by a signal must
    // fail first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the write succeeded; 2: the error named no reason";
    EXPECT_EQ(folder.read("CalcTemp.xml"), oldBytes);
    // CalcTemp.xml alone: the half-written output is gone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);

    // A folder in the way of the file: nothing is replaced, nothing is left.
    std::filesystem::create_directory(folder.file("pasta.xml"));
    EXPECT_THROW(dataset::writeDataPacket(folder.file("pasta.xml"), kFields, old), platform::Error);
    EXPECT_TRUE(std::filesystem::is_empty(folder.file("pasta.xml")));
    // The two entries are CalcTemp.xml and the folder pasta.xml.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
}

TEST(DataPacket, FilesThatCannotBeReachedNameThePath) {
    TempFolder folder;
    const std::string nowhere = folder.file("ListaCalculo/lista.xml");
    try {
        dataset::writeDataPacket(nowhere, kFields, {});
        // FAIL returns from the test at once, so the checks after this block do not run.
        FAIL() << "created a folder";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.className(), "EFCreateError");
        EXPECT_THAT(error.what(), HasSubstr(nowhere));
        EXPECT_THAT(error.what(), HasSubstr("No such file or directory"));
    }
    EXPECT_FALSE(std::filesystem::exists(folder.file("ListaCalculo")));
    try {
        dataset::readDataPacket(nowhere, kFields);
        FAIL() << "read a missing file";
    } catch (const platform::Error& error) {
        // The class tells the two failures apart: EFOpenError for a file that cannot be opened,
        // EDBClient for one that opens but holds no packet.
        EXPECT_EQ(error.className(), "EFOpenError");
        EXPECT_THAT(error.what(), HasSubstr(nowhere));
    }
    // These first four bytes are those of a zip archive, which is what an xlsx workbook is.
    folder.write("planilha.xlsx", "PK\x03\x04 not a packet");
    try {
        dataset::readDataPacket(folder.file("planilha.xlsx"), kFields);
        FAIL() << "read a workbook";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.className(), "EDBClient");
        EXPECT_THAT(error.what(), HasSubstr(folder.file("planilha.xlsx")));
    }
}
