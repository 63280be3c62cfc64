// The cost of saving a normal product with a copy in all five promotional tables on an
// embedded store database, beside the bare statements that save issues (six product updates,
// six calculation records, the 70 000 Tabela row and the 90 000 clearing, each committed on
// its own) run through the db layer. Run by hand: build/bin/bench_gravar [benchmark options].

#include "modulo/andares.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/sql_text.h"
#include "platform/db/transaction.h"
#include "platform/os/clock.h"
#include "platform/ui/application.h"
#include "platform/ui/scripted_dialogs.h"
#include "pricing/motor_calculo.h"
#include "pricing/planilha.h"
#include "saving/gravar_calculo.h"
#include "saving/instrucoes_gravacao.h"
#include "screen/form_principal.h"
#include "support/parametros.h"
#include "support/store_sql.h"
#include "support/temp_home.h"

#include <array>
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

constexpr std::array kCodigos{1000001, 5000001, 6000001, 7000001, 8000001, 9000001};

/// A home with the demonstration catalogue, whose product 1000001 has a copy in every table.
calc::test::TempHome& home() {
    static calc::test::TempHome home({CALC_SOURCE_DIR "/data/demo.sql"});
    return home;
}

/// The main screen on LAMBRE with product 1000001 in it as the load leaves it.
struct TelaPronta {
    ui::ScriptedDialogs dialogs;
    calc::TFormPrincipal tela{calc::ligarAndares};

    TelaPronta() {
        ui::Application::instance().setDialogs(&dialogs);
        calc::test::connectAsSysdba(tela.AIBKVL, home().location("LAMBRE"));
    }
    ~TelaPronta() { ui::Application::instance().setDialogs(nullptr); }

    /// What the load leaves; the end of each save (entering eCodigo) resets the screen.
    void preparar() {
        tela.PermCalculo50000 = true;
        tela.PermNegativo = true;
        tela.control("eLojas").setText("LAMBRE");
        tela.control("eCodigo").setText("1000001");
        tela.control("lblCodigo").setCaption("1000001 ");
        tela.control("eAutomatico").setText("SIM");
        tela.control("btGravar").setEnabled(true);
        calc::ContextoProduto& produto = tela.Produto;
        produto.definirCategorias("BICICLETA ARO 29 MTB 21V ALUMINIO", "CALOI", 1001);
        produto.ClasseProduto = "BICICLETAS";
        produto.Cod50 = "5000001";
        produto.Cod60 = "6000001";
        produto.Cod70 = "7000001";
        produto.Cod80 = "8000001";
        produto.Cod90 = "9000001";
        calc::Planilha& p = tela.motor().planilha();
        p.VlCalculado1.setValue(1399);
        p.VlCalculado2.setValue(1499);
        p.VlCalculado3.setValue(1549);
        p.VlCalculado4.setValue(1599);
        p.VlBalcao5.setValue(1449);
        p.VlBalcao6.setValue(1593.9);
        p.eCusto.setValue(1100);
        p.eLucro.setValue(26.62);
        p.eCAT.setValue(100);
        p.eValorFabrica.setValue(1000);
        p.eICMS_Saida.setValue(17);
        p.ePIS_Saida.setValue(1.65);
        p.eCofins_Saida.setValue(7.6);
    }
};

void BM_GravarCalculo(benchmark::State& state) {
    TelaPronta pronta;
    for (auto _ : state) {
        state.PauseTiming();
        pronta.preparar();
        state.ResumeTiming();
        calc::GravarCalculo(pronta.tela);
    }
    // A save that stopped early would measure nothing.
    if (pronta.tela.control("Panel1").caption() != "Final de Gravação")
        state.SkipWithError("the save did not run to its end");
}
BENCHMARK(BM_GravarCalculo)->Unit(benchmark::kMillisecond);

void isolada(db::Transaction& transacao, db::Query& query) {
    transacao.start();
    query.exec();
    transacao.commit();
}

void BM_InstrucoesDiretas(benchmark::State& state) {
    db::Database banco;
    calc::test::connectAsSysdba(banco, home().location("LAMBRE"));
    db::Transaction transacao(banco);
    db::Query query(banco, transacao);
    for (auto _ : state) {
        for (int codigo : kCodigos) {
            query.setSql(calc::kAtualizarProduto);
            calc::bench::vincularParametros(query, codigo);
            isolada(transacao, query);
            query.setSql(calc::kGravarRegistroCalculo);
            calc::bench::vincularParametros(query, codigo);
            isolada(transacao, query);
            if (codigo == 7000001) {
                query.setSql(calc::kGravarLinhaTabela);
                calc::bench::vincularParametros(query, codigo);
                isolada(transacao, query);
            }
        }
        query.setSql("Delete From Tabela Where promocao in ('90000', 'NULO') ");
        isolada(transacao, query);
    }
}
BENCHMARK(BM_InstrucoesDiretas)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
