// Reading a large .xlsx cell by cell, as the spreadsheet import does, beside only inflating its
// sheet: 200 000 lines of 30 columns (a code, a store, ten texts, eighteen prices), written once
// by libxlsxwriter into the build folder.
#include "platform/workbook/columns.h"
#include "platform/workbook/workbook.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xlsxwriter.h>
#include <zip.h>

namespace {

constexpr int kLines = 200'000;
constexpr int kColumns = 30;
// The size is part of the name because an existing file is reused as it is. Whoever changes kLines
// or kColumns must change the name too, or the old workbook would be read.
const std::string kPath = CALC_BINARY_DIR "/bench-data/workbook_200000x30.xlsx";
const char* const kSheetPart = "xl/worksheets/sheet1.xml";

void writeWorkbook(const std::string& path) {
    lxw_workbook* book = workbook_new(path.c_str());
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    const char* stores[] = {"LAMBRE", "SOLVANTE", "MARUÇEDA", "VOLTERIM", "FERUNDAG"};
    for (int line = 0; line < kLines; ++line) {
        worksheet_write_number(sheet, line, 0, 1000000 + line, nullptr);
        worksheet_write_string(sheet, line, 1, stores[line % 5], nullptr);
        // Together with the store this makes eleven text columns, the number ReadCellByCell
        // checks. The names repeat every 100 lines, so the workbook has 1000 different names and 5
        // stores in its shared strings.
        for (int column = 2; column < 12; ++column) {
            const std::string name =
                "PNEU ARO " + std::to_string(12 + column) + " MODELO " + std::to_string(line % 100);
            worksheet_write_string(sheet, line, column, name.c_str(), nullptr);
        }
        for (int column = 12; column < kColumns; ++column)
            worksheet_write_number(sheet, line, column, line * 0.01 + column, nullptr);
    }
    // The file is written only here, at closing. An abort ends the child by a signal, which the
    // parent sees as a failed exit.
    if (workbook_close(book) != LXW_NO_ERROR)
        std::abort();
}

// Written by a child process, so that the writer's memory does not count in the peak below.
void ensureWorkbook() {
    if (std::filesystem::exists(kPath))
        return;
    std::filesystem::create_directories(std::filesystem::path(kPath).parent_path());
    const std::string partial = kPath + ".partial";
    if (const pid_t child = fork(); child == 0) {
        // The child leaves through _exit, so it neither runs the parent's exit handlers nor
        // flushes its copied output buffers a second time.
        writeWorkbook(partial);
        _exit(0);
    } else {
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            std::abort();
    }
    // Renamed only after the child has succeeded, so a file at kPath is complete.
    std::filesystem::rename(partial, kPath);
}

// Linux gives ru_maxrss in KiB. It is the highest value since the process started and never falls.
double peakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void ReadCellByCell(benchmark::State& state) {
    std::vector<std::string> letters;
    for (int column = 1; column <= kColumns; ++column)
        letters.push_back(workbook::columnLetters(column));
    size_t texts = 0;
    for (auto _ : state) {
        // The workbook is opened anew in each iteration, so opening it is part of the measured
        // time.
        const auto sheet = workbook::openWorkbook(kPath)->sheet(1);
        for (int line = 1; line <= kLines; ++line)
            for (const std::string& column : letters) {
                const workbook::Cell cell = sheet->cell(column, line);
                texts += cell.isText();
                benchmark::DoNotOptimize(cell.number());
            }
    }
    // Each iteration must find 200,000 × 11 = 2,200,000 text cells, so three iterations give
    // 6,600,000; any other sum fails the run.
    if (texts != static_cast<size_t>(state.iterations()) * kLines * 11)
        state.SkipWithError("wrong number of text cells");
    // The value is for one iteration, 6,000,000 cells; the flag multiplies it by the iterations
    // before dividing by the time.
    state.counters["cells/s"] = benchmark::Counter(static_cast<double>(kLines) * kColumns,
                                                   benchmark::Counter::kIsIterationInvariantRate);
    state.counters["peak_MiB"] = peakMiB();
}

void InflateSheetOnly(benchmark::State& state) {
    size_t inflated = 0;
    for (auto _ : state) {
        int error = 0;
        zip_t* zip = zip_open(kPath.c_str(), ZIP_RDONLY, &error);
        zip_file_t* file = zip_fopen(zip, kSheetPart, 0);
        std::vector<char> buffer(65536);
        // Reset each time, so sheet_MiB is the size of one sheet, not the sum of all iterations.
        inflated = 0;
        for (zip_int64_t n; (n = zip_fread(file, buffer.data(), buffer.size())) > 0;)
            inflated += static_cast<size_t>(n);
        zip_fclose(file);
        zip_discard(zip);
    }
    state.counters["sheet_MiB"] = static_cast<double>(inflated) / (1 << 20);
    // After ReadCellByCell in the same process, this peak is at least as high as the one reported
    // there.
    state.counters["peak_MiB"] = peakMiB();
}

} // namespace

int main(int argc, char** argv) {
    ensureWorkbook();
    // Reading first, so its peak is not raised by anything else.
    benchmark::RegisterBenchmark("Xlsx/ReadCellByCell", ReadCellByCell)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark("Xlsx/InflateSheetOnly", InflateSheetOnly)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
