/*
 * Builds workbook files on disk and then damages them in controlled ways: one function writes a
 * valid .xlsx, one swaps a single entry inside that zip package, and one cuts the file short. The
 * functions share only the path, so a caller writes a workbook first and then alters it.
 */
#include "planilha_teste.h"

#include <filesystem>
#include <stdexcept>
#include <xlsxwriter.h>
#include <zip.h>

namespace calc::test {

void escreverXlsx(const std::string& caminho, const std::vector<CelulaTeste>& celulas, int abas) {
    lxw_workbook* pasta = workbook_new(caminho.c_str());
    if (pasta == nullptr)
        throw std::runtime_error("cannot create " + caminho);
    lxw_worksheet* aba = workbook_add_worksheet(pasta, nullptr);
    for (int outra = 1; outra < abas; ++outra)
        workbook_add_worksheet(pasta, nullptr);
    for (const CelulaTeste& celula : celulas) {
        // The address is split into zero-based indexes, so "B12" becomes row 11, column 1.
        const lxw_row_t linha = lxw_name_to_row(celula.endereco.c_str());
        const lxw_col_t coluna = lxw_name_to_col(celula.endereco.c_str());
        if (const auto* numero = std::get_if<double>(&celula.valor))
            worksheet_write_number(aba, linha, coluna, *numero, nullptr);
        else
            worksheet_write_string(aba, linha, coluna, std::get<std::string>(celula.valor).c_str(),
                                   nullptr);
    }
    // libxlsxwriter writes the file only on close, which also frees the workbook.
    if (workbook_close(pasta) != LXW_NO_ERROR)
        throw std::runtime_error("cannot write " + caminho);
}

void substituirEntradaZip(const std::string& caminho, const std::string& entrada,
                          const std::string& conteudo) {
    int erro = 0;
    zip_t* zip = zip_open(caminho.c_str(), 0, &erro);
    if (zip == nullptr)
        throw std::runtime_error("cannot open " + caminho);
    // The last argument, 0, leaves the buffer with the caller. libzip reads it during zip_close,
    // so conteudo must live until then.
    zip_source_t* fonte = zip_source_buffer(zip, conteudo.data(), conteudo.size(), 0);
    if (fonte == nullptr ||
        zip_file_add(zip, entrada.c_str(), fonte, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
        zip_source_free(fonte);
        zip_discard(zip);
        throw std::runtime_error("cannot replace " + entrada + " in " + caminho);
    }
    if (zip_close(zip) != 0) {
        // A failed zip_close leaves the archive open, so it still has to be discarded.
        zip_discard(zip);
        throw std::runtime_error("cannot write " + caminho);
    }
}

void truncarArquivo(const std::string& caminho, double fracao) {
    const auto tamanho = std::filesystem::file_size(caminho);
    std::filesystem::resize_file(caminho, static_cast<std::uintmax_t>(tamanho * fracao));
}

} // namespace calc::test
