// List files through an independent reader and writer of the format, Free Pascal's TBufDataset
// (free_pascal/listas.pas, built here when fpc is installed): it opens our lists, the demo's
// and the CalcTemp.xml of a batch run with every field intact, and we read a packet it wrote
// whole.

#include "batch/linha_lote.h"
#include "batch/lista_arquivos.h"
#include "os/temp_folder.h"
#include "platform/dataset/client_dataset.h"
#include "platform/dataset/data_packet.h"
#include "support/store_sql.h"
#include "support/temp_home.h"
#include "support/texto_de_arquivo.h"

#include <array>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace calc::test {
namespace {

using dataset::FieldDef;
using dataset::FieldType;
using dataset::Row;
using dataset::Value;

// Two upper-case digits a byte, in order, with nothing between them: "Ç" in UTF-8 is the bytes C3
// 87 and gives "C387". Spaces, quotes and line breaks inside a text therefore cannot disturb the
// one-line form of a row.
std::string hex(std::string_view bytes) {
    std::string out;
    char digits[3];
    for (const char c : bytes) {
        // Without the cast a byte from 80 up can be a negative char, widened to FFFFFFC3 for C3;
        // cut to the two digits that fit, it would print "FF".
        std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned char>(c));
        out += digits;
    }
    return out;
}

// A row as listas.pas prints it.
std::string lineOf(const std::vector<FieldDef>& fields, const Row& row) {
    // The letter before a value keeps its type in the comparison: integer 12 is "i12", the text
    // "12" is "s3132", and "-" stands for a value that is neither number nor text. The row is
    // indexed without a check, so it needs at least one value for each field, in the order of
    // `fields`.
    std::string line;
    for (size_t f = 0; f < fields.size(); ++f) {
        line += (f ? " " : "") + fields[f].name + "=";
        const Value& value = row[f];
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            line += "i" + std::to_string(*number);
        } else if (const auto* number = std::get_if<double>(&value)) {
            char bits[20];
            // The 64 bits are compared, not a decimal form, so a price that comes back off by the
            // last bit fails: 1.0 is "d3FF0000000000000". The 16 digits and the terminator fit in
            // the 20 characters.
            std::snprintf(bits, sizeof bits, "%016llX",
                          static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(*number)));
            line += std::string("d") + bits;
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            line += "s" + hex(*text);
        } else {
            line += "-";
        }
    }
    return line;
}

std::vector<std::string> linesOf(const std::vector<FieldDef>& fields,
                                 const dataset::RowTable& rows) {
    std::vector<std::string> lines;
    for (const Row& row : rows)
        lines.push_back(lineOf(fields, row));
    return lines;
}

// A line break at the end of the text adds no empty line, and an empty text gives no lines, so the
// result can be compared with linesOf's one entry a row.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The Pascal program is built once for the whole suite and lives in a folder that the tests share.
// SetUp then decides for each test whether it is skipped, fails or runs.
class ListasFreePascal : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Leaving here keeps program_ null, which is how SetUp knows that there is no compiler.
        if (std::system("command -v fpc > /dev/null 2>&1") != 0)
            return;
        program_ = new TempFolder;
        const std::string build = "fpc -O1 -FE'" + program_->path() + "' -FU'" + program_->path() +
                                  "' '" + CALC_SOURCE_DIR +
                                  "/tests/lote/free_pascal/listas.pas' > '" + program_->path() +
                                  "build.log' 2>&1";
        // The result is only kept here; SetUp asserts it, so a failed build is reported by the
        // tests themselves, with the place of the log.
        built_ = std::system(build.c_str()) == 0;
    }
    static void TearDownTestSuite() {
        // Deleting the folder object also removes the program, the log and the last output from
        // disk. With no compiler the pointer is null and delete does nothing.
        delete program_;
        program_ = nullptr;
    }

    // A skip or a fatal failure in SetUp keeps the test body from running, so the bodies can call
    // listas() without checking for the program.
    void SetUp() override {
        if (!program_)
            GTEST_SKIP() << "fpc is not installed (Debian packages fpc and fp-units-db)";
        ASSERT_TRUE(built_) << "listas.pas did not build; see " << program_->path() << "build.log";
    }

    /// What listas prints for `mode` on `path`, one line a row; the test fails when it fails.
    static std::vector<std::string> listas(const std::string& mode, const std::string& path) {
        // Each call overwrites this one file, so its text is read before the function returns.
        // Error output goes there too, and anything printed besides the rows would show up as a
        // difference.
        const std::string output = program_->path() + "saida.txt";
        const std::string command =
            "'" + program_->path() + "listas' " + mode + " '" + path + "' > '" + output + "' 2>&1";
        const int status = std::system(command.c_str());
        const std::string text = conteudo(output);
        // An ASSERT cannot be used in a function that returns a value, so after a failure the
        // caller still gets whatever lines were printed.
        EXPECT_EQ(status, 0) << text;
        return splitLines(text);
    }

    /// Free Pascal reads the list file as we do, field by field.
    static void expectReadAlike(const std::string& path) {
        // Both sides start from the file on disk: abrirLista's rows, put into lineOf's form,
        // against what the Pascal program prints for the same path.
        dataset::ClientDataSet lista(camposLinhaLote());
        abrirLista(path, lista);
        // Two empty results would compare equal and prove nothing.
        ASSERT_FALSE(lista.isEmpty()) << path;
        EXPECT_EQ(listas("read", path), linesOf(lista.fields(), lista.rows())) << path;
    }

    // Null when fpc was not found; built_ has a meaning only when this is set.
    static TempFolder* program_;
    static bool built_;
};

