// The preview of a batch run on the large generated store, on an embedded file and through the
// Firebird server: for seeded random lists in every mode (rows of the same product twice,
// copies after their normal product, codes no product has, rows of another store, the guard's
// refusals, prices asked for that no rule can save) the preview's rows are the real run's row
// by row, the rows the run writes are those the rehearsal wrote before its rollback, and no
// table changes through the preview.

#include "batch/estado_lote.h"
#include "batch/execucao_lote.h"
#include "batch/linha_lote.h"
#include "batch/restaurar_anteriores.h"
#include "batch/simulacao_lote.h"
#include "platform/dataset/client_dataset.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/os/clock.h"
#include "platform/ui/application.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/scripted_dialogs.h"
#include "screen/abertura.h"
#include "screen/form_principal.h"
#include "support/server_access.h"
#include "support/store_sql.h"

#if CALC_LOJA_GRANDE
#include "support/loja_grande.h"
#endif

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <unistd.h>

namespace calc {
namespace {

namespace fs = std::filesystem;

/// Every user table's row count and newest record version: a change committed to a table
/// (an insert, update or delete) changes one of the two; a rolled-back one changes neither.
std::string marcasDasTabelas(db::Database& banco) {
    db::Transaction leitura(banco);
    db::Query tabelas(banco, leitura);
    tabelas.setSql("Select Trim(rdb$relation_name) As nome From rdb$relations "
                   "Where Coalesce(rdb$system_flag, 0) = 0 And rdb$view_blr Is Null "
                   "Order By rdb$relation_name");
    tabelas.open();
    std::vector<std::string> nomes;
    for (; !tabelas.eof(); tabelas.next())
        nomes.push_back(tabelas.asString("nome"));
    leitura.commit();
    std::string marcas;
    for (const std::string& nome : nomes)
        marcas += nome + "=" +
                  test::rowsOf(banco, "Select Count(*), Max(rdb$record_version) From " + nome) +
                  "\n";
    return marcas;
}

/// What a run writes for the products of `bases` (normal codes) and their copies, in every
/// table it writes.
std::string conteudo(db::Database& banco, const std::set<int>& bases) {
    std::string codigos;
    for (const int base : bases)
        for (int tabela = 0; tabela <= 9; ++tabela)
            if (tabela == 0 || tabela >= 5)
                codigos += (codigos.empty() ? "(" : ",") +
                           std::to_string(base + (tabela == 0 ? 0 : tabela - 1) * 1'000'000);
    codigos += ")";
    std::string texto;
    for (const std::string& sql : std::vector<std::string>{
             "Select * From Produtos Where Codigo In " + codigos + " Order By Codigo",
             "Select * From Calculo Where Codigo In " + codigos + " Order By Codigo",
             "Select * From Tabela Where Codigo In " + codigos + " Order By Codigo",
             "Select Count(*) From Tabela",
             "Select * From N_Promocao Where Produto In " + codigos + " Order By Produto",
             "Select * From Preco_Anterior Order By Codigo_Promocional",
         })
        texto += test::rowsOf(banco, sql) + "\n";
    return texto;
}

struct Lista {
    std::vector<dataset::Row> linhas;
    OpcoesLote opcoes;
    std::set<int> bases;
};

/// A random list on the large store: products with every copy (n a multiple of 100) and
/// without copies, some twice, copies after their product, codes no product has, a row of
/// another store, new 30-day prices near the current one, some a thousand times it (the
/// guard's), some 0, rule 1 rows with their own prices, flags, classes, table marks and
/// quantities.
Lista listaAleatoria(unsigned semente, int modo) {
    std::mt19937 gerador(semente);
    const auto sorteio = [&](int de, int ate) {
        return std::uniform_int_distribution<int>(de, ate)(gerador);
    };
    Lista lista;
    lista.opcoes = {.ListaComPrecos = modo != 2,
                    .SemCalculo = modo == 1,
                    .GuardarAnterior = sorteio(0, 1) == 1,
                    .LucroNegativo = modo == 0 && sorteio(0, 1) == 1,
                    .VariacaoMaxima = sorteio(0, 1) == 1 ? 50.0 : 0.0};
    dataset::ClientDataSet d(camposLinhaLote());
    std::vector<int> usados;
    const auto linha = [&](int codigo, int referencia, const std::string& empresa) {
        const int m = referencia % 1'000'000 % 900;
        const double fator = codigo == referencia ? 1 : 0.95;
        d.append();
        d.setInteger("Codigo", codigo);
        d.setInteger("CodRef", referencia);
        d.setString("Empresa", empresa);
        const double atuais[6] = {10.0 + m, 11.0 + m, 12.0 + m, 13.0 + m, 10.5 + m, 11.55 + m};
        for (int nivel = 1; nivel <= 6; ++nivel)
            d.setFloat("Preco" + std::to_string(nivel), atuais[nivel - 1] * fator);
        const int sorte = sorteio(0, 9);
        const double novo2 = sorte == 0   ? 0
                             : sorte == 1 ? (11.0 + m) * 1000
                                          : std::round((11.0 + m) * sorteio(70, 140)) / 100;
        d.setFloat("NovoPreco2", novo2);
        const int regra = sorteio(0, 2) == 0 ? 1 : 0;
        d.setInteger("RegraPrecoCalculo", regra);
        if (regra == 1)
            for (int nivel : {1, 3, 4, 5, 6})
                if (sorteio(0, 1) == 1)
                    d.setFloat("NovoPreco" + std::to_string(nivel), novo2 + nivel);
        if (sorteio(0, 3) == 0)
            d.setString("Flag" + std::to_string(sorteio(1, 5)), std::to_string(sorteio(0, 2)));
        const char* classes[] = {"-", "-", "A", "B", ""};
        d.setString("ABC", classes[sorteio(0, 4)]);
        const char* marcas[] = {"", "", "S", "N"};
        d.setString("Tabela", marcas[sorteio(0, 3)]);
        if (sorteio(0, 3) == 0)
            d.setString("Quantidade", std::to_string(sorteio(1, 9)));
        d.post();
    };
    for (int i = 0; i < 14; ++i) {
        const int sorte = sorteio(0, 9);
        if (sorte == 0 && !usados.empty()) { // the same product again
            const int base = usados[sorteio(0, static_cast<int>(usados.size()) - 1)];
            linha(base, base, "LAMBRE");
            continue;
        }
        if (sorte == 1) { // no product has it
            linha(1'200'000 + sorteio(0, 999), 1'200'000, "LAMBRE");
            continue;
        }
        const bool comCopias = sorte < 6;
        const int n = comCopias ? 100 * sorteio(1, 999) : 100 * sorteio(1, 999) + sorteio(1, 4);
        const int base = 1'000'000 + n;
        lista.bases.insert(base);
        usados.push_back(base);
        linha(base, base, sorte == 9 ? "KTV-1" : "LAMBRE");
        if (comCopias) // a copy after its normal product
            linha((5 + sorteio(0, 4)) * 1'000'000 + n, base, "LAMBRE");
    }
    lista.linhas = d.rows();
    return lista;
}

class SimulacaoLote : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        const bool servidor = GetParam();
        if (servidor && test::testServer().empty())
            GTEST_SKIP() << "CALC_FB_SERVER is not set (scripts/test sets it)";
#if CALC_LOJA_GRANDE
        bench::prepararLojaGrande();
#else
        GTEST_SKIP() << "the large generated store comes with the benchmarks (CALC_BENCH)";
#endif
        pasta_ = fs::temp_directory_path() /
                 ("simulacao-" + std::to_string(::getpid()) + (servidor ? "-s" : "-e"));
        fs::create_directories(pasta_);
        const fs::path arquivo = pasta_ / "loja.fdb";
#if CALC_LOJA_GRANDE
        fs::copy_file(bench::lojaGrande(), arquivo, fs::copy_options::overwrite_existing);
#endif
        std::string senha;
        local_ = arquivo.string();
        if (servidor) {
            test::shareWithServer(arquivo);
            local_ = test::testServer() + ":" + arquivo.string();
            senha = test::serverPassword();
        }
        test::useOneStoreHome(pasta_.string() + "/", local_);
        int id = 0;
        for (const char* direito :
             {"PERMISSAO_CALCULO", "PERMISSAO_CALCULO_50000", "PERMISSAO_CALCULO_NEGATIVO"})
            test::insertPropriedade(pasta_.string() + "/suporte.fdb", ++id, direito, "SYSDBA");
        os::setFixedClock({os::Date::fromYmd(2026, 3, 14), {10, 30, 0, 0}});
        ui::Application::instance().setDialogs(&dialogos_);
        tela_ = CallProc("Cálculos de Produtos", 0, 1, 0, local_, "SYSDBA", senha, "", {});
        ASSERT_TRUE(tela_);
        tela_->activate();
        auto& lojas = tela_->get<ui::ComboBox>("eLojas");
        ui::Application::instance().dispatch([&] {
            tela_->focusByMouse(lojas);
            lojas.clerkPick(lojas.indexOf("LAMBRE"));
        });
        ASSERT_EQ(tela_->LojaAtual, "LAMBRE");
        outra_.setDatabaseName(local_);
        outra_.setLogin("SYSDBA", senha);
        outra_.connect();
        // The screen as a batch command leaves it for its rows.
        tela_->EmLote = true;
        tela_->GravandoLote = true;
        tela_->get<ui::CheckBox>("eRodape").setChecked(false);
    }

