// Writing and reading a batch list of 100 000 rows with the list row's 38 fields as a data
// packet file, beside pugixml's bare parse of the same file (the floor under reading). Run by
// hand: build/bin/bench_data_packet [benchmark options].

#include "platform/dataset/data_packet.h"

#include "os/temp_folder.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace {

using namespace dataset;

// With this count the generated product codes run from 1000000 to 1099999.
constexpr int kRows = 100'000;

// The order here is a contract with listRows, which fills cells by position and not by name: a
// field added, removed or moved here needs the same change there, or later values land under the
// wrong field.
std::vector<FieldDef> listRowFields() {
    const auto integer = [](const char* name) { return FieldDef{name, FieldType::Integer, 0}; };
    const auto number = [](std::string name) { return FieldDef{name, FieldType::Float, 0}; };
    const auto text = [](std::string name, int size) {
        return FieldDef{name, FieldType::Text, size};
    };
    std::vector<FieldDef> fields = {integer("Codigo"), integer("CodRef"), text("Produto", 60),
                                    number("Valor"), integer("Perc")};
    for (int i = 1; i <= 6; ++i)
        fields.push_back(number("NovoPreco" + std::to_string(i)));
    fields.insert(fields.end(), {number("Lucro"), text("Empresa", 60), number("CustoSaida"),
                                 number("CustoFilial"), number("ValorFabrica")});
    for (int i = 1; i <= 6; ++i)
        fields.push_back(number("Preco" + std::to_string(i)));
    // Steps by ten, so the five names are Custo50, Custo60, Custo70, Custo80 and Custo90.
    for (int table = 50; table <= 90; table += 10)
        fields.push_back(number("Custo" + std::to_string(table)));
    fields.push_back(text("Calculado", 3));
    for (int i = 1; i <= 5; ++i)
        fields.push_back(text("Flag" + std::to_string(i), 3));
    fields.insert(fields.end(), {text("ABC", 1), text("Tabela", 1), text("Quantidade", 6),
                                 integer("RegraPrecoCalculo")});
    return fields;
}

// Rows as an import and a batch run leave them: prices in cents, the costs nothing fills empty.
std::vector<Row> listRows(const std::vector<FieldDef>& fields) {
    // Rounds to two decimals: for row 1 the base is 60.27, and 60.27 * 1.1 = 66.297 becomes 66.3.
    const auto cents = [](double price) { return std::round(price * 100) / 100; };
    std::vector<Row> rows;
    rows.reserve(kRows);
    for (int r = 0; r < kRows; ++r) {
        // Depends on the row number alone, so every run builds the same list. The value climbs
        // from 49.9 to about 10378.42 and starts again every 997 rows.
        const double base = 49.9 + (r % 997) * 10.37;
        // Every cell starts default-constructed, and the positions that f skips below stay that
        // way.
        Row row(fields.size());
        size_t f = 0;
        row[f++] = std::int32_t{1'000'000 + r};         // Codigo
        // Rows share a reference in groups of five: row 7 has code 1000007 and reference 1000005.
        row[f++] = std::int32_t{1'000'000 + r - r % 5}; // CodRef
        row[f++] = "PNEU ARO " + std::to_string(13 + r % 10) + " PIRELLI P4 CINTURATO LINHA " +
                   std::to_string(r % 40) + " ÇÃO"; // Produto
        row[f++] = base;                            // Valor
        row[f++] = std::int32_t{r % 15};            // Perc
        for (int i = 0; i < 6; ++i)                 // NovoPreco1..6
            row[f++] = cents(base * (1.1 + 0.01 * i));
        row[f++] = 26.62 + (r % 13) * 0.37;                    // Lucro
        row[f++] = std::string(r % 2 ? "LAMBRE" : "MARUCEDA"); // Empresa
        row[f++] = cents(base * 0.73);                         // CustoSaida
        // Skipped cells still take their position, so f must advance by exactly the number of
        // fields left out.
        f += 2;                                                // CustoFilial, ValorFabrica
        for (int i = 0; i < 6; ++i)                            // Preco1..6
            row[f++] = cents(base * (1.0 + 0.01 * i));
        f += 5;                                        // Custo50..90
        row[f++] = std::string(r % 3 ? "SIM" : "NÃO"); // Calculado
        // Exactly one of the five flags is S in each row; row 7 gives 7 % 5 = 2, which is Flag3.
        for (int i = 0; i < 5; ++i)                    // Flag1..5
            row[f++] = std::string(i == r % 5 ? "S" : "N");
        row[f++] = std::string(1, static_cast<char>('A' + r % 3)); // ABC
        row[f++] = std::string(r % 4 ? "S" : "N");                 // Tabela
        row[f++] = std::to_string(r % 120);                        // Quantidade
        row[f++] = std::int32_t{r % 3};                            // RegraPrecoCalculo
        rows.push_back(std::move(row));
    }
    return rows;
}

