// The cost of loading one product and of one store's footer on a store database of realistic
// size, beside the same statements run bare through the db layer, and the plans the engine
// chooses for them. Run by hand on an optimised build (CMAKE_BUILD_TYPE=RelWithDebInfo):
// bin/bench_carga_produto [benchmark options]. The load should cost at most 1,5 times its
// statements run bare; the footer also pays two reconnections and the grid's accumulation.
//
// The large database (100 000 products with their copies, a year of one million order lines,
// 200 000 goods receipts) is generated once into bench-cache/ of the build folder. The
// measured product has a copy in every table and about 500 order lines in the year.

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/script.h"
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

namespace fs = std::filesystem;

/// The measured product: one of the hundred best sellers.
constexpr int kProdutoMedido = 1000000;

/// Whole tables filled by single INSERT ... SELECT statements over a generated range of
/// numbers (k × k), so the database takes seconds to build.
constexpr const char* kGerarLojaGrande = R"SQL(
INSERT INTO Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Tipo, Cor, Classe, Classe_id,
    Estoque_Atual, Estoque_Maximo, Filo, Origem_Produto, Fabricante, Embalagem, Ultima_Chegada,
    Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, Lambre6, Quant1, Quant2, Quant3, Quant4,
    Preco_Fabrica, Custo_Filial, Custo_Saida, Despesa, Comissao, Cat, IPI, PIS, Cofins,
    CST_ICMS, CST_PIS, Dolar_Entrada, Dolar_Entrada_Calculado, Calc_Auto, Site)
WITH RECURSIVE k (n) AS (SELECT 0 FROM RDB$DATABASE UNION ALL SELECT n + 1 FROM k WHERE n < 999),
i (n) AS (SELECT a.n * 1000 + b.n FROM k a CROSS JOIN k b WHERE a.n < 100)
SELECT 1000000 + n, 1000000 + n, 'NR',
    DECODE(MOD(n, 6), 0, 'BICICLETA ARO ', 1, 'PNEU ', 2, 'CAMARA DE AR ', 3, 'PECA ',
           4, 'OLEO ', 'ACESSORIO ') || n,
    'TIPO ' || MOD(n, 40), 'COR ' || MOD(n, 12), 'CLASSE ' || MOD(n, 90), 1000 + MOD(n, 90),
    MOD(n * 37, 200), 200, IIF(MOD(n, 3) = 0, 'M', 'B'), IIF(MOD(n, 11) = 0, 1, 0),
    'FABRICANTE ' || MOD(n, 300), 'UNIDADE', CURRENT_DATE - MOD(n, 365),
    10 + MOD(n, 900), 11 + MOD(n, 900), 12 + MOD(n, 900), 13 + MOD(n, 900),
    10.5 + MOD(n, 900), 11.55 + MOD(n, 900), 1, 2, 3, 4,
    6 + MOD(n, 600), 6.5 + MOD(n, 600), 7 + MOD(n, 600), 3, 2, 100, 0, 1.65, 7.6,
    IIF(MOD(n, 2) = 0, '60', '00'), '01', 0, 0, 'SIM', 'N'
FROM i;

INSERT INTO Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Filo, Origem_Produto, Fabricante,
    Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, Lambre6, Quant1, Quant2, Quant3, Quant4,
    Custo_Filial, Custo_Saida, Despesa, CST_ICMS, CST_PIS, Calc_Auto)
SELECT t.Base + p.Codigo - 1000000, p.Codigo, t.Tabela, p.Nome, p.Filo, p.Origem_Produto,
    p.Fabricante, p.Lambre1 * 0.95, p.Lambre2 * 0.95, p.Lambre3 * 0.95, p.Lambre4 * 0.95,
    p.Lambre5 * 0.95, p.Lambre6 * 0.95, 2, 4, 6, 8, p.Custo_Filial, p.Custo_Saida, 5,
    p.CST_ICMS, p.CST_PIS, 'SIM'