    void TearDown() override {
        tela_.reset();
        outra_.disconnect();
        ui::Application::instance().setDialogs(nullptr);
        os::useSystemClock();
        std::error_code ignorado;
        fs::remove_all(pasta_, ignorado);
    }

    /// The rows of `lista` worked through on the screen, as a run.
    std::vector<DesfechoLinha> executar(const Lista& lista, std::vector<dataset::Row>& linhas) {
        dataset::ClientDataSet trabalho(camposLinhaLote());
        trabalho.replaceRows(lista.linhas);
        std::vector<DesfechoLinha> desfechos;
        executarLinhas(*tela_, trabalho, "LAMBRE", lista.opcoes, {}, &desfechos, true);
        linhas = trabalho.rows();
        return desfechos;
    }

    fs::path pasta_;
    std::string local_;
    ui::ScriptedDialogs dialogos_;
    std::unique_ptr<TFormPrincipal> tela_;
    db::Database outra_;
};

TEST_P(SimulacaoLote, ThePreviewIsTheRunRowByRowAndLeavesEveryTableAsItWas) {
    int recusadasPeloLimite = 0;
    int naoGravadas = 0;
    for (unsigned semente = 1; semente <= 3; ++semente)
        for (int modo = 0; modo < 3; ++modo) {
            SCOPED_TRACE("seed " + std::to_string(semente) + ", mode " + std::to_string(modo));
            const Lista lista = listaAleatoria(semente * 10 + modo, modo);
            const std::string marcasAntes = marcasDasTabelas(outra_);

            // What the rehearsal wrote, read inside it just before its rollback.
            std::string ensaiado;
            {
                tela_->AIBKVL.beginRehearsal();
                std::vector<dataset::Row> linhas;
                executar(lista, linhas);
                ensaiado = conteudo(tela_->AIBKVL, lista.bases);
                ASSERT_TRUE(tela_->AIBKVL.endRehearsal());
            }
            const Simulacao previa = simularLinhas(*tela_, lista.linhas, "LAMBRE", lista.opcoes);
            ASSERT_TRUE(previa.exata);
            EXPECT_EQ(previa.linhaDoErro, 0) << previa.erro;
            EXPECT_EQ(marcasDasTabelas(outra_), marcasAntes);

            std::vector<dataset::Row> gravadas;
            const std::vector<DesfechoLinha> desfechos = executar(lista, gravadas);
            EXPECT_EQ(conteudo(tela_->AIBKVL, lista.bases), ensaiado);
            ASSERT_EQ(previa.linhas.size(), gravadas.size());
            ASSERT_EQ(desfechos.size(), gravadas.size());
            for (std::size_t i = 0; i < gravadas.size(); ++i) {
                SCOPED_TRACE("row " + std::to_string(i + 1));
                EXPECT_EQ(previa.linhas[i].linha, gravadas[i]);
                EXPECT_EQ(previa.linhas[i].desfecho, desfechos[i]);
                recusadasPeloLimite += desfechos[i].motivo.starts_with("variação") ? 1 : 0;
                naoGravadas += desfechos[i].motivo.empty() ? 0 : 1;
            }
        }
    // The lists reached the refusals they are made for.
    EXPECT_GT(recusadasPeloLimite, 0);
    EXPECT_GT(naoGravadas, recusadasPeloLimite);
}

