// Store switches on the server path: a product load at CIRVA (which reads the main store's
// prices at LAMBRE), one store's footer and "TOTAL GERAL" over the thirteen stores, each with
// the attachments that switches keep, beside the same operation keeping none (every switch a
// detach and an attach) and beside its statements run bare on one attachment, with the
// attaches each operation makes. Every store is a location of its own on the large generated
// store, reached through the server. Run by hand on an optimised build:
//   scripts/firebird-server
//   CALC_FB_SERVER=127.0.0.1 CALC_FB_PASSWORD_FILE=/etc/firebird/3.0/SYSDBA.password
//   bin/bench_trocas_servidor [benchmark options]
// Goal: with kept attachments each operation costs at most 1,5 times its statements after the
// first visit, and "TOTAL GERAL" attaches nothing after its first run.

#include "platform/db/database.h"
#include "platform/os/program_folder.h"
#include "platform/os/text_file.h"
#include "platform/ui/application.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/scripted_dialogs.h"
#include "screen/abertura.h"
#include "screen/form_principal.h"
#include "store/database_locations.h"
#include "store/home_maker.h"
#include "store/store_registry.h"
#include "support/loja_grande.h"
#include "support/server_access.h"
#include "support/tela_bench.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using calc::bench::kProdutoMedido;

/// A home whose every database goes through the server: SUPORTE a fresh copy of the
/// template, every store a link of its own to the large store (the server opens the one file
/// under thirteen names, as thirteen databases).
std::string prepararCasa(const std::string& servidor) {
    const std::string pasta = std::string(CALC_BINARY_DIR) + "/bench-cache/servidor/";
    fs::remove_all(pasta);
    fs::create_directories(pasta);
    fs::copy_file(std::string(CALC_TEMPLATE_DIR) + "/suporte.fdb", pasta + "suporte.fdb");
    calc::test::shareWithServer(pasta + "suporte.fdb");
    calc::test::shareWithServer(calc::bench::lojaGrande());
    std::string config = "[DB]\n";
    for (std::string_view chave : calc::kDbConfigKeys) {
        const std::string arquivo = calc::homeDatabase(pasta, chave);
        if (chave != calc::kSupportConfigKey)
            fs::create_symlink(calc::bench::lojaGrande(), arquivo);
        config += std::string(chave) + "=" + servidor + ":" + arquivo + "\n";
    }
    os::writeTextFile(pasta + "dbconfig.ini", config);
    os::setProgramFolder(pasta);
    return pasta;
}

/// The main screen opened on LAMBRE through the server and switched to CIRVA, beside a bare
/// attachment of its own to the large store.
struct Ambiente {
    explicit Ambiente(const std::string& servidor) : senha(calc::test::serverPassword()) {
        const std::string pasta = prepararCasa(servidor);
        ui::Application::instance().setDialogs(&dialogos);
        banco.setDatabaseName(servidor + ":" + calc::bench::lojaGrande());
        banco.setLogin("SYSDBA", senha);
        banco.connect();
        tela = calc::CallProc("Cálculos de Produtos", 0, 1, 0,
                              servidor + ":" + calc::homeDatabase(pasta, "LAMBRE"), "SYSDBA", senha,
                              "", {});
        tela->activate();
        auto& lojas = tela->get<ui::ComboBox>("eLojas");
        evento([&] { lojas.clerkPick(lojas.indexOf("CIRVA")); });
        carregar(); // the footers need a product
    }
    ~Ambiente() {
        tela.reset();
        ui::Application::instance().setDialogs(nullptr);
    }

    void evento(const std::function<void()>& acao) { ui::Application::instance().dispatch(acao); }

    /// The load as the clerk types it; the footer is measured on its own.
    void carregar() {
        tela->get<ui::CheckBox>("eRodape").setChecked(false);
        calc::bench::digitarCodigo(*tela, kProdutoMedido);
    }

    /// The clerk releases the mouse on a footer button.
    void clicar(const char* botao) {
        evento([&] { tela->control(botao).clerkClick(); });
    }

    /// Stops the benchmark when the screen reported an error instead of working.
    bool falhou(benchmark::State& state) { return calc::bench::telaFalhou(dialogos, state); }

    std::string senha;
    ui::ScriptedDialogs dialogos;
    db::Database banco;
    std::unique_ptr<calc::TFormPrincipal> tela;
};

