// The save without a store, when a statement fails in the middle, when another attachment holds
// the product's row, and the 80 000 copy that only a batch run writes beside its 50 000 copy;
// the dollar quotes, a missing 80 000 copy, a code outside the ranges, the out-of-state pass.
#include "platform/db/database.h"
#include "platform/os/date.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/numeric_edit.h"
#include "pricing/memoria_calculo.h"
#include "pricing/motor_calculo.h"
#include "support/store_sql.h"
#include "support/tela_aberta.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <map>

namespace calc {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Gravar : public test::TelaAberta {
protected:
    Gravar()
        : TelaAberta(
              {.direitos = {"PERMISSAO_CALCULO", "PERMISSAO_CALCULO_50000"}, .aberta = true}) {
        test::connectAsSysdba(outra, home.location("LAMBRE"));
        executar("LAMBRE",
                 "Insert Into Produtos (Codigo, Codigo_Referencia, Tabela, Nome, Classe, Filo, "
                 "Fabricante, Lambre1, Lambre2, CST_ICMS, CST_PIS, Calc_Auto) Values (1000100, "
                 "1000100, 'NR', 'SELIM GEL', 'PECAS', 'B', 'VELO', 90, 99, '00', '01', 'SIM')");
        for (const char* copia : {"5000100", "6000100", "7000100", "8000100", "9000100"})
            executar("LAMBRE", std::string("Insert Into Produtos (Codigo, Codigo_Referencia, Nome, "
                                           "Lambre1, Lambre2) Values (") +
                                   copia + ", 1000100, 'SELIM GEL', 80, 81)");
        executar("LAMBRE",
                 "Insert Into Tabela (Codigo, CodRef, Promocao) Values (9000100, 1000100, "
                 "'90000')");
    }

    /// The clerk's sheet after the load: prices and the inputs of the promotional cost.
    void preencher() {
        const std::map<std::string, double> valores{
            {"VlCalculado1", 100}, {"VlCalculado2", 110},  {"VlCalculado3", 115},
            {"VlCalculado4", 120}, {"VlBalcao5", 125},     {"VlBalcao6", 130},
            {"eCusto", 80},        {"eLucro", 27.27},      {"eCAT", 100},
            {"eValorFabrica", 50}, {"vIPI_Saida", 2},      {"eICMS_Saida", 12},
            {"vICMS_Entrada", 3},  {"ePIS_Saida", 0},      {"vPIS_Entrada", 0},
            {"eCofins_Saida", 0},  {"vCofins_Entrada", 0}, {"eIRPJ", 0},
            {"eCSLL", 0},          {"ePREVIDENCIA", 0},    {"eQde80", 8}};
        for (const auto& [nome, valor] : valores)
            tela->get<ui::NumericEdit>(nome).setValue(valor);
    }

    void gravar() {
        evento([&] { tela->control("btGravar").clerkClick(); });
    }

    /// Loads `codigo` (its ICMS hint dismissed), fills the sheet and saves.
    void carregarEGravar(int codigo) {
        carregarPelaData(codigo);
        mensagens();
        preencher();
        gravar();
    }