/// The columns of Produtos but the stock, joined by commas.
std::string colunasMenosEstoque(db::Database& banco) {
    return test::rowsOf(banco, "Select Cast(List(Trim(rdb$field_name), ', ') As Varchar(4000)) "
                               "From rdb$relation_fields Where rdb$relation_name = 'PRODUTOS' "
                               "And rdb$field_name <> 'ESTOQUE_ATUAL'");
}

/// The first row (";" apart) in which two row texts differ, both sides; empty when equal.
std::string primeiraDiferenca(const std::string& a, const std::string& b) {
    std::size_t inicio = 0;
    while (inicio < std::min(a.size(), b.size()) && a[inicio] == b[inicio])
        ++inicio;
    if (inicio == a.size() && inicio == b.size())
        return "";
    inicio = a.rfind(';', inicio) == std::string::npos ? 0 : a.rfind(';', inicio) + 1;
    return a.substr(inicio, a.find(';', inicio) - inicio) + "\n  vs " +
           b.substr(inicio, b.find(';', inicio) - inicio);
}

TEST_P(SimulacaoLote, UndoingARunBringsEveryProductRowBackButItsStock) {
    // Direct prices write only the six prices, which the undo brings back with the costs.
    // Each row with a new price, no quantities (the undo keeps none); a product twice keeps
    // the prices it had before its first row.
    Lista lista = listaAleatoria(7, 1);
    lista.opcoes.GuardarAnterior = true;
    lista.opcoes.VariacaoMaxima = 0;
    dataset::ClientDataSet d(camposLinhaLote());
    d.replaceRows(lista.linhas);
    for (d.first(); !d.eof();) {
        d.edit();
        d.clear("Quantidade");
        if (!(d.asFloat("NovoPreco2") > 0))
            d.setFloat("NovoPreco2", d.asFloat("Preco2") + 1);
        d.post();
        d.next();
    }
    // The first product again, with another price.
    d.first();
    const std::int32_t primeiro = d.asInteger("Codigo");
    const double preco = d.asFloat("NovoPreco2");
    d.append();
    d.setInteger("Codigo", primeiro);
    d.setInteger("CodRef", primeiro);
    d.setString("Empresa", "LAMBRE");
    d.setFloat("NovoPreco2", preco + 5);
    d.post();
    lista.linhas = d.rows();
    std::string codigos;
    for (const int base : lista.bases)
        codigos += (codigos.empty() ? "" : ",") + std::to_string(base);
    const std::string linhas = "Select " + colunasMenosEstoque(outra_) +
                               " From Produtos Where Codigo_Referencia In (" + codigos +
                               ") Order By Codigo";
    const std::string estoque = "Select Codigo, Estoque_Atual From Produtos Where "
                                "Codigo_Referencia In (" +
                                codigos + ") Order By Codigo";
    const std::string antes = test::rowsOf(outra_, linhas);
    std::vector<dataset::Row> gravadas;
    executar(lista, gravadas);
    ASSERT_NE(test::rowsOf(outra_, linhas), antes);
    // The shop sells meanwhile: the stock the undo must keep.
    {
        db::Transaction escrita(outra_);
        db::Query venda(outra_, escrita);
        venda.setSql("Update Produtos Set Estoque_Atual = Coalesce(Estoque_Atual, 0) - 1 "
                     "Where Codigo_Referencia In (" +
                     codigos + ")");
        venda.execCommitted();
    }
    const std::string estoqueVendido = test::rowsOf(outra_, estoque);

    int restaurados = 0;
    for (const int produto : produtosNormaisDaLista(lista.linhas, "LAMBRE")) {
        RestauracaoProduto restauracao = lerGuardados(tela_->Tra_Geral, tela_->Qry_Geral, produto);
        restaurarGuardados(tela_->Tra_Geral, tela_->Qry_Geral, restauracao);
        restaurados += restauracao.restaurado ? 1 : 0;
    }
    EXPECT_GT(restaurados, 3);
    EXPECT_EQ(primeiraDiferenca(test::rowsOf(outra_, linhas), antes), "");
    EXPECT_EQ(test::rowsOf(outra_, estoque), estoqueVendido);
}

INSTANTIATE_TEST_SUITE_P(EmbeddedAndServer, SimulacaoLote, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Server" : "Embedded"; });

} // namespace
} // namespace calc
