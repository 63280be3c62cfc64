/*
 * Builds the large store database that the benchmarks share, and holds the helpers that time bare
 * queries and compare them with the screen. The database is filled under a temporary name while a
 * file lock is held, and gets its final name only when complete, so a file found under that name
 * is always usable. After a run, Coletor keeps one time per benchmark name, and imprimirRazao
 * looks up two of those names to print their ratio. A benchmark that failed or was filtered out
 * leaves no time, and its ratio is then not printed.
 */
#include "support/loja_grande.h"

#include "platform/db/script.h"
#include "screen/consulta_por_codigo.h"
#include "screen/consultas_produto.h"
#include "screen/consultas_rodape.h"
#include "support/store_sql.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <sys/file.h>
#include <unistd.h>

namespace calc::bench {
namespace {

namespace fs = std::filesystem;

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

/// Fresh index statistics, as a store database that has been in use for years has them; the
/// optimizer chooses its plans by them.
void atualizarEstatisticas(db::Database& banco) {
    // Works in two steps: the index names are read into memory and that transaction is committed,
    // and only then are the indexes altered, so no cursor on the system table stays open while the
    // statements run.
    db::Transaction leitura(banco);
    db::Query indices(banco, leitura);
    // A null system flag counts as 0, so user indexes with either value are taken. The trim
    // removes the padding of the fixed-width name column before the name is joined into a
    // statement.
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
        // An index name is an identifier and cannot be bound as a parameter, so each index gets
        // its own statement text.
        ddl.setSql("SET STATISTICS INDEX " + nome);
        ddl.execCommitted();
    }
}

} // namespace

// Gives only the path and does not create the file; prepararLojaGrande must have run before anyone
// opens or copies it. The lock file and the partial file take their names from this path.
std::string lojaGrande() {
    return std::string(CALC_BINARY_DIR) + "/bench-cache/loja-grande.fdb";
}

/// The cached large store database, generated on first use from the store template.
void prepararLojaGrande() {
    const std::string destino = lojaGrande();
    // A quick way out without the lock, which is enough because the file appears under this name
    // only through the final rename.
    if (fs::exists(destino))
        return;
    // The folder must exist before the lock file can be created in it.
    fs::create_directories(fs::path(destino).parent_path());
    // Tests run side by side: one of them generates, the others wait for its file.
    const int trava = ::open((destino + ".trava").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644);
    // The lock call blocks until the current holder lets go. If the open fails, the lock is not
    // tried, so errno still belongs to the call that failed.
    if (trava < 0 || ::flock(trava, LOCK_EX) != 0)
        throw std::runtime_error("cannot lock " + destino + ".trava: " + std::strerror(errno));
    // Closing the descriptor releases the lock on every way out, exceptions included. The lock
    // file itself stays on disk for the next run.
    const struct Destrava {
        int trava;
        ~Destrava() { ::close(trava); }
    } destrava{trava};
    // Checked again under the lock: a process that waited here finds the file the other one
    // finished and must not generate it a second time.
    if (fs::exists(destino))
        return;
    std::printf("Gerando %s (uma vez)...\n", destino.c_str());
    // Shows the message before the long generation starts, even when the output is buffered.
    std::fflush(stdout);
    // A partial file left by an interrupted run is simply overwritten by the copy.
    const std::string parcial = destino + ".parcial";
    fs::copy_file(std::string(CALC_TEMPLATE_DIR) + "/loja.fdb", parcial,
                  fs::copy_options::overwrite_existing);
    {
        // The block ends the life of banco before the file is renamed.
        db::Database banco;
        calc::test::connectAsSysdba(banco, parcial);
        // The order inside the script matters, as later statements select from the products and
        // copies inserted first. A copy's code is the base of its table plus the product's offset:
        // product 1000050 gives 5000050 in table 50 and 9000050 in table 90. The statistics come
        // last because they must see the filled tables.
        db::runScript(banco, kGerarLojaGrande);
        atualizarEstatisticas(banco);
    }
    // Both names are in the same folder, so the rename replaces the name in one step and nobody
    // sees a half-filled database.
    fs::rename(parcial, destino);
}

// Looks through every dialog shown so far, not just the latest, and reports the first error text
// found. SkipWithError does not leave the benchmark function, so the caller must stop its own loop
// on true.
bool telaFalhou(const ui::ScriptedDialogs& dialogos, benchmark::State& state) {
    for (const ui::ShownDialog& dialogo : dialogos.shown())
        if (dialogo.text.find("Administrador do Sistema") != std::string::npos) {
            state.SkipWithError(dialogo.text.c_str());
            return true;
        }
    return false;
}

// Times are per iteration, in the unit of the benchmark, under the name without suffixes such as
// the iteration count. The first plain run is kept and a mean overwrites it: runs of 10, 12 and 14
// store 10, then 12.
void Coletor::ReportRuns(const std::vector<Run>& runs) {
    // With repetitions the mean of them counts, else the one run.
    for (const Run& run : runs)
        if (!run.error_occurred && run.run_type == Run::RT_Iteration)
            media.try_emplace(run.run_name.function_name, run.GetAdjustedRealTime());
        else if (!run.error_occurred && run.aggregate_name == "mean")
            media[run.run_name.function_name] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
}

// Every query goes through the same qGeral, one after the other; the results are opened but not
// used here.
void ConsultasBare::carga(int produto) {
    for (std::string_view sql :
         {calc::kSqlUltimoCalculo, calc::kSqlPrecosLambre, calc::kSqlConsultaProduto,
          calc::kSqlRestaurarCalculo, calc::kSqlCopiasPromocionais})
        calc::abrirPorCodigo(geral, qGeral, sql, produto);
}

void ConsultasBare::rodape(int produto) {
    // Keeps the compiler from discarding the row count as an unused value.
    benchmark::DoNotOptimize(
        calc::abrirPorCodigo(geral, qGeral, calc::kSqlVendasRodape, produto).rowCount());
    calc::abrirPorCodigo(geral, qGeral, calc::kSqlChegadaRodape, produto);
}

// The times are printed as ms, so both benchmarks must be registered in milliseconds. For example,
// 2500 against 2000 prints a ratio of 1.25. The text in limite is only appended; nothing is
// compared with it.
void imprimirRazao(const Coletor& coletor, const char* tela, const char* consultas,
                   const char* limite) {
    const auto t = coletor.media.find(tela);
    const auto c = coletor.media.find(consultas);
    if (t == coletor.media.end() || c == coletor.media.end() || c->second <= 0)
        return;
    std::printf("%-12s %9.3f ms   consultas %9.3f ms   razao %.2f%s\n", tela, t->second, c->second,
                t->second / c->second, limite);
}

} // namespace calc::bench
