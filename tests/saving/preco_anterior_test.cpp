// The prices a product had before a batch run overwrites them, kept per product code.
#include "platform/error.h"
#include "platform/os/clock.h"
#include "saving/preco_anterior.h"
#include "support/tela_aberta.h"

#include <gtest/gtest.h>
#include <string>

namespace calc {
namespace {

// Works on four products: 1000100 with its copies 5000100 and 9000100, tied by Codigo_Referencia,
// and 1000200, a family of its own that shows whether a call reaches too far.
class PrecoAnterior : public test::TelaAberta {
protected:
    PrecoAnterior() : TelaAberta({.aberta = true}) {
        // Data is filled from the clock, so it is fixed here for guardados() to return 05/03/2027
        // on whatever day the tests run. The destructor gives the system clock back, or later
        // tests would run on this date.
        os::setFixedClock({os::Date::fromYmd(2027, 3, 5), {9, 30, 0, 0}});
        // A normal product with two copies (the 90 000 one without counter prices), and
        // another family beside it.
        produto(1000100, 1000100, "NR", "10, 11, 12, 13, 14, 15, 3, 40, 41, 42");
        produto(5000100, 1000100, "50", "20, 21, 22, 23, 24, 25, 0, 40, 41, 42");
        produto(9000100, 1000100, "90", "30, 31, 32, 33, null, null, 1, 40, 41, 42");
        produto(1000200, 1000200, "NR", "1, 2, 3, 4, 5, 6, 7, 8, 9, 10");
    }
    ~PrecoAnterior() override { os::useSystemClock(); }

    // valores is pasted unquoted into the statement, so it can hold null, and its ten entries must
    // follow the column order below: six prices, stock, then the three costs.
    void produto(int codigo, int referencia, const std::string& tabela,
                 const std::string& valores) {
        executar("LAMBRE", "Insert Into Produtos (Codigo, Codigo_Referencia, Tabela, Lambre1, "
                           "Lambre2, Lambre3, Lambre4, Lambre5, Lambre6, Estoque_Atual, "
                           "Custo_Saida, Custo_Filial, Preco_Fabrica) Values (" +
                               std::to_string(codigo) + ", " + std::to_string(referencia) + ", '" +
                               tabela + "', " + valores + ")");
    }

    // Stock is the seventh value given to produto() but the last one here: the 3 of product
    // 1000100 comes back at the end of its row.
    std::string guardados() {
        return linhas("Select Codigo_Promocional, Produto, Data, Tabela, Promocao_N, Preco1, "
                      "Preco2, Preco3, Preco4, Preco5, Preco6, Custo_Saida, Custo_Filial, "
                      "Preco_Fabrica, Estoque From Preco_Anterior Order By Codigo_Promocional");
    }
};

TEST_F(PrecoAnterior, ANormalProductKeepsItsRowAndEveryCopysWithTheStatusShown) {
    SalvarPrecoAnterior(*tela, 1000100);
    EXPECT_EQ(guardados(), "1000100|1000100|05/03/2027|NR|0|10|11|12|13|14|15|40|41|42|3;"
                           "5000100|1000100|05/03/2027|50|0|20|21|22|23|24|25|40|41|42|0;"
                           "9000100|1000100|05/03/2027|90|0|30|31|32|33|null|null|40|41|42|1");
    EXPECT_EQ(tela->control("Panel1").caption(), "Salvando preço anterior");
    EXPECT_TRUE(tela->control("Panel1").visible()) << "the next status replaces it";
    EXPECT_FALSE(tela->Tra_Geral.active()) << "each row committed at once";
}

TEST_F(PrecoAnterior, ASecondRunReplacesTheRowsOfTheSameCodes) {
    SalvarPrecoAnterior(*tela, 1000100);
    SalvarPrecoAnterior(*tela, 1000200);
    executar("LAMBRE", "Update Produtos Set Lambre1 = Lambre1 + 100, Estoque_Atual = 8 "
                       "Where Codigo_Referencia = 1000100");
    // Marks each stored row so that rewriting shows. The family of 1000100 returns to 0 with its
    // raised prices (10 + 100 = 110), while 1000200 keeps the 5.
    executar("LAMBRE", "Update Preco_Anterior Set Promocao_N = 5");
    SalvarPrecoAnterior(*tela, 1000100);
    EXPECT_EQ(linhas("Select Codigo_Promocional, Preco1, Estoque, Promocao_N From "
                     "Preco_Anterior Order By Codigo_Promocional"),
              "1000100|110|8|0;1000200|1|7|5;5000100|120|8|0;9000100|130|8|0");
}

TEST_F(PrecoAnterior, ACopysCodeAloneKeepsOnlyThatCopy) {
    SalvarPrecoAnterior(*tela, 5000100);
    EXPECT_EQ(guardados(), "5000100|1000100|05/03/2027|50|0|20|21|22|23|24|25|40|41|42|0");
}

TEST_F(PrecoAnterior, AFailingRowEndsItAndTheRowsBeforeItStayWritten) {
    executar("LAMBRE", "Create Exception falha_teste 'falha de teste'");
    // The trigger refuses the second row of the family. 1000100 has been committed by then and
    // 9000100 is not reached, so a single code remains.
    executar("LAMBRE", "Create Trigger falha_anterior For Preco_Anterior Before Insert As Begin "
                       "If (New.Codigo_Promocional = 5000100) Then Exception falha_teste; End");
    EXPECT_THROW(SalvarPrecoAnterior(*tela, 1000100), platform::Error);
    EXPECT_EQ(linhas("Select Codigo_Promocional From Preco_Anterior"), "1000100");
    EXPECT_FALSE(tela->Tra_Geral.active()) << "the failed statement's transaction is undone";
}

TEST_F(PrecoAnterior, ACodeWithoutAProductKeepsNothing) {
    SalvarPrecoAnterior(*tela, 1000300);
    // 7000100 would belong to the family of 1000100 by its digits, but no such product exists.
    SalvarPrecoAnterior(*tela, 7000100);
    EXPECT_EQ(linhas("Select Count(*) From Preco_Anterior"), "0");
}

} // namespace
} // namespace calc
