// The whole spreadsheet import of a 20 000-line workbook into the batch list, through
// "Importar Excel" with the column dialog confirmed, on a store database that has the
// products and their copies; lines per second. Run by hand on an optimised build
// (CMAKE_BUILD_TYPE=RelWithDebInfo): bin/bench_importacao [benchmark options].
//
// The store database (20 000 normal products, a copy of table 50 for one in five and of table
// 90 for one in twenty-five) and the workbook (libxlsxwriter, shared strings) are generated
// once into bench-cache/ of the build folder.

#include "batch/form_lote.h"
#include "platform/db/database.h"
#include "platform/db/script.h"
#include "platform/os/text_file.h"
#include "platform/ui/application.h"
#include "platform/ui/scripted_dialogs.h"
#include "screen/abertura.h"
#include "screen/form_principal.h"
#include "support/store_sql.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <xlsxwriter.h>

namespace {

namespace fs = std::filesystem;

constexpr int kLinhas = 20000;

constexpr const char* kGerarLoja = R"SQL(
INSERT INTO Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Tipo, Cor,
    Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, Lambre6)
WITH RECURSIVE k (n) AS (SELECT 0 FROM RDB$DATABASE UNION ALL SELECT n + 1 FROM k WHERE n < 199),
i (n) AS (SELECT a.n * 200 + b.n FROM k a CROSS JOIN k b WHERE a.n < 100)
SELECT 1000000 + n, 1000000 + n, 'NR', 'PNEU ' || n, 'ARO ' || MOD(n, 30), 'PRETO',
    10 + MOD(n, 900), 11 + MOD(n, 900), 12 + MOD(n, 900), 13 + MOD(n, 900), 14 + MOD(n, 900),
    15 + MOD(n, 900)
FROM i;

INSERT INTO Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Tipo, Cor,
    Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, Lambre6)
SELECT t.Base + p.Codigo - 1000000, p.Codigo, t.Tabela, p.Nome, p.Tipo, p.Cor, p.Lambre1 * 0.95,
    p.Lambre2 * 0.95, p.Lambre3 * 0.95, p.Lambre4 * 0.95, p.Lambre5 * 0.95, p.Lambre6 * 0.95
FROM Produtos p
JOIN (SELECT 5000000 AS Base, '50' AS Tabela, 5 AS Cada FROM RDB$DATABASE
      UNION ALL SELECT 9000000, '90', 25 FROM RDB$DATABASE) t ON MOD(p.Codigo, t.Cada) = 0
WHERE p.Codigo < 5000000
)SQL";

/// Code, store, flag 1 and ABC; the normal product's 30-day price; table 50000's price,
/// quantity and mark.
constexpr const char* kConfiguracao = "[LINHA]\nCabecalho=1\n[ABA]\nAba=1\n"
                                      "[COLUNA]\nCodigo=A\nEmpresa=B\nFlag1=C\nABC=D\n"
                                      "[NORMAL]\nPreco2=E\nRegraPrecoCalculo=0\n"
                                      "[50000]\nPreco2=F\nQuantidade=G\nEntraSaiTabela=H\n";

std::string cache() {
    return std::string(CALC_BINARY_DIR) + "/bench-cache/";
}

std::string loja() {
    return cache() + "loja-importacao.fdb";
}

std::string planilha() {
    return cache() + "importacao-" + std::to_string(kLinhas) + ".xlsx";
}

void prepararLoja() {
    if (fs::exists(loja()))
        return;
    std::printf("Gerando %s (uma vez)...\n", loja().c_str());
    fs::create_directories(cache());
    const std::string parcial = loja() + ".parcial";
    fs::copy_file(std::string(CALC_TEMPLATE_DIR) + "/loja.fdb", parcial,
                  fs::copy_options::overwrite_existing);
    {
        db::Database banco;
        calc::test::connectAsSysdba(banco, parcial);
        db::runScript(banco, kGerarLoja);
    }
    fs::rename(parcial, loja());
}