FROM Produtos p
JOIN (SELECT 5000000 AS Base, '50' AS Tabela, 5 AS Cada FROM RDB$DATABASE
      UNION ALL SELECT 6000000, '60', 10 FROM RDB$DATABASE
      UNION ALL SELECT 7000000, '70', 10 FROM RDB$DATABASE
      UNION ALL SELECT 8000000, '80', 20 FROM RDB$DATABASE
      UNION ALL SELECT 9000000, '90', 25 FROM RDB$DATABASE) t ON MOD(p.Codigo, t.Cada) = 0
WHERE p.Codigo < 5000000;

INSERT INTO Tabela (Codigo, CodRef, Promocao, Loja, Valor1, Valor2, Valor3, Valor4,
    Quant1, Quant2, Quant3, Quant4)
SELECT Codigo, Codigo_Referencia, Tabela || '000', 'QUENDAL', Lambre1, Lambre2, Lambre3, Lambre4,
    Quant1, Quant2, Quant3, Quant4
FROM Produtos WHERE Codigo >= 5000000 AND MOD(Codigo, 2) = 0;

INSERT INTO Calculo (Codigo, Loja, Data, Hora, Usuario, Dt_Entrada, Nota_Fiscal, Pedido,
    Valor_Fabrica, IPI, Substituicao, Frete, ICM_Entrada, ICM_Saida, Pis, Cofins, CAT,
    Vlr_Filial, Despesa, Custo_Saida, Lucro, Lancado, dola_negociado, dola_calculado,
    dola_pago, dola_recalculado, dola_dt_negociado, dola_dt_calculado, dola_dt_pago,
    dola_dt_recalculado)
SELECT Codigo, 'QUENDAL', Ultima_Chegada, TIME '10:00:00', 'CARLOS', Ultima_Chegada,
    Preco_Fabrica, Preco_Fabrica, Preco_Fabrica * 1.05, 0, IIF(CST_ICMS = '60', 4, 0), 2,
    IIF(CST_ICMS = '60', 0, 12), 12, 1.65, 7.6, 100, Custo_Filial, 3, Custo_Saida,
    100 - Custo_Saida * 100 / Lambre2, 'SIM', IIF(Origem_Produto = 1, 5.1, 0),
    IIF(Origem_Produto = 1, 5.2, 0), IIF(Origem_Produto = 1, 5.3, 0),
    IIF(Origem_Produto = 1, 5.4, 0), DATE '1900-01-01', DATE '1900-01-01', DATE '1900-01-01',
    DATE '1900-01-01'
FROM Produtos WHERE Codigo < 5000000;

INSERT INTO Log_Calculo (Codigo, Usuario, Data_Hora)
SELECT p.Codigo, IIF(v.n = 1, 'ANA', 'CARLOS'), p.Ultima_Chegada - 30 * v.n + TIME '09:00:00'
FROM Produtos p CROSS JOIN (SELECT 1 AS n FROM RDB$DATABASE UNION ALL SELECT 2 FROM RDB$DATABASE) v
WHERE p.Codigo < 5000000;

INSERT INTO N_Promocao (Produto, Flag1, Flag2, Flag3, Flag4, Flag5, Flag_Abc)
SELECT Codigo, MOD(Codigo, 2), MOD(Codigo, 7), 0, 0, 0, DECODE(MOD(Codigo, 3), 0, 'A', 1, 'B', 'C')
FROM Produtos WHERE Codigo < 5000000 AND MOD(Codigo, 3) = 0;

INSERT INTO Pedidos_Mestre (Pedido, Data, Tipo_Pedido)
WITH RECURSIVE k (n) AS (SELECT 0 FROM RDB$DATABASE UNION ALL SELECT n + 1 FROM k WHERE n < 999),
i (n) AS (SELECT a.n * 1000 + b.n FROM k a CROSS JOIN k b WHERE a.n < 250)
SELECT 1 + n, CURRENT_DATE - MOD(n, 366), IIF(MOD(n, 23) = 0, 'TRANSFERENCIA', 'VENDA') FROM i;

