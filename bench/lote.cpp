// The batch run on the large generated store (100 000 products): a batch of 2 000 rows in each
// of its three modes, beside the bare statements that the run issues for those rows, each
// committed on its own as the run commits it. Run by hand on an optimised build:
// build/bin/bench_lote [benchmark options]. The calculation mode should cost at most 1,25
// times its statements; the direct mode should reach 900 rows per second.
//
// Calculation: each row loads its product (last calculation, the main store's prices, the
// product, its inputs, its copies), recalculates it on the screen and saves it (the product
// update, the calculation record, the clearing of table 90 000). Direct prices: one update of
// the six prices. Settings only: one upsert of the flag and the ABC class. The rows are normal
// products without copies, spread over the catalogue; the run works on a copy of the cached
// store, made afresh for every run of the program. Every row commits on its own, so the wall
// time follows the disk's synchronous writes; the CPU time is the program's own share.

#include "batch/estado_lote.h"
#include "batch/form_lote.h"
#include "batch/ligar_lote.h"
#include "batch/linha_lote.h"
#include "modulo/andares.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/application.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/scripted_dialogs.h"
#include "saving/instrucao_isolada.h"
#include "saving/instrucoes_gravacao.h"
#include "screen/abertura.h"
#include "screen/form_principal.h"
#include "support/loja_grande.h"
#include "support/parametros.h"
#include "support/store_sql.h"
#include "support/tela_bench.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kLinhas = 2000;

enum class Modo { Calculo, Direto, Ajustes };

/// Normal products without copies (copies are made for every fifth product), spread over the
/// catalogue.
std::vector<int> codigos() {
    std::vector<int> lista;
    for (int k = 1; static_cast<int>(lista.size()) < kLinhas; ++k)
        if (const int n = 49 * k % 100000; n % 5 != 0)
            lista.push_back(1000000 + n);
    return lista;
}

std::string lojaDoLote() {
    return std::string(CALC_BINARY_DIR) + "/bench-cache/loja-lote.fdb";
}

/// The main screen at LAMBRE on a fresh copy of the large store, with every calculation right,
/// and a bare attachment of its own to the same file.
struct Ambiente {
    Ambiente() {
        fs::copy_file(calc::bench::lojaGrande(), lojaDoLote(),
                      fs::copy_options::overwrite_existing);
        const std::string pasta = std::string(CALC_BINARY_DIR) + "/bench-cache/home-lote/";
        calc::test::useOneStoreHome(pasta, lojaDoLote());
        int id = 0;
        for (const char* direito :
             {"PERMISSAO_CALCULO", "PERMISSAO_CALCULO_50000", "PERMISSAO_CALCULO_NEGATIVO"})
            calc::test::insertPropriedade(pasta + "suporte.fdb", ++id, direito, "SYSDBA");
        ui::Application::instance().setDialogs(&dialogos);
        calc::test::connectAsSysdba(banco, lojaDoLote());
        tela = calc::CallProc(
            "Cálculos de Produtos", 0, 1, 0, lojaDoLote(), "SYSDBA", "", "",
            {.SetLibOpen = {}, .anexarJanela = {}, .ligarAndares = calc::ligarAndares});
        tela->activate();
        auto& lojas = tela->get<ui::ComboBox>("eLojas");
        ui::Application::instance().dispatch([&] {
            tela->focusByMouse(lojas);
            lojas.clerkPick(lojas.indexOf("LAMBRE"));
        });
    }
    ~Ambiente() {
        tela.reset();
        ui::Application::instance().setDialogs(nullptr);
    }

    /// The batch command on a list of `linhas` in `modo`: "Executar" and its confirmation,
    /// the result window closed. The number of rows written.
    int executar(Modo modo, const std::vector<int>& linhas, int rodada) {
        const calc::ResultadoLote resultado =
            calc::bench::executarLote(*tela, dialogos, [&](calc::TFrmLote& lista) {
                for (const int codigo : linhas)
                    // A new 30-day price above the current one (11 + n mod 900), a new one
                    // each round.
                    calc::bench::acrescentarLinha(
                        lista, codigo, 20 + (codigo % 900) * 1.2 + rodada * 0.01,
                        [&](dataset::ClientDataSet& d) {
                            if (modo == Modo::Ajustes) {
                                d.setString("Flag1", std::to_string(rodada % 2));
                                d.setString("ABC", rodada % 2 == 0 ? "A" : "B");
                            }
                        });
                calc::estadoLote().ListaComPrecos = modo != Modo::Ajustes;
                lista.get<ui::CheckBox>("eLucroNegativo").setChecked(modo == Modo::Calculo);
                lista.get<ui::CheckBox>("eNaoCalcular").setChecked(modo == Modo::Direto);
            });
        int gravadas = 0;
        dataset::ClientDataSet feitas(calc::camposLinhaLote());
        feitas.replaceRows(resultado.linhas);
        for (feitas.first(); !feitas.eof(); feitas.next())
            gravadas += feitas.asString("Calculado") == "SIM";
        return gravadas;
    }

