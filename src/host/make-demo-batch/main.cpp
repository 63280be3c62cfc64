// calc-make-demo-batch HOME
// Writes the demonstration batch files into a home made by calc-make-home with data/demo.sql:
// demo-lista.xml, a list file of three LAMBRE products with new 30-day prices and settings;
// demo-lote.xlsx, a workbook of LAMBRE prices with a line of another store, a code no product
// has and a line without prices nor settings; and config_columns.ini, its column layout.

#include "batch/linha_lote.h"
#include "batch/lista_arquivos.h"
#include "host/shared/command_line.h"
#include "platform/dataset/client_dataset.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>
#include <xlsxwriter.h>

namespace {

namespace fs = std::filesystem;

const cli::Program kProgram{
    "calc-make-demo-batch", "HOME",
    "Writes the demonstration's batch files into HOME, a folder made by calc-make-home with\n"
    "the demo catalogue: demo-lista.xml, demo-lote.xlsx and its config_columns.ini."};

/// One line of the workbook: code, store, Flag 1, ABC, 30-day price, and for the copy of
/// table 50 000 its 30-day price, quantity and table mark; an empty text or 0 is a blank cell.
struct LinhaDemo {
    double codigo;
    const char* loja;
    double flag1;
    const char* abc;
    double preco;
    double preco50;
    double quantidade50;
    const char* tabela50;
};

constexpr LinhaDemo kLinhas[] = {
    {1000001, "LAMBRE", 1, "A", 1549, 1499, 2, "S"}, {1000005, "LAMBRE", 0, "", 99.9, 0, 0, ""},
    {1000010, "LAMBRE", 0, "B", 389.9, 0, 0, ""},    {1000013, "KTV-1", 0, "", 45, 0, 0, ""},
    {1000099, "LAMBRE", 0, "", 10, 0, 0, ""},        {1000024, "LAMBRE", 0, "", 0, 0, 0, ""},
};

constexpr const char* kColunas =
    "[LINHA]\r\nCabecalho=1\r\n[ABA]\r\nAba=1\r\n"
    "[COLUNA]\r\nCodigo=A\r\nEmpresa=B\r\nFlag1=C\r\nABC=D\r\n"
    "[NORMAL]\r\nPreco2=E\r\nRegraPrecoCalculo=0\r\n"
    "[50000]\r\nPreco2=F\r\nQuantidade=G\r\nEntraSaiTabela=H\r\nRegraPrecoCalculo=0\r\n";

void check(lxw_error error, const std::string& what) {
    if (error != LXW_NO_ERROR)
        throw std::runtime_error(what + ": " + lxw_strerror(error));
}

void escreverPlanilha(const std::string& caminho) {
    lxw_workbook* pasta = workbook_new(caminho.c_str());
    if (pasta == nullptr)
        throw std::runtime_error("cannot write " + caminho);
    lxw_worksheet* aba = workbook_add_worksheet(pasta, nullptr);
    const char* titulos[] = {"Código", "Loja",     "Flag 1", "ABC",
                             "Preço",  "Preço 50", "Qtd 50", "Tabela 50"};
    for (lxw_col_t c = 0; c < 8; ++c)
        worksheet_write_string(aba, 0, c, titulos[c], nullptr);
    lxw_row_t linha = 1;
    for (const LinhaDemo& l : kLinhas) {
        const std::variant<double, const char*> celulas[] = {
            l.codigo, l.loja, l.flag1, l.abc, l.preco, l.preco50, l.quantidade50, l.tabela50};
        for (lxw_col_t c = 0; c < 8; ++c) {
            if (const auto* numero = std::get_if<double>(&celulas[c]); numero && *numero != 0)
                worksheet_write_number(aba, linha, c, *numero, nullptr);
            else if (const auto* texto = std::get_if<const char*>(&celulas[c]); texto && **texto)
                worksheet_write_string(aba, linha, c, *texto, nullptr);
        }
        ++linha;
    }
    check(workbook_close(pasta), "cannot write " + caminho);
}

void escreverLista(const std::string& caminho) {
    dataset::ClientDataSet lista(calc::camposLinhaLote());
    const auto linha = [&lista](int codigo, const char* produto, double novo2, const char* flag2,
                                const char* abc) {
        lista.append();
        lista.setInteger("Codigo", codigo);
        lista.setInteger("CodRef", codigo);
        lista.setString("Produto", produto);
        lista.setFloat("NovoPreco2", novo2);
        lista.setString("Empresa", "LAMBRE");
        if (*flag2)
            lista.setString("Flag2", flag2);
        lista.setString("ABC", abc);
        lista.post();
    };
    linha(1000002, "BICICLETA ELETRICA 350W ARO 26 URBANA BRANCO", 6290, "", "-");
    linha(1000006, "CAMARA DE AR ARO 26 BICO FINO MTB PRETO", 24.9, "5", "-");
    linha(1000013, "OLEO MOTOR 4T 20W50 1L MINERAL ", 45, "", "B");
    calc::gravarLista(caminho, lista);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> homes;
    const cli::CommandLine commandLine{kProgram, {}, &homes};
    const auto ended = cli::readCommandLine(commandLine, {argv + 1, argv + argc}, [&homes] {
        if (homes.size() != 1)
            throw cli::UsageError(kProgram, "give one HOME folder");
    });
    if (ended)
        return *ended;
    try {
        const fs::path home = homes.front();
        escreverLista((home / "demo-lista.xml").string());
        escreverPlanilha((home / "demo-lote.xlsx").string());
        std::ofstream(home / "config_columns.ini", std::ios::binary) << kColunas;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "calc-make-demo-batch: %s\n", error.what());
        return 1;
    }
    return 0;
}
