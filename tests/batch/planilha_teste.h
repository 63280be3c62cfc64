#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace calc::test {

/// One cell of a test workbook: its address ("B12") and a number or a text.
struct CelulaTeste {
    std::string endereco;
    std::variant<double, std::string> valor;
};

/// Writes an .xlsx workbook with libxlsxwriter: the cells on its first sheet, and `abas` - 1
/// empty sheets after it. Throws std::runtime_error when the file cannot be written.
void escreverXlsx(const std::string& caminho, const std::vector<CelulaTeste>& celulas,
                  int abas = 1);

/// Replaces the entry `entrada` of the zip package at `caminho` by `conteudo` (libzip).
void substituirEntradaZip(const std::string& caminho, const std::string& entrada,
                          const std::string& conteudo);

/// Cuts the file at `caminho` to its first `fracao` of bytes.
void truncarArquivo(const std::string& caminho, double fracao);

} // namespace calc::test
