// The Flags dialog's keys and the flag writes of the dialog and of the batch run.
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/keys.h"
#include "saving/flags_produto.h"
#include "saving/form_flags.h"
#include "support/tela_aberta.h"

#include <gmock/gmock.h>

namespace calc {
namespace {

TEST(FormFlags, FlagEditsTakeOnlyDigitsAndEnterMovesOn) {
    TFormFlags dialogo;
    dialogo.mostrar({{1, 2, 3, 4, 5}, "C"});
    EXPECT_EQ(dialogo.control("eFlag3").text(), "3");
    EXPECT_EQ(dialogo.get<ui::ComboBox>("eFlagAbc").text(), "C");

    auto& flag1 = dialogo.get<ui::Edit>("eFlag1");
    dialogo.focus(flag1);
    // With the old "1" selected, the first digit typed replaces it. Left in place, it would take
    // one of the three characters and the text would not come out as "123".
    flag1.selectAll();
    dialogo.typeText("a1-b2.x34");
    EXPECT_EQ(flag1.text(), "123") << "letters and signs are dropped, at most 3 characters";
    dialogo.key(ui::keys::Backspace);
    EXPECT_EQ(flag1.text(), "12");
    dialogo.key(ui::keys::Enter);
    EXPECT_EQ(dialogo.activeControl()->name(), "eFlag2");

    // From the last flag Enter goes on to the class and then to the button, so the whole dialog
    // can be walked through with Enter alone.
    dialogo.focus(dialogo.control("eFlag5"));
    dialogo.key(ui::keys::Enter);
    EXPECT_EQ(dialogo.activeControl()->name(), "eFlagAbc");
    dialogo.key(ui::keys::Enter);
    EXPECT_EQ(dialogo.activeControl()->name(), "btOk");
}

TEST(FormFlags, ClearedEditsReadAsZerosAndNoClass) {
    TFormFlags dialogo;
    // No starting value is zero or empty, so one left over from here would show in what is read
    // back.
    dialogo.mostrar({{7, 8, 9, 10, 11}, "Z"});
    for (const char* nome : {"eFlag1", "eFlag2", "eFlag3", "eFlag4", "eFlag5"})
        dialogo.control(nome).setText("");
    // Item 0 is the empty class, a real choice that reads back as "". It differs from index -1
    // below, where no item is selected.
    dialogo.get<ui::ComboBox>("eFlagAbc").setItemIndex(0);
    const FlagsProduto lidos = dialogo.lidos();
    EXPECT_EQ(lidos.flags, (std::array<int, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(lidos.abc, "");
    // A class that is no item selects none.
    dialogo.mostrar({{0, 0, 0, 0, 0}, "ab"});
    EXPECT_EQ(dialogo.get<ui::ComboBox>("eFlagAbc").itemIndex(), -1);
}

class Flags : public test::TelaAberta {
protected:
    Flags()
        : TelaAberta(
              {.direitos = {"PERMISSAO_CALCULO", "PERMISSAO_CALCULO_50000"}, .aberta = true}) {}
};

TEST_F(Flags, DialogOkWritesTheFlagsOfTheShownProduct) {
    executar("LAMBRE",
             "Insert Into N_Promocao (Produto, Flag1, Flag2, Flag3, Flag4, Flag5, Flag_Abc) "
             "Values (1000001, 1, 2, 3, 4, 5, 'B')");
    // No product is loaded in this test; the caption, with its trailing blank, is where the screen
    // gets the code from.
    tela->control("lblCodigo").setCaption("1000001 ");
    tela->Produto.Flag1 = 1;
    tela->Produto.Flag2 = 2;
    tela->Produto.FlagAbc = "B";
    // The clerk clears every edit, picks the empty class and presses Ok.
    dialogs.setModalDriver([](ui::Form& dialogo) {
        for (const char* nome : {"eFlag1", "eFlag2", "eFlag3", "eFlag4", "eFlag5"})
            dialogo.control(nome).setText("");
        dialogo.get<ui::ComboBox>("eFlagAbc").clerkPick(0);
        dialogo.control("btOk").clerkClick();
    });
    // The driver has to be set before this call, which opens the dialog; the driver's click on a
    // button ends it.
    btFlagsClick(*tela);
    // Nothing follows the last bar: the class is stored as an empty string, not as null, which
    // `linhas` would write out as "null".
    EXPECT_EQ(linhas("Select Flag1, Flag2, Flag3, Flag4, Flag5, Flag_Abc From N_Promocao "
                     "Where Produto = 1000001"),
              "0|0|0|0|0|");
    EXPECT_EQ(tela->Produto.ComissaoCarregada, 0);
    EXPECT_EQ(tela->Produto.NumericaCarregada, 0);
    EXPECT_EQ(tela->Produto.FlagAbc, "");

    // Cancel writes nothing.
    dialogs.setModalDriver([](ui::Form& dialogo) {
        dialogo.control("eFlag1").setText("9");
        dialogo.control("Button2").clerkClick();
    });
    // The 9 typed before Cancel must reach neither the row nor a later write; the 0 is the one
    // stored by Ok above.
    btFlagsClick(*tela);
    EXPECT_EQ(linhas("Select Flag1 From N_Promocao Where Produto = 1000001"), "0");
}

TEST_F(Flags, BatchFlagsWriteOnlyWhatIsGiven) {
    executar("LAMBRE",
             "Insert Into N_Promocao (Produto, Flag1, Flag2, Flag3, Flag4, Flag5, Flag_Abc) "
             "Values (1000001, 1, 2, 3, 4, 5, 'B')");
    // Only flags 3 and 5 vary. An empty string stands for a flag not given, which has to leave its
    // column alone, unlike in the dialog, where a cleared edit stores 0.
    const auto flags = [](const char* f3, const char* f5) {
        return std::array<std::string, 5>{"", "", f3, "", f5};
    };
    const std::string consulta = "Select Produto, Flag1, Flag2, Flag3, Flag4, Flag5, Flag_Abc "
                                 "From N_Promocao Order By Produto";
    // Nothing given (an empty class is nothing, as "-" is), or a code outside the product
    // ranges: no write.
    EXPECT_FALSE(GravarFlagsLote(*tela, 1000001, flags("", ""), "-"));
    EXPECT_FALSE(GravarFlagsLote(*tela, 1000001, flags("", ""), ""));
    // These two calls do give a flag and a class, so the code alone can be the reason for the
    // refusal.
    EXPECT_FALSE(GravarFlagsLote(*tela, 999999, flags("7", ""), "A"));
    EXPECT_FALSE(GravarFlagsLote(*tela, 10000000, flags("7", ""), "A"));
    EXPECT_EQ(linhas(consulta), "1000001|1|2|3|4|5|B");
    // Only flag 3: the other columns keep their values.
    EXPECT_TRUE(GravarFlagsLote(*tela, 1000001, flags("12", ""), "-"));
    EXPECT_EQ(linhas(consulta), "1000001|1|2|12|4|5|B");
    // Flag 5 with an empty class keeps the class; a new product gets only what is given.
    EXPECT_TRUE(GravarFlagsLote(*tela, 1000001, flags("", "9"), ""));
    EXPECT_TRUE(GravarFlagsLote(*tela, 5000001, flags("", ""), "C"));
    // In the new row the flags not given stay null and do not become 0, while the row that was
    // there keeps class B.
    EXPECT_EQ(linhas(consulta), "1000001|1|2|12|4|9|B;5000001|null|null|null|null|null|C");
}

TEST_F(Flags, AFailedPromotionWriteKeepsOnlyTheNumericValueRemembered) {
    // N_Promocao refuses every write, as a store whose table is locked would.
    executar("LAMBRE", "Create Exception recusa_teste 'recusa de teste'");
    // The trigger covers inserts and updates, so the write fails whether or not the product
    // already has a row.
    executar("LAMBRE", "Create Trigger recusa_promocao For N_Promocao Before Insert Or Update "
                       "As Begin Exception recusa_teste; End");
    tela->control("lblCodigo").setCaption("1000001 ");
    tela->Produto.ComissaoCarregada = 3;
    tela->Produto.NumericaCarregada = 7;
    tela->control("ePromoComissao").setText("4");
    tela->control("ePromoNumerica").setText("12");

    // The numeric promotion is remembered before its write; the commission is not.
    dialogs.queueAnswer(ui::Answer::Yes);
    // The answer is queued first because the handler asks its question while it runs. Going
    // through `evento` turns the failed write into a message box instead of ending the test.
    evento([&] { ePromoNumericaExit(*tela); });
    dialogs.queueAnswer(ui::Answer::Yes);
    evento([&] { ePromoComissaoExit(*tela); });
    const std::vector<std::string> caixas = mensagens();
    // Each handler gives two boxes, its question and then the error. The assertion stops the test
    // here if there are fewer, before the list is indexed.
    ASSERT_EQ(caixas.size(), 4u);
    EXPECT_EQ(caixas[0], "Confirma a altaração da promoção numérica?");
    EXPECT_THAT(caixas[1], ::testing::HasSubstr("recusa de teste"));
    EXPECT_EQ(caixas[2], "Confirma a altaração da promoção de comissão?");
    // NumericaCarregada went from 7 to 12 although nothing was stored, while ComissaoCarregada
    // keeps its 3 although the edit shows 4. Moving either assignment to the other side of its
    // write would change this.
    EXPECT_EQ(tela->Produto.NumericaCarregada, 12);
    EXPECT_EQ(tela->Produto.ComissaoCarregada, 3);
    EXPECT_EQ(linhas("Select Count(*) From N_Promocao"), "0");
}

} // namespace
} // namespace calc