/// One line per product; stores and texts as shared strings, one line in ten of another store.
void prepararPlanilha() {
    if (fs::exists(planilha()))
        return;
    std::printf("Gerando %s (uma vez)...\n", planilha().c_str());
    fs::create_directories(cache());
    const std::string parcial = planilha() + ".parcial.xlsx";
    lxw_workbook* pasta = workbook_new(parcial.c_str());
    lxw_worksheet* aba = workbook_add_worksheet(pasta, nullptr);
    const char* titulos[] = {"Código", "Loja", "Flag 1", "ABC", "Preço", "Preço 50", "Qtd", "Tab"};
    for (lxw_col_t c = 0; c < 8; ++c)
        worksheet_write_string(aba, 0, c, titulos[c], nullptr);
    for (lxw_row_t n = 0; n < kLinhas; ++n) {
        const lxw_row_t linha = n + 1;
        worksheet_write_number(aba, linha, 0, 1000000 + n, nullptr);
        worksheet_write_string(aba, linha, 1, n % 10 == 9 ? "SOLVANTE" : " lambre ", nullptr);
        worksheet_write_number(aba, linha, 2, n % 3, nullptr);
        worksheet_write_string(aba, linha, 3, n % 2 == 0 ? "A" : "B", nullptr);
        worksheet_write_number(aba, linha, 4, 20 + (n % 700) * 0.05, nullptr);
        worksheet_write_string(aba, linha, 5, "19,90", nullptr);
        worksheet_write_number(aba, linha, 6, 1 + n % 12, nullptr);
        worksheet_write_string(aba, linha, 7, n % 4 == 0 ? "S" : "N", nullptr);
    }
    if (workbook_close(pasta) != LXW_NO_ERROR)
        throw std::runtime_error("cannot write " + parcial);
    fs::rename(parcial, planilha());
}

/// The main screen on the generated store at LAMBRE and its list window.
struct Ambiente {
    Ambiente() {
        const std::string pasta = cache() + "home-importacao/";
        calc::test::useOneStoreHome(pasta, loja());
        os::writeTextFile(pasta + "config_columns.ini", kConfiguracao);
        ui::Application::instance().setDialogs(&dialogos);
        dialogos.setModalDriver([](ui::Form& dialogo) { dialogo.control("btOk").clerkClick(); });
        tela = calc::CallProc("Cálculos de Produtos", 0, 1, 0, loja(), "SYSDBA", "", "", {});
        tela->activate();
        lista = std::make_unique<calc::TFrmLote>(tela->AIBKVL);
        lista->LojaLote = "LAMBRE";
    }
    ~Ambiente() {
        lista.reset();
        tela.reset();
        ui::Application::instance().setDialogs(nullptr);
    }

    /// "Importar Excel" once, answering the question and the file dialog; false with the
    /// message when the import reported an error instead of working.
    bool importar(std::string& erro) {
        dialogos.queueAnswer(ui::Answer::No);
        dialogos.queueFile(planilha());
        const size_t antes = dialogos.shown().size();
        ui::Application::instance().dispatch([&] { lista->control("Button1").clerkClick(); });
        for (size_t i = antes; i < dialogos.shown().size(); ++i)
            if (dialogos.shown()[i].text.find("Administrador do Sistema") != std::string::npos) {
                erro = dialogos.shown()[i].text;
                return false;
            }
        return true;
    }

    ui::ScriptedDialogs dialogos;
    std::unique_ptr<calc::TFormPrincipal> tela;
    std::unique_ptr<calc::TFrmLote> lista;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    prepararLoja();
    prepararPlanilha();
    Ambiente a;
    benchmark::RegisterBenchmark("importacao/20000 linhas",
                                 [&a](benchmark::State& state) {
                                     std::string erro;
                                     for (auto _ : state)
                                         if (!a.importar(erro)) {
                                             state.SkipWithError(erro.c_str());
                                             return;
                                         }
                                     state.counters["linhas/s"] = benchmark::Counter(
                                         kLinhas, benchmark::Counter::kIsIterationInvariantRate);
                                     state.counters["linhas da lista"] =
                                         a.lista->csDados.recordCount();
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