    ui::ScriptedDialogs dialogos;
    db::Database banco;
    std::unique_ptr<calc::TFormPrincipal> tela;
};

/// The statements of one row of each mode, run bare on their own attachment.
struct InstrucoesBare {
    explicit InstrucoesBare(db::Database& banco)
        : consultas(banco), transacao(banco), query(banco, transacao) {}

    void isolada(std::string_view sql, int codigo) {
        query.setSql(sql);
        calc::bench::vincularParametros(query, codigo);
        calc::executarIsolada(transacao, query);
    }

    void linha(Modo modo, int codigo) {
        switch (modo) {
        case Modo::Calculo:
            consultas.carga(codigo);
            isolada(calc::kAtualizarProduto, codigo);
            isolada(calc::kGravarRegistroCalculo, codigo);
            isolada("Delete From Tabela Where promocao in ('90000', 'NULO') ", codigo);
            break;
        case Modo::Direto:
            isolada("Update Produtos Set Lambre1 = :Lambre1, Lambre2 = :Lambre2, Lambre3 = "
                    ":Lambre3, Lambre4 = :Lambre4, Lambre5 = :Lambre5, Lambre6 = :Lambre6 "
                    "Where Codigo = :Codigo",
                    codigo);
            break;
        case Modo::Ajustes:
            query.setSql("Update or Insert into n_promocao (produto, flag1, flag_abc) Values "
                         "(:produto, :flag1, :flag_abc) Matching (Produto) ");
            query.setInt("produto", codigo);
            query.setText("flag1", "1");
            query.setText("flag_abc", "B");
            calc::executarIsolada(transacao, query);
            break;
        }
    }

    calc::bench::ConsultasBare consultas;
    db::Transaction transacao;
    db::Query query;
};

constexpr const char* kNomes[] = {"calculo", "direto", "ajustes"};

void registrar(Ambiente& a) {
    static const std::vector<int> linhas = codigos();
    for (const Modo modo : {Modo::Calculo, Modo::Direto, Modo::Ajustes}) {
        const std::string nome = kNomes[static_cast<int>(modo)];
        benchmark::RegisterBenchmark(
            (nome + "/lote").c_str(),
            [&a, modo](benchmark::State& s) {
                int rodada = 0;
                for (auto _ : s)
                    if (a.executar(modo, linhas, ++rodada) != kLinhas)
                        s.SkipWithError("not every row was written");
                s.counters["linhas/s"] =
                    benchmark::Counter(kLinhas, benchmark::Counter::kIsIterationInvariantRate);
            })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(2);
        benchmark::RegisterBenchmark(
            (nome + "/instrucoes").c_str(),
            [&a, modo](benchmark::State& s) {
                InstrucoesBare bare(a.banco);
                for (auto _ : s)
                    for (const int codigo : linhas)
                        bare.linha(modo, codigo);
                s.counters["linhas/s"] =
                    benchmark::Counter(kLinhas, benchmark::Counter::kIsIterationInvariantRate);
            })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(2);
    }
}

void imprimirLinhasPorSegundo(const calc::bench::Coletor& coletor) {
    for (const char* nome : kNomes)
        for (const char* lado : {"/lote", "/instrucoes"}) {
            const auto t = coletor.media.find(std::string(nome) + lado);
            if (t != coletor.media.end() && t->second > 0)
                std::printf("%-20s %8.0f linhas/s\n", t->first.c_str(),
                            kLinhas / (t->second / 1000));
        }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    calc::bench::prepararLojaGrande();
    Ambiente ambiente;
    registrar(ambiente);
    calc::bench::Coletor coletor;
    benchmark::RunSpecifiedBenchmarks(&coletor);
    imprimirLinhasPorSegundo(coletor);
    calc::bench::imprimirRazao(coletor, "calculo/lote", "calculo/instrucoes", " (limite 1,25)");
    calc::bench::imprimirRazao(coletor, "direto/lote", "direto/instrucoes",
                               " (minimo 900 linhas/s)");
    calc::bench::imprimirRazao(coletor, "ajustes/lote", "ajustes/instrucoes", "");
    benchmark::Shutdown();
    return 0;
}
