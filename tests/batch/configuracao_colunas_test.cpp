/*
 * Checks how config_columns.ini is read into a ConfiguracaoColunas and how a numeric code selects
 * its price table. The fixture makes a temporary folder the program folder, so LerConfiguracao
 * finds the file a test has written there. LerConfiguracao changes the struct it is given, so the
 * tests set fields beforehand to tell "left alone" from "reset to the default". The code ranges
 * need no file and are tested without the fixture.
 */
#include "batch/configuracao_colunas.h"
#include "os/temp_folder.h"
#include "platform/os/program_folder.h"

#include <gtest/gtest.h>

namespace calc {
namespace {

class ConfiguracaoColunasTest : public ::testing::Test {
protected:
    void SetUp() override { os::setProgramFolder(pasta.path()); }
    // Runs before `pasta` is destroyed, so the program folder does not go on naming a deleted
    // folder.
    void TearDown() override { os::setProgramFolder(""); }

    TempFolder pasta;
};

// Without a file even the defaults are not applied: Aba stays 0, while a file that lacks the key
// gives 1.
TEST_F(ConfiguracaoColunasTest, SemArquivoNadaMuda) {
    ConfiguracaoColunas config;
    config.Codigo = "A";
    config.Cabecalho = 7;
    LerConfiguracao(config);
    EXPECT_EQ(config.Codigo, "A");
    EXPECT_EQ(config.Cabecalho, 7);
    EXPECT_EQ(config.Aba, 0);
}

// Once the file exists, a missing key overwrites what the struct held: Empresa goes from "Z" to
// empty and the rule from 2 to 0.
TEST_F(ConfiguracaoColunasTest, ChavesAusentesTomamOsPadroes) {
    pasta.write("config_columns.ini", "[COLUNA]\r\nCodigo=B\r\n");
    ConfiguracaoColunas config;
    config.Empresa = "Z";
    config.tabela(TabelaColunas::T50000).RegraPrecoCalculo = 2;
    LerConfiguracao(config);
    EXPECT_EQ(config.Cabecalho, 1);
    EXPECT_EQ(config.Aba, 1);
    EXPECT_EQ(config.Codigo, "B");
    EXPECT_EQ(config.Empresa, "");
    EXPECT_EQ(config.tabela(TabelaColunas::T50000).RegraPrecoCalculo, 0);
    EXPECT_FALSE(config.tabela(TabelaColunas::Normal).TemPrecos);
}

TEST_F(ConfiguracaoColunasTest, LeTodasAsChavesDoArquivo) {
    pasta.write("config_columns.ini",
                "[LINHA]\r\nCabecalho=3\r\n[ABA]\r\nAba=2\r\n"
                "[COLUNA]\r\nCodigo=A\r\nEmpresa=B\r\nFlag1=C\r\nFlag5=G\r\n"
                "ABC=H\r\n"
                "[NORMAL]\r\nPreco2=J\r\nRegraPrecoCalculo=1\r\n"
                "EntraSaiTabela=X\r\nQuantidade=Y\r\n"
                "[50000]\r\nPreco1=K\r\nQuantidade=L\r\nEntraSaiTabela=M\r\n"
                "RegraPrecoCalculo=2\r\n"
                "[60000]\r\nPreco3=\r\n"
                "[90000]\r\nPreco6=N\r\nQuantidade=O\r\nEntraSaiTabela=P\r\n");
    ConfiguracaoColunas config;
    LerConfiguracao(config);
    EXPECT_EQ(config.Cabecalho, 3);
    EXPECT_EQ(config.Aba, 2);
    EXPECT_EQ(config.Empresa, "B");
    EXPECT_EQ(config.Flag[0], "C");
    EXPECT_EQ(config.Flag[4], "G");
    EXPECT_EQ(config.ABC, "H");

    const TTabela& normal = config.tabela(TabelaColunas::Normal);
    // The keys count from 1 and the array from 0, so Preco2 is Preco[1].
    EXPECT_EQ(normal.Preco[1], "J");
    EXPECT_EQ(normal.RegraPrecoCalculo, 1);
    EXPECT_TRUE(normal.TemPrecos);
    // NORMAL has no table mark nor quantity, whatever the file holds.
    EXPECT_EQ(normal.EntraSaiTabela, "");
    EXPECT_EQ(normal.Quantidade, "");

    const TTabela& t50 = config.tabela(TabelaColunas::T50000);
    EXPECT_EQ(t50.Preco[0], "K");
    EXPECT_EQ(t50.Quantidade, "L");
    EXPECT_EQ(t50.EntraSaiTabela, "M");
    EXPECT_EQ(t50.RegraPrecoCalculo, 2);
    // A price key without a letter, as "Preco3=" in section 60000, does not count as having
    // prices.
    EXPECT_FALSE(config.tabela(TabelaColunas::T60000).TemPrecos);

    const TTabela& t90 = config.tabela(TabelaColunas::T90000);
    EXPECT_TRUE(t90.TemPrecos);
    EXPECT_EQ(t90.EntraSaiTabela, "P");
    // The file gives "Quantidade=O" for 90000, but this table takes no quantity.
    EXPECT_EQ(t90.Quantidade, "");
}

// Both ends of the valid range are tested, 1,000,000 and 9,999,999, with their neighbours outside
// it. Normal covers the millions 1 to 4; from 5,000,000 on the tested codes go by their first
// digit, so 7,123,456 belongs to T70000.
TEST(TabelaDoCodigo, FaixasDeCodigo) {
    EXPECT_EQ(tabelaDoCodigo(999'999), std::nullopt);
    EXPECT_EQ(tabelaDoCodigo(1'000'000), TabelaColunas::Normal);
    EXPECT_EQ(tabelaDoCodigo(4'999'999), TabelaColunas::Normal);
    EXPECT_EQ(tabelaDoCodigo(5'000'000), TabelaColunas::T50000);
    EXPECT_EQ(tabelaDoCodigo(7'123'456), TabelaColunas::T70000);
    EXPECT_EQ(tabelaDoCodigo(9'999'999), TabelaColunas::T90000);
    EXPECT_EQ(tabelaDoCodigo(10'000'000), std::nullopt);
}

} // namespace
} // namespace calc