/* One line in twenty goes to the hundred best sellers, the others spread over the whole
   catalogue; one line in ten sells a copy of table 50. */
INSERT INTO Pedidos_Produtos (Cod_Pedido, Codigo, Codigo_Referencia, Tipo_Pagamento, Quantidade,
    Valor_Unitario, Custo)
WITH RECURSIVE k (n) AS (SELECT 0 FROM RDB$DATABASE UNION ALL SELECT n + 1 FROM k WHERE n < 999),
i (n, r) AS (SELECT a.n * 1000 + b.n, 1000000 + IIF(MOD(a.n * 1000 + b.n, 20) = 0,
                    MOD((a.n * 1000 + b.n) / 20, 100), MOD((a.n * 1000 + b.n) * 7919, 100000))
             FROM k a CROSS JOIN k b)
SELECT 1 + MOD(n, 250000), IIF(MOD(n, 10) = 0 AND MOD(r, 5) = 0, r + 4000000, r), r,
    IIF(MOD(n, 5) = 0, '1', '2'), 1 + MOD(n, 4), 20 + MOD(r, 900), 10 + MOD(r, 600)
FROM i;

INSERT INTO EntradaResumo (Id, Data, Quantidade, Estoque_Anterior)
WITH RECURSIVE k (n) AS (SELECT 0 FROM RDB$DATABASE UNION ALL SELECT n + 1 FROM k WHERE n < 999),
i (n) AS (SELECT a.n * 1000 + b.n FROM k a CROSS JOIN k b WHERE a.n < 200)
SELECT 1000000 + MOD(n * 31, 100000), CURRENT_DATE - MOD(n, 700), 1 + MOD(n, 50), MOD(n, 30)
FROM i;

INSERT INTO Entradas (CodPro, Data, Quant, Obs, Fornecedor)
SELECT Id, Data, Quantidade, 'NF ' || Id, 'FORNECEDOR ' || MOD(Id, 400) FROM EntradaResumo
)SQL";

std::string lojaGrande() {
    return std::string(CALC_BINARY_DIR) + "/bench-cache/loja-grande.fdb";
}

/// Fresh index statistics, as a store database that has been in use for years has them; the
/// optimizer chooses its plans by them.
void atualizarEstatisticas(db::Database& banco) {
    db::Transaction leitura(banco);
    db::Query indices(banco, leitura);
    indices.setSql("select trim(rdb$index_name) as nome from rdb$indices "
                   "where coalesce(rdb$system_flag, 0) = 0");
    indices.open();
    std::vector<std::string> nomes;
    for (; !indices.eof(); indices.next())
        nomes.push_back(indices.asString("nome"));
    leitura.commit();
    db::Transaction escrita(banco);
    db::Query ddl(banco, escrita);
    for (const std::string& nome : nomes) {
        ddl.setSql("SET STATISTICS INDEX " + nome);
        ddl.execCommitted();
    }
}

/// The cached large store database, generated on first use from the store template.
void prepararLojaGrande() {
    const std::string destino = lojaGrande();
    if (fs::exists(destino))
        return;
    std::printf("Gerando %s (uma vez)...\n", destino.c_str());
    std::fflush(stdout);
    fs::create_directories(fs::path(destino).parent_path());
    const std::string parcial = destino + ".parcial";
    fs::copy_file(std::string(CALC_TEMPLATE_DIR) + "/loja.fdb", parcial,
                  fs::copy_options::overwrite_existing);
    {
        db::Database banco;
        calc::test::connectAsSysdba(banco, parcial);
        db::runScript(banco, kGerarLojaGrande);
        atualizarEstatisticas(banco);
    }
    fs::rename(parcial, destino);
}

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
        {"Copia listada", calc::kSqlCopiaListada},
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
/// store's server keeps a database open for its other users, so the screen's reconnections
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
    bool falhou(benchmark::State& state) {
        for (const ui::ShownDialog& dialogo : dialogos.shown())
            if (dialogo.text.find("Administrador do Sistema") != std::string::npos) {
                state.SkipWithError(dialogo.text.c_str());
                return true;
            }
        return false;
    }

    ui::ScriptedDialogs dialogos;
    db::Database banco;
    std::unique_ptr<calc::TFormPrincipal> tela;
};