// Members initialise in declaration order, and the order matters: path needs folder, and rows
// needs fields. The folder is destroyed last.
struct List {
    TempFolder folder;
    std::string path = folder.file("CalcTemp.xml");
    std::vector<FieldDef> fields = listRowFields();
    std::vector<Row> rows = listRows(fields);
};

// Built on the first call and shared by the benchmarks after it. Each one calls this before its
// timed loop, so generating the rows is never part of a measurement.
List& list() {
    static List list;
    return list;
}

// Each iteration writes to the same path, and the file size is read once the timing is over.
void BM_WriteList(benchmark::State& state) {
    List& l = list();
    for (auto _ : state)
        writeDataPacket(l.path, l.fields, l.rows);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(l.path));
}
BENCHMARK(BM_WriteList)->Unit(benchmark::kMillisecond);

// Writes its own input first, so it also works when a filter runs it alone. Only the row count is
// checked here; freeing the rows read falls inside the timed loop.
void BM_ReadList(benchmark::State& state) {
    List& l = list();
    writeDataPacket(l.path, l.fields, l.rows);
    for (auto _ : state) {
        std::vector<Row> rows = readDataPacket(l.path, l.fields);
        if (rows.size() != l.rows.size())
            state.SkipWithError("rows lost");
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_ReadList)->Unit(benchmark::kMillisecond);

// Compares the full contents, which the read benchmark does not. The comparison is timed too, so
// the result exceeds a plain write plus read.
void BM_WriteAndReadList(benchmark::State& state) {
    List& l = list();
    for (auto _ : state) {
        writeDataPacket(l.path, l.fields, l.rows);
        std::vector<Row> rows = readDataPacket(l.path, l.fields);
        if (rows != l.rows)
            state.SkipWithError("the rows read differ from the rows written");
    }
}
BENCHMARK(BM_WriteAndReadList)->Unit(benchmark::kMillisecond);

// The text alone, without the disk.
void BM_FormatList(benchmark::State& state) {
    List& l = list();
    for (auto _ : state)
        benchmark::DoNotOptimize(formatDataPacket(l.fields, l.rows));
}
BENCHMARK(BM_FormatList)->Unit(benchmark::kMillisecond);

// The text is formatted once before the loop, leaving only the conversion from memory to rows in
// the timing.
void BM_ParseList(benchmark::State& state) {
    List& l = list();
    const std::string text = formatDataPacket(l.fields, l.rows);
    for (auto _ : state)
        benchmark::DoNotOptimize(parseDataPacket(text, l.fields, "CalcTemp.xml"));
}
BENCHMARK(BM_ParseList)->Unit(benchmark::kMillisecond);

// pugixml alone on the same file: loading it into a document, nothing converted.
void BM_PugixmlParseOfTheList(benchmark::State& state) {
    List& l = list();
    writeDataPacket(l.path, l.fields, l.rows);
    for (auto _ : state) {
        // Declared inside the loop so that each iteration parses into a new document and also pays
        // for releasing it.
        pugi::xml_document document;
        if (!document.load_file(l.path.c_str()))
            state.SkipWithError("pugixml refused the file");
        benchmark::DoNotOptimize(document);
    }
}
BENCHMARK(BM_PugixmlParseOfTheList)->Unit(benchmark::kMillisecond);

} // namespace

// Supplies main, which reads the benchmark options and runs what the BENCHMARK lines registered
// during static initialisation.
BENCHMARK_MAIN();
