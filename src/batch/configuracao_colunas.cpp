/*
 * Reads the spreadsheet column map from the ini file and keeps the rules on which table has which
 * keys and which codes. LerConfiguracao fills the general columns and then calls lerTabela once
 * per section. TabelaColunas, kSecoes and Tabelas share one order, so a single index serves all
 * three.
 */
#include "batch/configuracao_colunas.h"

#include "platform/os/ini_file.h"
#include "platform/os/program_folder.h"
#include "platform/os/text_file.h"

#include <algorithm>

namespace calc {
namespace {

constexpr std::string_view kArquivo = "config_columns.ini";
// Must stay in the order of TabelaColunas, whose value secaoTabela uses as the index.
constexpr std::array<std::string_view, 6> kSecoes = {"NORMAL", "50000", "60000",
                                                     "70000",  "80000", "90000"};

void lerTabela(const os::IniFile& ini, TabelaColunas qual, TTabela& tabela) {
    const std::string_view secao = secaoTabela(qual);
    for (int k = 0; k < 6; ++k)
        tabela.Preco[k] = ini.readString(secao, "Preco" + std::to_string(k + 1), "");
    tabela.RegraPrecoCalculo = ini.readInteger(secao, "RegraPrecoCalculo", 0);
    // A key the table does not have is set to empty even if the file holds it, so nothing stays
    // from an earlier read.
    tabela.Quantidade = temQuantidade(qual) ? ini.readString(secao, "Quantidade", "") : "";
    tabela.EntraSaiTabela =
        temEntraSaiTabela(qual) ? ini.readString(secao, "EntraSaiTabela", "") : "";
    // Must follow the reading of Preco. Letters of blanks only are stored as read but do not count
    // as a price column.
    tabela.TemPrecos = !std::all_of(tabela.Preco.begin(), tabela.Preco.end(), vazioAposAparar);
}

} // namespace

bool vazioAposAparar(std::string_view texto) {
    return std::all_of(texto.begin(), texto.end(),
                       [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

std::string_view secaoTabela(TabelaColunas tabela) {
    return kSecoes[static_cast<int>(tabela)];
}

bool temQuantidade(TabelaColunas tabela) {
    return tabela != TabelaColunas::Normal && tabela != TabelaColunas::T90000;
}

bool temEntraSaiTabela(TabelaColunas tabela) {
    return tabela != TabelaColunas::Normal;
}

std::optional<TabelaColunas> tabelaDoCodigo(int codigo) {
    if (codigo < 1'000'000 || codigo > 9'999'999)
        return std::nullopt;
    if (codigo < 5'000'000)
        return TabelaColunas::Normal;
    // 5 234 567 / 1 000 000 is 5, less 4 gives 1, T50000; 9 999 999 gives 5, T90000. The range
    // test above keeps the result within the enum.
    return static_cast<TabelaColunas>(codigo / 1'000'000 - 4);
}

std::string caminhoConfiguracaoColunas() {
    // Joined without a separator, so the folder must end with one.
    return os::programFolder() + std::string(kArquivo);
}

void LerConfiguracao(ConfiguracaoColunas& config) {
    const std::string caminho = caminhoConfiguracaoColunas();
    if (!os::fileExists(caminho))
        return;
    const os::IniFile ini(caminho);
    config.Cabecalho = ini.readInteger("LINHA", "Cabecalho", 1);
    config.Aba = ini.readInteger("ABA", "Aba", 1);
    config.Codigo = ini.readString("COLUNA", "Codigo", "");
    config.Empresa = ini.readString("COLUNA", "Empresa", "");
    // Keys count from 1 and the array from 0: Flag[0] comes from "Flag1".
    for (int n = 0; n < 5; ++n)
        config.Flag[n] = ini.readString("COLUNA", "Flag" + std::to_string(n + 1), "");
    config.ABC = ini.readString("COLUNA", "ABC", "");
    for (int t = 0; t < 6; ++t)
        lerTabela(ini, static_cast<TabelaColunas>(t), config.Tabelas[t]);
}

} // namespace calc
