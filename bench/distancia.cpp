// The screen's operations at a distance from the chain's server: each one through a loopback
// proxy in front of the test server that delays each direction (round trips of 0, 1, 10 and
// 30 ms), with the round trips it costs, beside its statements run bare on one attachment.
// Run by hand on an optimised build:
//   scripts/firebird-server
//   CALC_FB_SERVER=127.0.0.1 CALC_FB_PASSWORD_FILE=/etc/firebird/3.0/SYSDBA.password
//   bin/bench_distancia [ROUND-TRIP-MS...]
// Goals at 10 ms: opening the screen at most 10 round trips, a load at a branch store 8, one
// store's footer 3, "TOTAL GERAL" twice one footer's time, a calculated batch row 12, a direct
// price row 2, an imported workbook line 1.
//
// Every store is a link of its own to one copy of the large generated store, made afresh for
// every run of the program, so the batch rows' writes leave the cached store as it was.

#include "batch/estado_lote.h"
#include "batch/form_lote.h"
#include "modulo/andares.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/os/program_folder.h"
#include "platform/os/text_file.h"
#include "platform/ui/application.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/scripted_dialogs.h"
#include "saving/instrucao_isolada.h"
#include "saving/instrucoes_gravacao.h"
#include "screen/abertura.h"
#include "screen/form_principal.h"
#include "store/database_locations.h"
#include "store/home_maker.h"
#include "store/store_registry.h"
#include "support/latency_proxy.h"
#include "support/loja_grande.h"
#include "support/parametros.h"
#include "support/server_access.h"
#include "support/store_sql.h"
#include "support/tela_bench.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using calc::bench::kProdutoMedido;
using Clock = std::chrono::steady_clock;

constexpr int kLinhasLote = 10;
constexpr int kLinhasPlanilha = 50;

std::string pasta() {
    return std::string(CALC_BINARY_DIR) + "/bench-cache/distancia/";
}

/// A home whose every database goes through `servidor`: SUPORTE a copy of the template with
/// every calculation right for SYSDBA, every store a link to one copy of the large store.
void prepararCasa(const std::string& servidor) {
    fs::remove_all(pasta());
    fs::create_directories(pasta());
    const std::string loja = pasta() + "loja.fdb";
    fs::copy_file(calc::bench::lojaGrande(), loja);
    calc::test::shareWithServer(loja);
    const std::string suporte = pasta() + "suporte.fdb";
    fs::copy_file(std::string(CALC_TEMPLATE_DIR) + "/suporte.fdb", suporte);
    int id = 0;
    for (const char* direito :
         {"PERMISSAO_CALCULO", "PERMISSAO_CALCULO_50000", "PERMISSAO_CALCULO_NEGATIVO"})
        calc::test::insertPropriedade(suporte, ++id, direito, "SYSDBA");
    calc::test::shareWithServer(suporte);
    std::string config = "[DB]\n";
    for (std::string_view chave : calc::kDbConfigKeys) {
        const std::string arquivo = calc::homeDatabase(pasta(), chave);
        if (chave != calc::kSupportConfigKey)
            fs::create_symlink(loja, arquivo);
        config += std::string(chave) + "=" + servidor + ":" + arquivo + "\n";
    }
    os::writeTextFile(pasta() + "dbconfig.ini", config);
    os::writeTextFile(pasta() + "config_columns.ini",
                      "[LINHA]\nCabecalho=1\n[ABA]\nAba=1\n[COLUNA]\nCodigo=A\nEmpresa=B\n"
                      "[NORMAL]\nPreco2=C\nRegraPrecoCalculo=0\n");
    std::string linhas = "Codigo;Loja;Preco\n";
    for (int n = 1; n <= kLinhasPlanilha; ++n)
        linhas += std::to_string(1000000 + 7 * n) + ";LAMBRE;" + std::to_string(30 + n) + "\n";
    os::writeTextFile(pasta() + "planilha.csv", linhas);
    os::setProgramFolder(pasta());
}

/// Normal products without copies (every fifth product has copies), spread over the catalogue.
std::vector<int> codigosDoLote() {
    std::vector<int> lista;
    for (int k = 1; static_cast<int>(lista.size()) < kLinhasLote; ++k)
        if (const int n = 4049 * k % 100000; n % 5 != 0)
            lista.push_back(1000000 + n);
    return lista;
}

enum class Modo { Calculo, Direto };

/// The screen through the proxy, opened on LAMBRE.
struct Ambiente {
    Ambiente(calc::test::LatencyProxy& proxy, std::string servidor)
        : proxy(proxy), servidor(std::move(servidor)), senha(calc::test::serverPassword()) {
        ui::Application::instance().setDialogs(&dialogos);
        abrir();
        banco.setDatabaseName(this->servidor + ":" + pasta() + "loja.fdb");
        banco.setLogin("SYSDBA", senha);
        banco.connect();
    }
    ~Ambiente() {
        tela.reset();
        ui::Application::instance().setDialogs(nullptr);
    }