TempFolder* ListasFreePascal::program_ = nullptr;
bool ListasFreePascal::built_ = false;

TEST_F(ListasFreePascal, ReadsOurListWithEveryFieldKindIntact) {
    const std::vector<FieldDef>& campos = camposLinhaLote();
    // First every field gets an ordinary value that suits its type; the special values are then
    // put over some of them by name.
    Row cheia(campos.size());
    for (size_t f = 0; f < campos.size(); ++f) {
        if (campos[f].type == FieldType::Integer)
            cheia[f] = std::int32_t{1'000'001};
        else if (campos[f].type == FieldType::Float)
            cheia[f] = 1549.9;
        else if (campos[f].name.starts_with("Flag"))
            cheia[f] = "-12";
        else
            cheia[f] = campos[f].size == 3 ? "NÃO" : "Ç";
    }
    // Gives a reference into `cheia`, so assigning to the result changes the row. A name that is
    // not among the fields throws and fails the test, instead of leaving a special value out
    // unnoticed.
    const auto at = [&](const char* nome) -> Value& {
        for (size_t f = 0; f < campos.size(); ++f)
            if (campos[f].name == nome)
                return cheia[f];
        throw std::out_of_range(nome);
    };
    // Copied before the special values go in, so the third row keeps the ordinary ones.
    Row outra = cheia;
    at("Produto") = "BICICLETA \"MTB\" & <AÇO> 'x' > ÁÉÍÓÚ àü ñ € 31/01/2024 🚲 CÂMARA AR";
    at("Empresa") = std::string(60, 'A').replace(56, 1, "ÇÃÕ€");
    // The two ends of the 32-bit range, -2147483648 here and 2147483647 in Perc, show a reader or
    // writer that narrows the number or loses the sign.
    at("CodRef") = std::numeric_limits<std::int32_t>::min();
    at("Perc") = std::numeric_limits<std::int32_t>::max();
    at("NovoPreco1") = -45.5;
    at("NovoPreco3") = 0.0;
    // 0.01 has no exact binary form, so the file must carry enough digits to give back the same
    // bits; 123456789.125 is exact but needs twelve digits.
    at("NovoPreco4") = 0.01;
    at("Lucro") = 123456789.125;
    at("Flag1") = "132";
    at("Flag2") = "";
    at("ABC") = "É";
    at("Quantidade") = "123456";
    at("Tabela") = "&";
    at("Calculado") = "SIM";
    dataset::RowTable linhas;
    linhas.push_back(cheia);
    // Nothing is assigned in this row; standing between two filled ones, it also shows whether
    // unset fields shift or leak values into the next row.
    linhas.push_back(Row(campos.size()));
    linhas.push_back(outra);
    dataset::ClientDataSet lista(campos);
    lista.replaceRows(std::move(linhas));
    TempFolder folder;
    gravarLista(folder.file("todas.xml"), lista);
    expectReadAlike(folder.file("todas.xml"));
}

TEST_F(ListasFreePascal, ReadsTheDemoListAndTheCalcTempOfABatchRun) {
    TempHome home({CALC_SOURCE_DIR "/data/demo.sql"});
    const std::string suporte = home.location("SUPORTE");
    // The right to calculate and the password file must both be in place before calc-lote runs
    // below.
    insertPropriedade(suporte, 1, "PERMISSAO_CALCULO", "SYSDBA");
    std::ofstream(home.path() + "senha") << "masterkey\n";
    const std::string demo =
        std::string(CALC_BINARY_DIR) + "/bin/calc-make-demo-batch '" + home.path() + "'";
    ASSERT_EQ(std::system(demo.c_str()), 0);
    expectReadAlike(home.path() + "demo-lista.xml");

    // The cd makes the home ".", the password file and the list resolve inside the temporary home.
    const std::string lote = "cd '" + home.path() + "' && " + CALC_BINARY_DIR +
                             "/bin/calc-lote --home . --user SYSDBA --password-file senha "
                             "--store LAMBRE --list demo-lista.xml > saida.txt 2>&1";
    ASSERT_EQ(std::system(lote.c_str()), 0);
    // Looked at only after the run has ended with status 0, so the file read is that run's own.
    expectReadAlike(home.path() + "ListaCalculo/CalcTemp.xml");
}

TEST_F(ListasFreePascal, WeReadAPacketFreePascalWroteWhole) {
    TempFolder folder;
    const std::vector<std::string> written = listas("write", folder.file("fpc.xml"));
    // Fixes the number of rows first, so that a program that printed nothing cannot pass by
    // matching an empty list.
    ASSERT_EQ(written.size(), 3u);
    // Its date field is one no list has: we leave it out, as listas prints it last.
    std::vector<std::string> expected;
    // Cuts "... Flag1=s37 Data=..." down to "... Flag1=s37". Texts are printed in hex, so " Data="
    // cannot come from a value.
    for (const std::string& line : written)
        expected.push_back(line.substr(0, line.rfind(" Data=")));
    // The order matters: lineOf prints the fields in this order, and the text must equal the line
    // that the Pascal program printed.
    const std::vector<FieldDef> campos = {{"Codigo", FieldType::Integer, 0},
                                          {"Produto", FieldType::Text, 60},
                                          {"NovoPreco2", FieldType::Float, 0},
                                          {"Empresa", FieldType::Text, 60},
                                          {"Flag1", FieldType::Text, 3}};
    EXPECT_EQ(linesOf(campos, dataset::readDataPacket(folder.file("fpc.xml"), campos)), expected);
}

} // namespace
} // namespace calc::test
