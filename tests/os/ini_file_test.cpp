/*
 * Exercises os::IniFile on real files in a temporary folder. A table of small files drives the
 * text lookups, one test per row: write the bytes, open the file, compare one lookup. Separate
 * tests cover whole numbers, missing and unreadable files, and writes. Files are prepared and read
 * back byte for byte, so line ends and Windows-1252 bytes are checked as stored, while the names
 * and values that pass through IniFile here are UTF-8.
 */
#include "os/temp_folder.h"
#include "platform/error.h"
#include "platform/os/ini_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::HasSubstr;

namespace {

// One lookup in one small file. `what` also becomes the test's name, so two rows must not differ
// just in punctuation: GoogleTest refuses duplicate names. `file` ends at its first zero byte, so
// a row cannot contain one.
struct ReadCase {
    const char* what;
    const char* file; // bytes on disk
    const char* section;
    const char* key;
    const char* expected; // "<default>" when the default must come back
};

// The rows for repeats show that the first match wins and the search stops there: J stands only in
// the second [db], yet the default comes back. The Windows-1252 row splits its literal after \xC7
// because E, D and A are hex digits and would join the escape.
const ReadCase kReadCases[] = {
    {"plain", "[DB]\nLAMBRE=srv:/db/lambre.fdb\n", "DB", "LAMBRE", "srv:/db/lambre.fdb"},
    {"names in any case", "[db]\nLambre=x\n", "DB", "LAMBRE", "x"},
    {"blanks around names and value", "  [ DB ]  \n  LAMBRE   =   a b  \t\n", "DB", "LAMBRE",
     "a b"},
    {"CRLF", "[DB]\r\nLAMBRE=x\r\nCIRVA=y\r\n", "DB", "CIRVA", "y"},
    {"no final line end", "[DB]\nLAMBRE=x", "DB", "LAMBRE", "x"},
    {"empty value is a value", "[DB]\nLAMBRE=\n", "DB", "LAMBRE", ""},
    {"equals sign inside the value", "[DB]\nK=a=b\n", "DB", "K", "a=b"},
    {"quotes dropped", "[DB]\nK=\" a \"\n", "DB", "K", " a "},
    {"unmatched quote kept", "[DB]\nK=\"a\n", "DB", "K", "\"a"},
    {"missing key", "[DB]\nLAMBRE=x\n", "DB", "CIRVA", "<default>"},
    {"missing section", "[OUTRA]\nLAMBRE=x\n", "DB", "LAMBRE", "<default>"},
    {"key of another section", "[DB]\nA=1\n[X]\nLAMBRE=x\n", "DB", "LAMBRE", "<default>"},
    {"key before any section", "LAMBRE=x\n[DB]\n", "DB", "LAMBRE", "<default>"},
    {"first of repeated keys", "[DB]\nK=1\nk=2\n", "DB", "K", "1"},
    {"first of repeated sections", "[DB]\nK=1\n[db]\nK=2\nJ=3\n", "DB", "J", "<default>"},
    {"comment line", "[DB]\n;K=1\nK=2\n", "DB", "K", "2"},
    {"garbage ignored", "\x01\xFF\xFE garbage\n[unclosed\n=orphan\n[DB]\nnoequals\n\n[\n]\nK=v\n",
     "DB", "K", "v"},
    {"Windows-1252 value",
     "[DB]\nMARUCEDA=MARU\xC7"
     "EDA\n",
     "DB", "MARUCEDA", "MARUÇEDA"},
    {"UTF-8 value", "[DB]\nMARUCEDA=MARUÇEDA\n", "DB", "MARUCEDA", "MARUÇEDA"},
    {"accented names in any case", "[SEÇÃO]\nChave=1\n", "seção", "CHAVE", "1"},
};

class IniRead : public ::testing::TestWithParam<ReadCase> {};

} // namespace

TEST_P(IniRead, FollowsTheWindowsRules) {
    const ReadCase& c = GetParam();
    TempFolder folder;
    folder.write("t.ini", c.file);
    const os::IniFile ini(folder.file("t.ini"));
    // The lookup passes "dflt", so a default that came back cannot be mistaken for an empty value,
    // which the table expects as "".
    const std::string expected = std::string(c.expected) == "<default>" ? "dflt" : c.expected;
    EXPECT_EQ(ini.readString(c.section, c.key, "dflt"), expected);
}