    void evento(const std::function<void()>& acao) { ui::Application::instance().dispatch(acao); }

    /// CallProc and the first activation: the screen ready for a code.
    void abrir() {
        tela.reset();
        tela = calc::CallProc(
            "Cálculos de Produtos", 0, 1, 0, servidor + ":" + calc::homeDatabase(pasta(), "LAMBRE"),
            "SYSDBA", senha, "",
            {.SetLibOpen = {}, .anexarJanela = {}, .ligarAndares = calc::ligarAndares});
        tela->activate();
        tela->get<ui::CheckBox>("eRodape").setChecked(false);
    }

    void escolherLoja(const char* loja) {
        auto& lojas = tela->get<ui::ComboBox>("eLojas");
        evento([&] { lojas.clerkPick(lojas.indexOf(loja)); });
    }

    void carregar() { calc::bench::digitarCodigo(*tela, kProdutoMedido); }

    void clicar(const char* botao) {
        evento([&] { tela->control(botao).clerkClick(); });
    }

    /// The batch command on the rows of codigosDoLote in `modo`, a new 30-day price each round.
    void lote(Modo modo) {
        static int rodada = 0;
        ++rodada;
        calc::bench::executarLote(*tela, dialogos, [&](calc::TFrmLote& lista) {
            for (const int codigo : codigosDoLote())
                calc::bench::acrescentarLinha(lista, codigo,
                                              20 + (codigo % 900) * 1.2 + rodada * 0.01);
            calc::estadoLote().ListaComPrecos = true;
            lista.get<ui::CheckBox>("eLucroNegativo").setChecked(modo == Modo::Calculo);
            lista.get<ui::CheckBox>("eNaoCalcular").setChecked(modo == Modo::Direto);
        });
    }

    /// "Importar Excel" of the workbook's lines into a new list window.
    void importar() {
        calc::TFrmLote lista(tela->AIBKVL);
        lista.LojaLote = "LAMBRE";
        dialogos.setModalDriver([](ui::Form& dialogo) { dialogo.control("btOk").clerkClick(); });
        dialogos.queueAnswer(ui::Answer::No);
        dialogos.queueFile(pasta() + "planilha.csv");
        evento([&] { lista.control("Button1").clerkClick(); });
        dialogos.setModalDriver({});
        if (lista.csDados.recordCount() != kLinhasPlanilha)
            throw std::runtime_error("the import added " +
                                     std::to_string(lista.csDados.recordCount()) + " rows");
    }

    /// Throws when the screen showed an error box.
    void conferir(const char* operacao) {
        for (; visto < dialogos.shown().size(); ++visto)
            if (dialogos.shown()[visto].text.find("Administrador do Sistema") != std::string::npos)
                throw std::runtime_error(std::string(operacao) + ": " +
                                         dialogos.shown()[visto].text);
    }

    calc::test::LatencyProxy& proxy;
    std::string servidor;
    std::string senha;
    ui::ScriptedDialogs dialogos;
    std::size_t visto = 0;
    db::Database banco;
    std::unique_ptr<calc::TFormPrincipal> tela;
};

/// The statements of the operations run bare on one attachment, each write committed on its
/// own as the screen commits it.
struct Bare {
    explicit Bare(db::Database& banco)
        : consultas(banco), transacao(banco), query(banco, transacao), suporte(banco) {}

    void isolada(std::string_view sql, int codigo) {
        query.setSql(sql);
        calc::bench::vincularParametros(query, codigo);
        calc::executarIsolada(transacao, query);
    }
    void linhaCalculo(int codigo) {
        consultas.carga(codigo);
        isolada(calc::kAtualizarProduto, codigo);
        isolada(calc::kGravarRegistroCalculo, codigo);
        isolada("Delete From Tabela Where promocao in ('90000', 'NULO') ", codigo);
    }
    void linhaDireta(int codigo) {
        isolada("Update Produtos Set Lambre1 = :Lambre1, Lambre2 = :Lambre2, Lambre3 = :Lambre3, "
                "Lambre4 = :Lambre4, Lambre5 = :Lambre5, Lambre6 = :Lambre6 "
                "Where Codigo = :Codigo",
                codigo);
    }
    void linhaPlanilha(int codigo) {
        consultas.geral.restart();
        consultas.qGeral.setSql("select Codigo, Lambre2 from Produtos where Codigo_Referencia = "
                                ":Codigo");
        consultas.qGeral.setInt("Codigo", codigo);
        consultas.qGeral.open();
    }

    calc::bench::ConsultasBare consultas;
    db::Transaction transacao;
    db::Query query;
    db::Database& suporte;
};

struct Medida {
    double ms = 0;
    double idas = 0;
};

