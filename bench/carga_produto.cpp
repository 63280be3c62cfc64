// The cost of loading one product and of one store's footer on a store database of realistic
// size, beside the same statements run bare through the db layer, and the plans the engine
// chooses for them. Run by hand on an optimised build (CMAKE_BUILD_TYPE=RelWithDebInfo):
// bin/bench_carga_produto [benchmark options]. The load should cost at most 0,4 ms; the
// footer also pays two store switches and the grid's accumulation
// (bench_trocas_servidor measures the switches on the server path).
// The large database is generated once (support/loja_grande.h).

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/application.h"
#include "platform/ui/check_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/keys.h"
#include "platform/ui/scripted_dialogs.h"
#include "screen/abertura.h"
#include "screen/consulta_por_codigo.h"
#include "screen/consultas_produto.h"
#include "screen/consultas_rodape.h"
#include "screen/form_principal.h"
#include "store/home_maker.h"
#include "support/loja_grande.h"
#include "support/store_sql.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using calc::bench::Coletor;
using calc::bench::ConsultasBare;
using calc::bench::imprimirRazao;
using calc::bench::kProdutoMedido;
using calc::bench::lojaGrande;

/// The text of a statement with every named parameter as "?", for isql-fb.
std::string comMarcadores(std::string_view sql) {
    std::string texto(sql);
    for (size_t at = texto.find(":Codigo"); at != std::string::npos; at = texto.find(":Codigo"))
        texto.replace(at, 7, "?");
    return texto;
}

/// Prints the plan of every statement of the load and the footer, as isql-fb reports it.
/// Runs before this process opens the database: an embedded engine holds the file alone.
void imprimirPlanos() {
    const std::vector<std::pair<std::string, std::string_view>> consultas = {
        {"UltimoCalculo", calc::kSqlUltimoCalculo},
        {"PrecosLambre", calc::kSqlPrecosLambre},
        {"ConsultarProduto", calc::kSqlConsultaProduto},
        {"RestaurarCalculo", calc::kSqlRestaurarCalculo},
        {"Copias promocionais", calc::kSqlCopiasPromocionais},
        {"Rodape: vendas", calc::kSqlVendasRodape},
        {"Rodape: chegada", calc::kSqlChegadaRodape},
    };
    const std::string roteiro = std::string(CALC_BINARY_DIR) + "/bench-cache/planos.sql";
    FILE* arquivo = std::fopen(roteiro.c_str(), "w");
    if (!arquivo)
        throw std::runtime_error("cannot write " + roteiro);
    std::fprintf(arquivo, "CONNECT '%s' USER 'SYSDBA';\nSET PLANONLY ON;\n", lojaGrande().c_str());
    for (const auto& consulta : consultas)
        std::fprintf(arquivo, "%s;\n", comMarcadores(consulta.second).c_str());
    std::fclose(arquivo);

    std::printf("Planos (isql-fb, SET PLANONLY):\n");
    std::fflush(stdout);
    const std::string comando = "isql-fb -q -i '" + roteiro + "' 2>&1";
    FILE* saida = popen(comando.c_str(), "r");
    if (!saida)
        throw std::runtime_error("cannot run isql-fb");
    char linha[8192];
    size_t proxima = 0;
    while (std::fgets(linha, sizeof linha, saida)) {
        const std::string texto(linha);
        if (texto.starts_with("PLAN") && proxima < consultas.size())
            std::printf("  %-20s %s", consultas[proxima++].first.c_str(), texto.c_str());
        else if (texto.find_first_not_of(" \r\n") != std::string::npos)
            std::printf("  isql-fb: %s", texto.c_str());
    }
    pclose(saida);
}

/// The main screen on the large database as the clerk uses it at LAMBRE, beside a bare
/// attachment of its own to the same file. The bare attachment stays open throughout, as the
/// store's server keeps a database open for its other users, so the screen's attaches
/// find the engine's cache warm.
struct Ambiente {
    Ambiente() {
        calc::test::useOneStoreHome(std::string(CALC_BINARY_DIR) + "/bench-cache/home/",
                                    lojaGrande());
        ui::Application::instance().setDialogs(&dialogos);

        calc::test::connectAsSysdba(banco, lojaGrande());
        tela = calc::CallProc("Cálculos de Produtos", 0, 1, 0, lojaGrande(), "SYSDBA", "", "", {});
        tela->activate();
        // The footer is measured on its own.
        tela->get<ui::CheckBox>("eRodape").setChecked(false);
    }
    ~Ambiente() {
        tela.reset();
        ui::Application::instance().setDialogs(nullptr);
    }

    void evento(const std::function<void()>& acao) { ui::Application::instance().dispatch(acao); }

    /// Stops the benchmark when the screen reported an error instead of working.
    bool falhou(benchmark::State& state) { return calc::bench::telaFalhou(dialogos, state); }

    ui::ScriptedDialogs dialogos;
    db::Database banco;
    std::unique_ptr<calc::TFormPrincipal> tela;
};

void registrar(Ambiente& a) {
    using benchmark::kMillisecond;
    benchmark::RegisterBenchmark("carga/tela", [&a](benchmark::State& state) {
        auto& codigo = a.tela->get<ui::Edit>("eCodigo");
        for (auto _ : state) {
            a.evento([&] { codigo.setFocus(); });
            codigo.setText(std::to_string(kProdutoMedido));
            a.evento([&] { a.tela->key(ui::keys::Enter); });
        }
        if (!a.falhou(state) && a.tela->control("lblCodigo").caption().empty())
            state.SkipWithError("the product did not load");
    })->Unit(kMillisecond);
    benchmark::RegisterBenchmark("carga/consultas", [&a](benchmark::State& state) {
        ConsultasBare consultas(a.banco);
        for (auto _ : state)
            consultas.carga(kProdutoMedido);
    })->Unit(kMillisecond);
    benchmark::RegisterBenchmark("rodape/tela", [&a](benchmark::State& state) {
        ui::Control& loja = a.tela->control("cLambre");
        for (auto _ : state)
            a.evento([&] { loja.clerkClick(); });
        a.falhou(state);
    })->Unit(kMillisecond);
    benchmark::RegisterBenchmark("rodape/consultas", [&a](benchmark::State& state) {
        ConsultasBare consultas(a.banco);
        for (auto _ : state)
            consultas.rodape(kProdutoMedido);
    })->Unit(kMillisecond);
    benchmark::RegisterBenchmark("rodape/consultas+trocas", [&a](benchmark::State& state) {
        db::Database outro;
        outro.setLogin("SYSDBA", "");
        ConsultasBare consultas(outro);
        for (auto _ : state) {
            // The footer leaves the working database for the store's and comes back.
            for (int troca = 0; troca < 2; ++troca) {
                outro.switchTo(lojaGrande());
            }
            consultas.rodape(kProdutoMedido);
        }
    })->Unit(kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    calc::bench::prepararLojaGrande();
    imprimirPlanos();
    Ambiente ambiente;
    registrar(ambiente);
    Coletor coletor;
    benchmark::RunSpecifiedBenchmarks(&coletor);
    imprimirRazao(coletor, "carga/tela", "carga/consultas", " (meta: carga <= 0,400 ms)");
    imprimirRazao(coletor, "rodape/tela", "rodape/consultas", "");
    imprimirRazao(coletor, "rodape/tela", "rodape/consultas+trocas", " (com as duas trocas)");
    benchmark::Shutdown();
    return 0;
}