// GoogleTest accepts just letters, digits and underscores in these names, so "Windows-1252 value"
// becomes "Windows_1252_value". The cast keeps std::isalnum defined for bytes above 0x7F, where
// char may be negative.
INSTANTIATE_TEST_SUITE_P(Cases, IniRead, ::testing::ValuesIn(kReadCases), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.what; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

TEST(IniFile, MissingFileReadsAsEmpty) {
    TempFolder folder;
    const os::IniFile ini(folder.file("none.ini"));
    EXPECT_EQ(ini.readString("DB", "LAMBRE", "padrão"), "padrão");
    EXPECT_EQ(ini.readInteger("LINHA", "Cabecalho", 1), 1);
    EXPECT_FALSE(ini.sectionExists("DB"));
}

TEST(IniFile, ReadErrorsNameTheFile) {
    TempFolder folder;
    const std::string path = folder.file("dbconfig.ini");
    // A folder under the file's own name exists but holds no text. It must raise an error, unlike
    // a missing file, which reads as empty.
    std::filesystem::create_directory(path);
    try {
        os::IniFile ini(path);
        FAIL() << "read a folder";
    } catch (const platform::Error& error) {
        EXPECT_THAT(error.what(), HasSubstr(path));
    }
}

TEST(IniFile, ReadsWholeNumbersOrTheDefault) {
    TempFolder folder;
    folder.write("n.ini", "[N]\nplain=42\nneg=-7\nplus=+3\nhex=0x1F\ndollar=$10\nblank= \n"
                          "text=12a\nfloat=1.5\nhuge=99999999999\ntwosigns=--5\nmin=-2147483648\n");
    const os::IniFile ini(folder.file("n.ini"));
    // Every text that is not a whole number in int range gives the default, -1; 99999999999 is not
    // wrapped or cut. 0x1F and $10 are both hexadecimal, 31 and 16. The smallest int is written as
    // a subtraction because 2147483648 does not fit an int.
    const std::pair<const char*, int> cases[] = {{"plain", 42},
                                                 {"neg", -7},
                                                 {"plus", 3},
                                                 {"hex", 31},
                                                 {"dollar", 16},
                                                 {"blank", -1},
                                                 {"text", -1},
                                                 {"float", -1},
                                                 {"huge", -1},
                                                 {"twosigns", -1},
                                                 {"min", -2147483647 - 1},
                                                 {"missing", -1}};
    for (const auto& [key, expected] : cases)
        EXPECT_EQ(ini.readInteger("n", key, -1), expected) << key;
}

TEST(IniFile, WritingUpdatesInPlaceAndKeepsTheRestOfTheFile) {
    TempFolder folder;
    folder.write("c.ini", "; colunas\n[LINHA]\n  Cabecalho = 1 \n\n[COLUNA]\nCodigo=A\n; fim\n"
                          "Empresa=B\n\n[NORMAL]\nPreco1=C\n");
    os::IniFile ini(folder.file("c.ini"));
    ini.writeInteger("linha", "CABECALHO", 3); // keeps the file's spelling of the key
    ini.writeString("COLUNA", "Flag1", "Ç");   // after the section's last key
    ini.writeString("LINHA", "Extra", "x");    // before the blank line that ends the section
    ini.writeString("90000", "Preco1", "Z");   // a new section at the end
    // Read while `ini` is still alive, so each write must already be on disk. The LF file comes
    // back with CRLF throughout, the changed line loses its blanks, and comments and order stay.
    EXPECT_EQ(folder.read("c.ini"),
              "; colunas\r\n[LINHA]\r\nCabecalho=3\r\nExtra=x\r\n\r\n[COLUNA]\r\nCodigo=A\r\n"
              "; fim\r\nEmpresa=B\r\nFlag1=\xC7\r\n\r\n[NORMAL]\r\nPreco1=C\r\n\r\n[90000]\r\n"
              "Preco1=Z\r\n");
    EXPECT_EQ(ini.readInteger("LINHA", "Cabecalho", 0), 3);
    // A second object reads the file afresh, so byte \xC7 must turn back into Ç.
    EXPECT_EQ(os::IniFile(folder.file("c.ini")).readString("coluna", "flag1", ""), "Ç");
}

TEST(IniFile, WritingCreatesAMissingFileAndKeepsValuesOnOneLine) {
    TempFolder folder;
    os::IniFile ini(folder.file("novo.ini"));
    ini.writeString("ABA", "Aba", "linha1\nlinha2");
    // Had the line break above reached the file, replacing Aba would leave a stray "linha2" line
    // behind. CR and LF each become one blank, hence the two blanks in "a  b".
    ini.writeString("ABA", "Aba", "2");
    ini.writeString("ABA", "Outra", "a\r\nb");
    EXPECT_EQ(folder.read("novo.ini"), "[ABA]\r\nAba=2\r\nOutra=a  b\r\n");
}

TEST(IniFile, AFailedWriteNamesTheFileAndKeepsTheOldContents) {
    TempFolder folder;
    // The folder "gone" is not created, so the constructor sees a missing file and succeeds; the
    // write is what fails.
    const std::string path = folder.file("gone/x.ini");
    os::IniFile ini(path);
    try {
        ini.writeString("A", "k", "v");
        FAIL() << "wrote into a missing folder";
    } catch (const platform::Error& error) {
        EXPECT_THAT(error.what(), HasSubstr(path));
    }
    // The object must not keep a value that the disk refused, or later reads would differ from the
    // file.
    EXPECT_EQ(ini.readString("A", "k", "none"), "none");
}