/// The mean wall time and round trips of `vezes` runs of `operacao` divided by `porVez`, after
/// one run that is not counted (the first visit attaches and prepares).
Medida medir(calc::test::LatencyProxy& proxy, int vezes, double porVez,
             const std::function<void()>& operacao) {
    operacao();
    proxy.resetRoundTrips();
    const auto inicio = Clock::now();
    for (int i = 0; i < vezes; ++i)
        operacao();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - inicio).count();
    return {ms / vezes / porVez, static_cast<double>(proxy.roundTrips()) / vezes / porVez};
}

struct Operacao {
    const char* nome;
    double meta; ///< round trips, 0 for none
    double porVez;
    std::function<void()> tela;
    std::function<void()> bare;
};

} // namespace

int main(int argc, char** argv) {
    const std::string servidor = calc::test::testServer();
    if (servidor.empty()) {
        std::fprintf(stderr, "CALC_FB_SERVER is not set: start scripts/firebird-server and set "
                             "CALC_FB_SERVER and CALC_FB_PASSWORD_FILE\n");
        return 2;
    }
    std::vector<double> idasMs = {0, 1, 10, 30};
    if (argc > 1) {
        idasMs.clear();
        for (int i = 1; i < argc; ++i)
            idasMs.push_back(std::atof(argv[i]));
    }
    calc::bench::prepararLojaGrande();
    calc::test::LatencyProxy proxy(servidor, 3050);
    prepararCasa(proxy.node());
    Ambiente a(proxy, proxy.node());
    Bare bare(a.banco);
    const std::vector<int> lote = codigosDoLote();

    const std::vector<Operacao> operacoes = {
        {"abrir a tela", 10, 1, [&] { a.abrir(); },
         [&] {
             // The attach of the store and the four right look-ups on the support database.
             db::Database loja;
             loja.setDatabaseName(a.servidor + ":" + pasta() + "loja.fdb");
             loja.setLogin("SYSDBA", a.senha);
             loja.connect();
             db::Database suporte;
             suporte.setDatabaseName(a.servidor + ":" + pasta() + "suporte.fdb");
             suporte.setLogin("SYSDBA", a.senha);
             suporte.connect();
             db::Transaction t(suporte, db::Transaction::Access::ReadWrite);
             db::Query q(suporte, t);
             for (int i = 0; i < 4; ++i) {
                 t.restart();
                 q.setSql("select ID, Valor from Propriedade where NOME = 'PERMISSAO_CALCULO'");
                 q.open();
             }
             t.commit();
         }},
        {"carga (CIRVA)", 8, 1, [&] { a.carregar(); },
         [&] { bare.consultas.carga(kProdutoMedido); }},
        {"rodape de uma loja", 3, 1, [&] { a.clicar("cVolterim"); },
         [&] { bare.consultas.rodape(kProdutoMedido); }},
        {"TOTAL GERAL", 0, 1, [&] { a.clicar("cTotal"); },
         [&] {
             for (std::size_t loja = 0; loja < calc::kStores.size(); ++loja)
                 bare.consultas.rodape(kProdutoMedido);
         }},
        {"lote: linha calculada", 12, kLinhasLote, [&] { a.lote(Modo::Calculo); },
         [&] {
             for (const int codigo : lote)
                 bare.linhaCalculo(codigo);
         }},
        {"lote: linha direta", 2, kLinhasLote, [&] { a.lote(Modo::Direto); },
         [&] {
             for (const int codigo : lote)
                 bare.linhaDireta(codigo);
         }},
        {"linha importada", 1, kLinhasPlanilha, [&] { a.importar(); },
         [&] {
             for (int n = 1; n <= kLinhasPlanilha; ++n)
                 bare.linhaPlanilha(1000000 + 7 * n);
         }},
    };

    std::printf("%-22s %6s %10s %8s %12s %8s %6s\n", "operacao", "ida ms", "tela ms", "idas",
                "instrucoes", "idas", "meta");
    for (const double ida : idasMs) {
        proxy.setOneWayDelay(std::chrono::microseconds(static_cast<long>(ida * 500)));
        const int vezes = ida >= 10 ? 2 : 5;
        for (const Operacao& op : operacoes) {
            a.abrir();
            a.escolherLoja(op.nome == std::string("lote: linha calculada") ||
                                   op.nome == std::string("lote: linha direta") ||
                                   op.nome == std::string("linha importada")
                               ? "LAMBRE"
                               : "CIRVA");
            if (op.nome != std::string("abrir a tela"))
                a.carregar(); // the footers need a product
            const Medida t = medir(proxy, vezes, op.porVez, op.tela);
            a.conferir(op.nome);
            const Medida b = medir(proxy, vezes, op.porVez, op.bare);
            char meta[16] = "";
            if (op.meta > 0)
                std::snprintf(meta, sizeof meta, "<= %.0f", op.meta);
            std::printf("%-22s %6.0f %10.2f %8.1f %12.2f %8.1f %6s\n", op.nome, ida, t.ms, t.idas,
                        b.ms, b.idas, meta);
            std::fflush(stdout);
        }
    }
    return 0;
}