    /// A second attachment to LAMBRE, as another clerk's.
    db::Database outra;
};

TEST_F(Gravar, AFailingStatementEndsTheSaveAndKeepsWhatWasWrittenBeforeIt) {
    executar("LAMBRE", "Create Table Falha (Codigo Integer)");
    executar("LAMBRE", "Create Exception falha_teste 'falha de teste'");
    executar("LAMBRE", "Create Trigger falha_calculo For Calculo Before Insert Or Update As Begin "
                       "If (Exists (Select 1 From Falha Where Codigo = New.Codigo)) Then "
                       "Exception falha_teste; End");
    executar("LAMBRE", "Insert Into Falha (Codigo) Values (7000100)");
    carregarPelaData(1000100);
    mensagens(); // the ICMS hint of LAMBRE
    preencher();
    gravar();

    const std::vector<std::string> caixas = mensagens();
    ASSERT_EQ(caixas.size(), 1u);
    EXPECT_THAT(caixas[0], HasSubstr("falha de teste"));
    EXPECT_THAT(caixas[0], HasSubstr("Para mais informações fale com o Administrador do Sistema"));
    EXPECT_TRUE(std::filesystem::exists(home.path() + "KVLError.log"));
    // In save order: the normal product, the 50 000 and 60 000 copies with their records,
    // then the 70 000 copy's row; its record failed and nothing after it ran.
    EXPECT_EQ(linhas("Select Codigo From Calculo Order By Codigo"), "1000100;5000100;6000100");
    EXPECT_EQ(linhas("Select Codigo, Lambre1 From Produtos Where Codigo >= 7000000 Order By "
                     "Codigo"),
              "7000100|93;8000100|80;9000100|80");
    EXPECT_EQ(linhas("Select Codigo, Promocao From Tabela"), "9000100|90000");
    EXPECT_FALSE(tela->Tra_Geral.active()) << "the failed statement's transaction is ended";

    // Once the cause is gone the same screen saves again, whole.
    executar("LAMBRE", "Delete From Falha");
    gravar();
    EXPECT_THAT(mensagens(), ElementsAre());
    EXPECT_EQ(linhas("Select Count(*) From Calculo"), "6");
    EXPECT_EQ(linhas("Select Codigo, Promocao From Tabela"), "7000100|70000");
}

TEST_F(Gravar, ARowHeldByAnotherClerkGivesTheDeadlockPathAtOnce) {
    carregarPelaData(1000100);
    mensagens();
    preencher();
    db::Transaction outroBalconista(outra);
    {
        db::Query query(outra, outroBalconista);
        query.setSql("Update Produtos Set Lambre1 = 1 Where Codigo = 1000100");
        query.exec();
    }
    gravar();

    const std::vector<std::string> caixas = mensagens();
    ASSERT_EQ(caixas.size(), 1u);
    EXPECT_THAT(caixas[0], HasSubstr("deadlock"));
    EXPECT_TRUE(tela->AIBKVL.connected()) << "the handler reconnects after a deadlock";
    outroBalconista.rollback();
    EXPECT_EQ(linhas("Select Count(*) From Calculo"), "0");
    EXPECT_EQ(linhas("Select Lambre1 From Produtos Where Codigo = 1000100"), "90");

    gravar();
    EXPECT_THAT(mensagens(), ElementsAre());
    EXPECT_EQ(linhas("Select Lambre1 From Produtos Where Codigo = 1000100"), "100");
}

TEST_F(Gravar, ASecondCopyInOneRangeWritesItsOwnRowNotTheFirstCopys) {
    executar("LAMBRE",
             "Insert Into Produtos (Codigo, Codigo_Referencia, Nome, Lambre1, Lambre2) Values "
             "(6000200, 1000100, 'SELIM GEL', 70, 71)");
    carregarPelaData(6000200);
    mensagens();
    preencher();
    gravar();

    // The product query names 6000100 as the table's copy; the save of 6000200 leaves it alone.
    EXPECT_EQ(linhas("Select Codigo, Lambre1, Lambre2 From Produtos Where Codigo In "
                     "(6000100, 6000200) Order By Codigo"),
              "6000100|80|81;6000200|100|110");
    EXPECT_EQ(linhas("Select Codigo From Calculo Where Codigo Between 6000000 And 6999999"),
              "6000200");
}

TEST_F(Gravar, TheCopy80FollowsTheCopy50OnlyInABatchRun) {
    carregarPelaData(5000100);
    mensagens();
    preencher();
    gravar();
    // Interactively only the 50 000 copy itself, with the screen prices.
    EXPECT_EQ(linhas("Select Codigo, Vlr_30dd From Calculo"), "5000100|110");
    EXPECT_EQ(linhas("Select Lambre2 From Produtos Where Codigo = 8000100"), "81");

    // The batch run loads the copy again and saves it.
    tela->EmLote = true;
    carregarPelaData(5000100);
    preencher();
    tela->GravandoLote = true;
    evento([&] { tela->GravarCalculo(); });
    EXPECT_THAT(mensagens(), ElementsAre());
    // The 80 000 copy with the screen prices and the cost of table 80 000 on P2 110:
    // 50 + 110 × 0,16 + 2 + (110 × 0,12 − 3) = 79,8; quantities eQde80 four times.
    EXPECT_EQ(linhas("Select Lambre1, Lambre2, Lambre6, Quant1, Quant4, Despesa From Produtos "
                     "Where Codigo = 8000100"),
              "100|110|130|8|8|16");
    db::Transaction leitura(outra);
    db::Query custo(outra, leitura);
    custo.setSql("Select Custo_Saida From Calculo Where Codigo = 8000100");
    custo.open();
    EXPECT_DOUBLE_EQ(custo.asDouble("Custo_Saida"), 79.8);
}

TEST_F(Gravar, WithoutAStoreTheSaveWritesWhereItIsAndEndsOnTheMainStore) {
    carregarPelaData(1000100);
    mensagens();
    preencher();
    // The connection points elsewhere and no store is selected any more.
    tela->AIBKVL.disconnect();
    tela->AIBKVL.setDatabaseName(home.location("SOLVANTE"));
    tela->AIBKVL.connect();
    tela->get<ui::ComboBox>("eLojas").setItemIndex(-1);
    gravar();
    EXPECT_THAT(mensagens(), ElementsAre());
    EXPECT_EQ(tela->AIBKVL.databaseName(), home.location("LAMBRE"));
    EXPECT_TRUE(tela->AIBKVL.connected());
    EXPECT_EQ(linhas("Select Count(*) From Calculo"), "0") << "LAMBRE was not written";
    db::Database solvante;
    test::connectAsSysdba(solvante, home.location("SOLVANTE"));
    db::Transaction leitura(solvante);
    db::Query query(solvante, leitura);
    query.setSql("Select Count(*) As Registros From Calculo");
    query.open();
    EXPECT_EQ(query.asInt("Registros"), 6);
}

TEST_F(Gravar, TheDollarQuotesAreWrittenOnlyWhileTheirBoxIsShown) {
    const std::string consulta =
        "Select Codigo, CAT, dola_negociado, dola_calculado, dola_pago, dola_recalculado, "
        "dola_dt_negociado, dola_dt_calculado, dola_dt_pago, dola_dt_recalculado From Calculo "
        "Where Codigo In (1000100, 5000100) Order By Codigo";
    // Shown: the four quotes and their dates on every record of the save, the copies' too.
    // Hidden: 0 and 1 January 1900, whatever the cells hold. CAT 150,75 is stored as 150.
    const std::string comCotacoes = "|150|5,25|5,5|5,75|6|10/03/2026|11/03/2026|12/03/2026|"
                                    "13/03/2026";
    const std::string semCotacoes = "|150|0|0|0|0|01/01/1900|01/01/1900|01/01/1900|01/01/1900";
    for (const bool visivel : {true, false}) {
        carregarPelaData(1000100);
        mensagens();
        preencher();
        tela->get<ui::NumericEdit>("eCAT").setValue(150.75);
        tela->get<ui::NumericEdit>("eDolarEntrada").setValue(5.5);
        tela->get<ui::NumericEdit>("eDolarEntradaCalculado").setValue(5.6);
        const std::vector<std::pair<const char*, const char*>> cotacoes{
            {"eDolarNegociado", "eDtDolarNegociado"},
            {"eDolarCalculado", "eDtDolarCalculado"},
            {"eDolarPago", "eDtDolarPago"},
            {"eDolarRecalculado", "eDtDolarRecalculado"}};
        for (size_t i = 0; i < cotacoes.size(); ++i) {
            tela->get<ui::NumericEdit>(cotacoes[i].first).setValue(5.25 + 0.25 * double(i));
            tela->get<ui::DatePicker>(cotacoes[i].second)
                .setDate(os::Date::fromYmd(2026, 3, 10 + int(i)));
        }
        tela->control("eDolar").setVisible(visivel);
        gravar();
        EXPECT_THAT(mensagens(), ElementsAre());
        const std::string& esperado = visivel ? comCotacoes : semCotacoes;
        EXPECT_EQ(linhas(consulta), "1000100" + esperado + ";5000100" + esperado) << visivel;
        // The dollar rates of entry go on every product row, shown or not.
        EXPECT_EQ(linhas("Select Cat, Dolar_Entrada, Dolar_Entrada_Calculado From Produtos "
                         "Where Codigo In (1000100, 8000100) Order By Codigo"),
                  "150|5,5|5,6;150|5,5|5,6");
    }
}

TEST_F(Gravar, ACopy60WithoutACopy80WritesOnlyItselfAndACodeOutsideTheRangesNothing) {
    executar("LAMBRE", "Delete From Produtos Where Codigo = 8000100");
    carregarEGravar(6000100);
    // Cod80 is empty: the 80 000 write addresses code 0 and skips its record.
    EXPECT_THAT(mensagens(), ElementsAre());
    EXPECT_EQ(linhas("Select Codigo, Vlr_30dd From Calculo"), "6000100|110");

    // A code above 9 999 999 writes no row and no record, but the 90 000 rows still go and
    // the save closes as usual.
    executar("LAMBRE", "Delete From Calculo");
    executar("LAMBRE", "Insert Into Tabela (Codigo, CodRef, Promocao) Values (9000100, 1000100, "
                       "'90000')");
    executar("LAMBRE",
             "Insert Into Produtos (Codigo, Codigo_Referencia, Nome, Lambre1, Lambre2) Values "
             "(10000100, 1000100, 'SELIM GEL', 70, 71)");
    carregarEGravar(10000100);
    EXPECT_THAT(mensagens(), ElementsAre());
    EXPECT_EQ(linhas("Select Count(*) From Calculo"), "0");
    EXPECT_EQ(linhas("Select Lambre1 From Produtos Where Codigo = 10000100"), "70");
    EXPECT_EQ(linhas("Select Count(*) From Tabela"), "0");
    EXPECT_FALSE(tela->control("Panel1").visible());
    EXPECT_EQ(tela->activeControl()->name(), "eCodigo");
}

TEST_F(Gravar, TheOutOfStatePassBelongsToFerundagAlone) {
    // The tax codes that call for the pass at FERUNDAG; LAMBRE ends the save as usual.
    executar("LAMBRE", "Update Produtos Set CST_ICMS = '60', CST_PIS = '04' Where Codigo = "
                       "1000100");
    carregarEGravar(1000100);
    EXPECT_THAT(mensagens(), ElementsAre());
    EXPECT_EQ(tela->activeControl()->name(), "eCodigo");
    EXPECT_NE(tela->control("eCodigo").text(), "5000100");
    EXPECT_FALSE(tela->motor().memoria().ForaEstadoFeito);
    EXPECT_FALSE(tela->control("Panel1").visible());
}

TEST_F(Gravar, EachRecordColumnTakesItsOwnCell) {
    carregarPelaData(1000100);
    mensagens();
    preencher();
    // Every source cell a value of its own, so that a column fed from the wrong cell shows.
    const std::vector<std::pair<const char*, const char*>> colunas{
        {"Nota_Fiscal", "eNF"},
        {"Pedido", "ePedido"},
        {"IPI", "eIPI_Entrada"},
        {"Vlr_IPI", "vIPI_Entrada"},
        {"Frete", "eFrete"},
        {"Vlr_Frete", "vFrete"},
        {"ICM_Entrada", "eICMS_Entrada"},
        {"Vlr_ICME", "vICMS_Entrada"},
        {"ICM_Saida", "eICMS_Saida"},
        {"Vlr_ICMS", "vICMS_Saida"},
        {"Substituicao", "eSubstituicao"},
        {"Vlr_Financeiro", "vSubstituicao"},
        {"Pis", "ePIS_Entrada"},
        {"Vlr_PIS", "vPIS_Entrada"},
        {"Cofins", "eCofins_Entrada"},
        {"Vlr_Cofins", "vCofins_Entrada"},
        {"Pis_Saida", "vPIS_Saida"},
        {"IPI_Saida", "eIPI_Saida"},
        {"Vlr_IPI_Saida", "vIPI_Saida"},
        {"Despesa", "eDespesas"},
        {"Valor_Fabrica", "eValorFabrica"},
        {"Vlr_Filial", "eFilial"},
    };
    std::string selecao = "Select Usuario, Dt_Entrada";
    std::string esperado = "SYSDBA|14/02/2026";
    for (size_t i = 0; i < colunas.size(); ++i) {
        const double valor = 10 + double(i) + 0.25; // 10,25, 11,25, ...
        tela->get<ui::NumericEdit>(colunas[i].second).setValue(valor);
        selecao += std::string(", ") + colunas[i].first;
        esperado += "|" + std::to_string(10 + i) + ",25";
    }
    tela->get<ui::DatePicker>("eDataEntrada").setDate(os::Date::fromYmd(2026, 2, 14));
    gravar();
    EXPECT_THAT(mensagens(), ElementsAre());
    EXPECT_EQ(linhas(selecao + " From Calculo Where Codigo = 1000100"), esperado);
    EXPECT_EQ(linhas("Select Count(*) From Calculo Where Hora Is Not Null And Data = "
                     "Current_Date"),
              "6");
}

} // namespace
} // namespace calc