/// Attaches of an operation's first run and of each later one, by benchmark name.
struct Anexos {
    double primeira = 0;
    double cada = 0;
};
std::map<std::string, Anexos> anexosPorOperacao;

/// Registers `nome` with kept attachments (".../mantidos") and keeping none
/// (".../sem-manter"); the first run is made before the clock starts.
void registrarTela(Ambiente& a, const std::string& nome, const std::function<void()>& operacao) {
    for (const bool manter : {true, false}) {
        const std::string completo = nome + (manter ? "/mantidos" : "/sem-manter");
        benchmark::RegisterBenchmark(completo.c_str(), [&a, completo, operacao,
                                                        manter](benchmark::State& state) {
            db::Database& conexao = a.tela->AIBKVL;
            // Every measurement starts from nothing kept: its first run is a first visit.
            conexao.setMostKeptAttachments(0);
            conexao.setMostKeptAttachments(manter ? 16 : 0);
            const std::uint64_t antes = conexao.attachCount();
            operacao();
            const std::uint64_t depois = conexao.attachCount();
            for (auto _ : state)
                operacao();
            anexosPorOperacao[completo] = {.primeira = static_cast<double>(depois - antes),
                                           .cada =
                                               static_cast<double>(conexao.attachCount() - depois) /
                                               static_cast<double>(state.iterations())};
            conexao.setMostKeptAttachments(16);
            a.falhou(state);
        })->Unit(benchmark::kMillisecond);
    }
}

void registrar(Ambiente& a) {
    registrarTela(a, "carga", [&a] { a.carregar(); });
    benchmark::RegisterBenchmark("carga/consultas", [&a](benchmark::State& state) {
        calc::bench::ConsultasBare consultas(a.banco);
        for (auto _ : state)
            consultas.carga(kProdutoMedido);
    })->Unit(benchmark::kMillisecond);

    registrarTela(a, "rodape", [&a] { a.clicar("cVolterim"); });
    benchmark::RegisterBenchmark("rodape/consultas", [&a](benchmark::State& state) {
        calc::bench::ConsultasBare consultas(a.banco);
        for (auto _ : state)
            consultas.rodape(kProdutoMedido);
    })->Unit(benchmark::kMillisecond);

    registrarTela(a, "total", [&a] { a.clicar("cTotal"); });
    benchmark::RegisterBenchmark("total/consultas", [&a](benchmark::State& state) {
        calc::bench::ConsultasBare consultas(a.banco);
        for (auto _ : state)
            for (size_t loja = 0; loja < calc::kStores.size(); ++loja)
                consultas.rodape(kProdutoMedido);
    })->Unit(benchmark::kMillisecond);
}

void imprimirResumo(const calc::bench::Coletor& coletor) {
    std::printf("\n%-8s %-11s %10s %10s %7s %16s %12s\n", "operacao", "anexos", "tela ms",
                "consultas", "razao", "anexos 1a visita", "anexos/vez");
    for (const char* nome : {"carga", "rodape", "total"}) {
        const auto bare = coletor.media.find(std::string(nome) + "/consultas");
        for (const char* modo : {"mantidos", "sem-manter"}) {
            const std::string completo = std::string(nome) + "/" + modo;
            const auto tela = coletor.media.find(completo);
            if (tela == coletor.media.end() || bare == coletor.media.end() || bare->second <= 0)
                continue;
            const Anexos& anexos = anexosPorOperacao[completo];
            std::printf("%-8s %-11s %10.3f %10.3f %7.2f %16.0f %12.2f%s\n", nome, modo,
                        tela->second, bare->second, tela->second / bare->second, anexos.primeira,
                        anexos.cada, modo == std::string("mantidos") ? "  (limite 1,50)" : "");
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const std::string servidor = calc::test::testServer();
    if (servidor.empty()) {
        std::fprintf(stderr, "CALC_FB_SERVER is not set: start scripts/firebird-server and set "
                             "CALC_FB_SERVER and CALC_FB_PASSWORD_FILE\n");
        return 2;
    }
    calc::bench::prepararLojaGrande();
    Ambiente ambiente(servidor);
    registrar(ambiente);
    calc::bench::Coletor coletor;
    benchmark::RunSpecifiedBenchmarks(&coletor);
    imprimirResumo(coletor);
    benchmark::Shutdown();
    return 0;
}
