// Hostile workbooks read as the import reads them: a tiny .ods whose one line repeats to the
// last line of a sheet, and an .xlsx whose sheet nests 40 million elements. Reports the time
// and the process's peak memory; run each alone for its own peak (--benchmark_filter=ods or
// xlsx) on an optimised build (CMAKE_BUILD_TYPE=RelWithDebInfo): bin/bench_planilhas_hostis.
//
// The two files are written once into bench-cache/ of the build folder, where whole-process
// runs (calc-lote --workbook FILE --dry-run) can take them too.

#include "platform/workbook/workbook.h"
#include "workbook/zip_writer.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;

constexpr int kRepeticoes = 1'048'574; // with the header line, up to the last line but one
constexpr long kNiveis = 40'000'000;

std::string cache() {
    return std::string(CALC_BINARY_DIR) + "/bench-cache/";
}

std::string ods() {
    return cache() + "linha-repetida.ods";
}

std::string xlsx() {
    return cache() + "aninhada.xlsx";
}

void escrever(const std::string& caminho, const test::ZipEntries& entradas) {
    fs::create_directories(cache());
    test::writeZip(caminho + ".parcial", entradas);
    fs::rename(caminho + ".parcial", caminho);
}

/// A header line, then one line of the demo's product repeated: code, store, 30-day price.
void prepararOds() {
    if (fs::exists(ods()))
        return;
    const std::string celula = R"(<table:table-cell office:value-type="string"><text:p>)";
    const std::string numero = R"(<table:table-cell office:value-type="float" office:value=")";
    escrever(ods(), {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                     {"content.xml",
                      R"(<?xml version="1.0" encoding="UTF-8"?><office:document-content )"
                      R"(xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
                      R"(xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" )"
                      R"(xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0">)"
                      R"(<office:body><office:spreadsheet><table:table table:name="Plan1">)"
                      "<table:table-row>" +
                          celula + "Código</text:p></table:table-cell>" + celula +
                          "Loja</text:p></table:table-cell></table:table-row>" +
                          R"(<table:table-row table:number-rows-repeated=")" +
                          std::to_string(kRepeticoes) + R"(">)" + numero + R"(1000001"/>)" +
                          celula + "LAMBRE</text:p></table:table-cell>" +
                          R"(<table:table-cell table:number-columns-repeated="2"/>)" + numero +
                          R"(19.9"/></table:table-row>)"
                          "</table:table></office:spreadsheet></office:body>"
                          "</office:document-content>"}});
}

void prepararXlsx() {
    if (fs::exists(xlsx()))
        return;
    std::string niveis;
    niveis.reserve(7 * kNiveis);
    for (long i = 0; i < kNiveis; ++i)
        niveis += "<x>";
    for (long i = 0; i < kNiveis; ++i)
        niveis += "</x>";
    escrever(xlsx(), test::xlsxParts(test::worksheetXml(
                         R"(<row r="2"><c r="A2"><v>1000001</v></c></row>)" + niveis)));
}

double picoMiB() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

/// The cells the import asks of each line (code, store, price) up to the first empty code, as
/// the import reads them; the lines read, or the error that stopped the reading.
int lerComoImportacao(const std::string& caminho, std::string& erro) {
    int linha = 1;
    try {
        const auto aba = workbook::openWorkbook(caminho)->sheet(1);
        while (!aba->cell("A", ++linha).isEmpty()) {
            benchmark::DoNotOptimize(aba->cell("B", linha));
            benchmark::DoNotOptimize(aba->cell("E", linha));
        }
    } catch (const std::exception& e) {
        erro = e.what();
    }
    return linha - 1;
}

void registrar(const char* nome, const std::string& caminho) {
    benchmark::RegisterBenchmark(nome,
                                 [caminho](benchmark::State& state) {
                                     std::string erro;
                                     int linhas = 0;
                                     for (auto _ : state)
                                         linhas = lerComoImportacao(caminho, erro);
                                     state.counters["linhas"] = linhas;
                                     state.counters["pico MiB"] = picoMiB();
                                     state.SetLabel(erro.substr(0, 120));
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    prepararOds();
    prepararXlsx();
    std::printf("%s (%ju bytes)\n%s (%ju bytes)\n", ods().c_str(),
                static_cast<std::uintmax_t>(fs::file_size(ods())), xlsx().c_str(),
                static_cast<std::uintmax_t>(fs::file_size(xlsx())));
    registrar("ods/linha repetida", ods());
    registrar("xlsx/40 milhões de níveis", xlsx());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
