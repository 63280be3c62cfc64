// Writing and reading batch lists of 10 000, 100 000 and 1 000 000 rows as list files, each in a
// child process of its own so that its peak resident memory (getrusage's maxrss) is the list's
// alone: the rows built in a list dataset, the list written with gravarLista, then the file read
// back into a list with abrirLista, as "Abrir" and calc-lote read one. Prints the file's size,
// the seconds and the peak memory of each step, and the peak per row. Run by hand:
// build/bin/bench_data_packet [ROWS...].

#include "batch/linha_lote.h"
#include "batch/lista_arquivos.h"
#include "os/temp_folder.h"
#include "platform/dataset/client_dataset.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Rows as an import and a batch run leave them: a product's name, its store, six current and
// six new prices in cents, the run's profit and cost, its outcome, flags, class, table mark and
// quantity; the costs nothing fills stay empty.
void fillList(dataset::ClientDataSet& list, int rows) {
    const auto cents = [](double price) { return std::round(price * 100) / 100; };
    for (int r = 0; r < rows; ++r) {
        const double base = 49.9 + (r % 997) * 10.37;
        list.append();
        list.setInteger("Codigo", 1'000'000 + r);
        list.setInteger("CodRef", 1'000'000 + r - r % 5);
        list.setString("Produto", "PNEU ARO " + std::to_string(13 + r % 10) +
                                      " PIRELLI P4 CINTURATO LINHA " + std::to_string(r % 40) +
                                      " ÇÃO");
        list.setFloat("Valor", base);
        list.setInteger("Perc", r % 15);
        for (int level = 1; level <= 6; ++level) {
            list.setFloat("NovoPreco" + std::to_string(level), cents(base * (1.1 + 0.01 * level)));
            list.setFloat("Preco" + std::to_string(level), cents(base * (1.0 + 0.01 * level)));
        }
        list.setFloat("Lucro", 26.62 + (r % 13) * 0.37);
        list.setString("Empresa", r % 2 ? "LAMBRE" : "MARUCEDA");
        list.setFloat("CustoSaida", cents(base * 0.73));
        list.setString("Calculado", r % 3 ? "SIM" : "NÃO");
        for (int flag = 1; flag <= 5; ++flag)
            list.setString("Flag" + std::to_string(flag), flag == 1 + r % 5 ? "132" : "");
        list.setString("ABC", std::string(1, static_cast<char>('A' + r % 3)));
        list.setString("Tabela", r % 4 ? "S" : "N");
        list.setString("Quantidade", std::to_string(r % 120));
        list.setInteger("RegraPrecoCalculo", r % 3);
        list.post();
    }
}

double peakMegabytes(const rusage& usage) {
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in kilobytes
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Runs `step` in a child; its exit status and peak memory.
template <typename Step> rusage inChild(Step step) {
    std::fflush(stdout);
    const pid_t child = ::fork();
    if (child == 0) {
        const int status = step();
        std::fflush(stdout);
        ::_exit(status);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the child failed\n");
        std::exit(1);
    }
    return usage;
}

void measure(int rows, const std::string& path) {
    const rusage built = inChild([&] {
        dataset::ClientDataSet list(calc::camposLinhaLote());
        fillList(list, rows);
        return 0;
    });
    const rusage written = inChild([&] {
        dataset::ClientDataSet list(calc::camposLinhaLote());
        fillList(list, rows);
        const auto start = Clock::now();
        calc::gravarLista(path, list);
        std::printf("%9d rows  write %6.2f s", rows, secondsSince(start));
        return 0;
    });
    const rusage read = inChild([&] {
        dataset::ClientDataSet list(calc::camposLinhaLote());
        const auto start = Clock::now();
        calc::abrirLista(path, list);
        std::printf("  read %6.2f s", secondsSince(start));
        return list.recordCount() == rows ? 0 : 1;
    });
    const double file = static_cast<double>(std::filesystem::file_size(path)) / (1 << 20);
    std::printf("  file %7.1f MB  peak: rows built %7.1f MB, writing %7.1f MB, reading %7.1f MB"
                " (%.0f bytes a row)\n",
                file, peakMegabytes(built), peakMegabytes(written), peakMegabytes(read),
                peakMegabytes(read) * (1 << 20) / rows);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<int> sizes = {10'000, 100'000, 1'000'000};
    if (argc > 1) {
        sizes.clear();
        for (int i = 1; i < argc; ++i)
            sizes.push_back(std::atoi(argv[i]));
    }
    TempFolder folder;
    for (const int rows : sizes)
        measure(rows, folder.file("CalcTemp.xml"));
}