/// The real time per iteration of each benchmark, in milliseconds, by name.
class Coletor : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // With repetitions the mean of them counts, else the one run.
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                media.try_emplace(run.run_name.function_name, run.GetAdjustedRealTime());
            else if (!run.error_occurred && run.aggregate_name == "mean")
                media[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> media;
};

/// The load's statements on one query pair per transaction, as the screen holds them: kept
/// from one run to the next.
struct ConsultasBare {
    explicit ConsultasBare(db::Database& banco)
        : geral(banco), qGeral(banco, geral), geral2(banco), qGeral2(banco, geral2) {}

    void carga() {
        for (std::string_view sql : {calc::kSqlUltimoCalculo, calc::kSqlPrecosLambre,
                                     calc::kSqlConsultaProduto, calc::kSqlRestaurarCalculo})
            calc::abrirPorCodigo(geral, qGeral, sql, kProdutoMedido);
        db::Query& copias =
            calc::abrirPorCodigo(geral, qGeral, calc::kSqlCopiasPromocionais, kProdutoMedido);
        for (; !copias.eof(); copias.next())
            if (const auto codigo = static_cast<int>(copias.asInt("Codigo")); codigo >= 5000000)
                calc::abrirPorCodigo(geral2, qGeral2, calc::kSqlCopiaListada, codigo);
    }

    void rodape() {
        benchmark::DoNotOptimize(
            calc::abrirPorCodigo(geral, qGeral, calc::kSqlVendasRodape, kProdutoMedido).rowCount());
        calc::abrirPorCodigo(geral, qGeral, calc::kSqlChegadaRodape, kProdutoMedido);
    }

    db::Transaction geral;
    db::Query qGeral;
    db::Transaction geral2;
    db::Query qGeral2;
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
            consultas.carga();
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
            consultas.rodape();
    })->Unit(kMillisecond);
    benchmark::RegisterBenchmark("rodape/consultas+trocas", [&a](benchmark::State& state) {
        db::Database outro;
        outro.setLogin("SYSDBA", "");
        ConsultasBare consultas(outro);
        for (auto _ : state) {
            // The footer leaves the working database for the store's and comes back.
            for (int troca = 0; troca < 2; ++troca) {
                outro.disconnect();
                outro.setDatabaseName(lojaGrande());
                outro.connect();
            }
            consultas.rodape();
        }
    })->Unit(kMillisecond);
}

void imprimirRazao(const Coletor& coletor, const char* tela, const char* consultas,
                   const char* limite) {
    const auto t = coletor.media.find(tela);
    const auto c = coletor.media.find(consultas);
    if (t == coletor.media.end() || c == coletor.media.end() || c->second <= 0)
        return;
    std::printf("%-12s %9.3f ms   consultas %9.3f ms   razao %.2f%s\n", tela, t->second, c->second,
                t->second / c->second, limite);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    prepararLojaGrande();
    imprimirPlanos();
    Ambiente ambiente;
    registrar(ambiente);
    Coletor coletor;
    benchmark::RunSpecifiedBenchmarks(&coletor);
    imprimirRazao(coletor, "carga/tela", "carga/consultas", " (limite 1,50)");
    imprimirRazao(coletor, "rodape/tela", "rodape/consultas", "");
    imprimirRazao(coletor, "rodape/tela", "rodape/consultas+trocas", " (com as duas trocas)");
    benchmark::Shutdown();
    return 0;
}
