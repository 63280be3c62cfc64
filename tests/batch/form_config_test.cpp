// The column dialog on the real form model: its controls, rule boxes, "Limpar", keys, filling
// from a configuration and the writing of config_columns.ini.
#include "batch/form_config.h"
#include "os/temp_folder.h"
#include "platform/error.h"
#include "platform/os/program_folder.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/keys.h"
#include "platform/ui/scripted_dialogs.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace calc {
namespace {

using T = TabelaColunas;

// The six tables for the loops below, in the order of their sections in the file. The screen order
// and the order in which the Normal rule passes on both differ: there 70000 comes before 50000.
constexpr std::array<T, 6> kTodas = {T::Normal, T::T50000, T::T60000,
                                     T::T70000, T::T80000, T::T90000};

// Ends each line with CR LF, the last one included, so the result can be compared byte for byte
// with the written file.
std::string linhas(const std::vector<std::string>& texto) {
    std::string arquivo;
    for (const std::string& linha : texto)
        arquivo += linha + "\r\n";
    return arquivo;
}

// Holds one dialog together with what it needs around it: a temporary program folder for
// config_columns.ini, scripted answers in place of real windows, and a list of the errors that
// reach the application's handler, each as "class: message".
class FormConfigTest : public ::testing::Test {
protected:
    // The members, `dialogo` among them, are built before this body runs. The dialog is therefore
    // constructed before the program folder and the scripted dialogs are set, and meets them only
    // when a test uses it.
    FormConfigTest() {
        os::setProgramFolder(pasta.path());
        auto& app = ui::Application::instance();
        app.setDialogs(&dialogs);
        app.setErrorHandler([this](const std::exception& erro) {
            erros.push_back(platform::errorClassName(erro) + ": " + erro.what());
        });
    }
    // The application object outlives the fixture, while its handler captures `this` and its
    // dialogs pointer leads to a member. Both are taken back here, before the members are
    // destroyed.
    ~FormConfigTest() override {
        auto& app = ui::Application::instance();
        app.setErrorHandler({});
        app.setDialogs(nullptr);
        os::setProgramFolder("");
    }

    ui::Edit& edit(std::string_view nome) { return dialogo.get<ui::Edit>(nome); }
    ui::ComboBox& regra(T tabela) { return *dialogo.controles(tabela).regra; }
    std::string arquivo() const { return pasta.read("config_columns.ini"); }

    /// The clerk types `texto` into the edit, replacing what it held.
    void digitar(std::string_view nome, std::string_view texto) {
        // Goes through the focus and typed keys, so the key filter, the upper-casing and the
        // length limit of the edit take part.
        ui::Edit& campo = edit(nome);
        dialogo.focus(campo);
        campo.selectAll();
        dialogo.typeText(texto);
    }

    /// "E" or "D" (enabled or disabled) and the text of each of the table's six prices.
    std::string precos(T tabela) {
        // Each price ends with a space, the last one too. "D E2 D D D D " means that the second
        // price is enabled and holds "2" while the other five are disabled and empty.
        std::string visto;
        for (const ui::Edit* preco : dialogo.controles(tabela).precos)
            visto += std::string(preco->enabled() ? "E" : "D") + preco->text() + " ";
        return visto;
    }
    void preencherPrecos(T tabela, const std::string& letra) {
        for (ui::Edit* preco : dialogo.controles(tabela).precos)
            preco->setText(letra);
    }

    TempFolder pasta;
    ui::ScriptedDialogs dialogs;
    std::vector<std::string> erros;
    // Declared last and so destroyed first, while the folder, the scripted dialogs and the error
    // list still exist.
    TFormConfig dialogo;
};

TEST_F(FormConfigTest, TheDialogHasItsControlsStripAndGridInScreenOrder) {
    EXPECT_EQ(dialogo.caption(), "");
    EXPECT_TRUE(dialogo.keyPreview());
    EXPECT_EQ(dialogo.control("pnlTitulo").caption(), "[  Informar as letras das colunas  ]");
    // get throws for a control that is absent or of another type, so not throwing shows both that
    // the edit exists and that it is one.
    for (const char* nome :
         {"eCabecalho", "eAba", "eCodigo", "eEmpresa", "eFlag1", "eFlag5", "eFlagAbc", "eNrPreco1",
          "eNrPreco6", "e70Preco1", "e90Preco6", "eQuantidade50", "eQuantidade80",
          "eEntraSaiTabela50", "eEntraSaiTabela90"})
        EXPECT_NO_THROW(dialogo.get<ui::Edit>(nome)) << nome;
    for (const char* nome : {"eEntraTabela50", "eEntraTabela60", "eEntraTabela70", "eEntraTabela80",
                             "eEntraTabela90"}) {
        EXPECT_NO_THROW(dialogo.get<ui::CheckBox>(nome)) << nome;
        EXPECT_EQ(dialogo.control(nome).fontColor(), ui::colors::Red) << nome;
    }
    for (const char* nome : {"btLimparNr", "btLimpar50", "btLimpar90"})
        EXPECT_EQ(dialogo.get<ui::Button>(nome).caption(), "Limpar") << nome;
    EXPECT_EQ(dialogo.get<ui::Button>("btOk").modalResult(), ui::ModalResult::Ok);
    EXPECT_EQ(dialogo.get<ui::Button>("btCancelar").caption(), "Cancelar");
    // Normal and 90000 have no quantity, Normal no table mark.
    for (const char* nome :
         {"eQuantidadeNr", "eQuantidade90", "eEntraTabelaNr", "eEntraSaiTabelaNr"})
        EXPECT_EQ(dialogo.find(nome), nullptr) << nome;

    const std::vector<std::string> itens = {"Cálculo", "Individual", "Preço Anterior"};
    // On screen: Normal, 70.000, 50.000, 60.000, 80.000, 90.000 from left to right.
    int esquerda = -1;
    // Each rule box must begin strictly to the right of the one before it. Starting from -1 lets
    // the first box lie at the very edge, and the -1 expected as itemIndex means that a new dialog
    // has no rule selected.
    for (const char* nome :
         {"eRegraNr", "eRegra70", "eRegra50", "eRegra60", "eRegra80", "eRegra90"}) {
        const auto& caixa = dialogo.get<ui::ComboBox>(nome);
        EXPECT_EQ(caixa.items(), itens) << nome;
        EXPECT_EQ(caixa.itemIndex(), -1) << nome;
        EXPECT_GT(caixa.geometry().left, esquerda) << nome;
        esquerda = caixa.geometry().left;
    }
}

TEST_F(FormConfigTest, OkWritesEveryKeyInOrderWithTheTextsAsTheyStand) {
    edit("eCabecalho").setText("3");
    edit("eAba").setText("2");
    const char* esquerda[] = {"eCodigo", "eEmpresa", "eFlag1", "eFlag2",
                              "eFlag3",  "eFlag4",   "eFlag5", "eFlagAbc"};
    // Gives the eight left edits the letters A to H in turn, so a value written under the wrong
    // key shows: eFlag1 gets "C" and eFlagAbc gets "H".
    for (int i = 0; i < 8; ++i)
        edit(esquerda[i]).setText(std::string(1, char('A' + i)));
    edit("eNrPreco2").setText("J");
    edit("e50Preco1").setText("K");
    edit("eQuantidade50").setText("L");
    edit("eEntraSaiTabela50").setText("M");
    edit("e60Preco6").setText("AB C");
    edit("e90Preco3").setText("N");
    edit("eEntraSaiTabela90").setText("O");
    // setItemIndex selects an item without applying the rule. Rule 2 would empty the prices of
    // 50000, yet the file must still hold "Preco1=K".
    regra(T::Normal).setItemIndex(1);
    regra(T::T50000).setItemIndex(2);
    regra(T::T60000).setItemIndex(0);
    regra(T::T70000).setItemIndex(1);
    regra(T::T90000).setItemIndex(0);
    // 80000 has no rule selected.
    dialogo.get<ui::CheckBox>("eEntraTabela60").setChecked(true);
    // The check box set just above has no key in the expected file: what it shows is not stored.
    dialogo.btOkClick();

    // Builds the expected lines of one promotional section, with the blank line that parts it from
    // the one before. `precos` has eight entries: 0 to 5 are the prices, 6 the quantity and 7 the
    // table mark. Entry 6 stays unused when `quantidade` is false, as for 90000.
    auto promocional = [](const std::string& secao, std::vector<std::string> precos,
                          bool quantidade, std::string regraGravada) {
        std::vector<std::string> texto = {"", "[" + secao + "]"};
        for (int k = 0; k < 6; ++k)
            texto.push_back("Preco" + std::to_string(k + 1) + "=" + precos[k]);
        if (quantidade)
            texto.push_back("Quantidade=" + precos[6]);
        texto.push_back("EntraSaiTabela=" + precos[7]);
        texto.push_back("RegraPrecoCalculo=" + regraGravada);
        return texto;
    };
    // The NORMAL section goes from its sixth price straight to its rule, having neither a quantity
    // nor a table mark.
    std::vector<std::string> esperado = {
        "[LINHA]",  "Cabecalho=3", "",          "[ABA]",   "Aba=2",    "",
        "[COLUNA]", "Codigo=A",    "Empresa=B", "Flag1=C", "Flag2=D",  "Flag3=E",
        "Flag4=F",  "Flag5=G",     "ABC=H",     "",        "[NORMAL]", "Preco1=",
        "Preco2=J", "Preco3=",     "Preco4=",   "Preco5=", "Preco6=",  "RegraPrecoCalculo=1"};
    // The sections follow in numeric order, not in screen order. 80000 has no rule selected and is
    // written with the item index -1.
    for (const auto& secao : {promocional("50000", {"K", "", "", "", "", "", "L", "M"}, true, "2"),
                              promocional("60000", {"", "", "", "", "", "AB C", "", ""}, true, "0"),
                              promocional("70000", {"", "", "", "", "", "", "", ""}, true, "1"),
                              promocional("80000", {"", "", "", "", "", "", "", ""}, true, "-1"),
                              promocional("90000", {"", "", "N", "", "", "", "", "O"}, false, "0")})
        esperado.insert(esperado.end(), secao.begin(), secao.end());
    // Compares the whole file at once, so the order of keys, the blank lines and the empty values
    // count as well.
    EXPECT_EQ(arquivo(), linhas(esperado));
}

TEST_F(FormConfigTest, WhatOkWritesReadsBackAsTheDialogShowedIt) {
    ConfiguracaoColunas config;
    config.Cabecalho = 4;
    config.Aba = 3;
    config.Codigo = "AA";
    config.Flag[2] = "F";
    config.ABC = "Z";
    // Rule 1 keeps the prices as they are. Under rule 0 the "B" in the first Normal price would be
    // emptied as soon as the dialog is filled, and the round trip would lose it.
    for (T tabela : kTodas)
        config.tabela(tabela).RegraPrecoCalculo = 1;
    config.tabela(T::Normal).Preco[0] = "B";
    config.tabela(T::T70000).Preco[5] = "C";
    config.tabela(T::T70000).Quantidade = "D";
    config.tabela(T::T80000).EntraSaiTabela = "E";
    mostrarConfiguracao(dialogo, config);
    dialogo.btOkClick();

    // A fresh struct, so the values compared below can come only from the file.
    ConfiguracaoColunas lido;
    LerConfiguracao(lido);
    EXPECT_EQ(lido.Cabecalho, 4);
    EXPECT_EQ(lido.Aba, 3);
    EXPECT_EQ(lido.Codigo, "AA");
    EXPECT_EQ(lido.Flag[2], "F");
    EXPECT_EQ(lido.ABC, "Z");
    EXPECT_EQ(lido.tabela(T::Normal).Preco[0], "B");
    EXPECT_EQ(lido.tabela(T::T70000).Preco[5], "C");
    EXPECT_EQ(lido.tabela(T::T70000).Quantidade, "D");
    EXPECT_EQ(lido.tabela(T::T80000).EntraSaiTabela, "E");
    for (T tabela : kTodas)
        EXPECT_EQ(lido.tabela(tabela).RegraPrecoCalculo, 1);
}

TEST_F(FormConfigTest, ANumberThatIsNoWholeNumberStopsTheWritingAtItsKey) {
    const std::string antes = linhas({"[LINHA]", "Cabecalho=5", "[ABA]", "Aba=6", "[COLUNA]",
                                      "Codigo=X", "[NORMAL]", "RegraPrecoCalculo=2"});
    struct Caso {
        const char* cabecalho;
        const char* aba;
        const char* mensagem;
        const char* cabecalhoGravado;
    };
    // The header line is written before the sheet number is converted. With "7" and "1.5" the file
    // therefore keeps the new 7, while "2." fails on the header line itself and the old 5 remains.
    for (const Caso& caso : {Caso{"7", "1.5", "'1.5' is not a valid integer value", "7"},
                             Caso{"8", "", "'' is not a valid integer value", "8"},
                             Caso{"2.", "1", "'2.' is not a valid integer value", "5"}}) {
        // Written anew for each case, because the case before may have changed the header line.
        pasta.write("config_columns.ini", antes);
        edit("eCabecalho").setText(caso.cabecalho);
        edit("eAba").setText(caso.aba);
        // Codigo comes after Aba in the writing, so reading back "X" instead of "NOVO" shows that
        // nothing after the failing key was written.
        edit("eCodigo").setText("NOVO");
        try {
            // Calls the handler directly, without the application's dispatch, so that the error
            // reaches this test instead of the error handler.
            dialogo.btOkClick();
            ADD_FAILURE() << "no error for " << caso.aba;
        } catch (const platform::Error& erro) {
            EXPECT_EQ(erro.className(), "EConvertError");
            EXPECT_STREQ(erro.what(), caso.mensagem);
        }
        ConfiguracaoColunas lido;
        LerConfiguracao(lido);
        EXPECT_EQ(std::to_string(lido.Cabecalho), caso.cabecalhoGravado) << caso.cabecalho;
        EXPECT_EQ(lido.Aba, 6);
        EXPECT_EQ(lido.Codigo, "X");
        EXPECT_EQ(lido.tabela(T::Normal).RegraPrecoCalculo, 2);
    }
    // A header line that fails leaves the file as it was, byte for byte.
    EXPECT_EQ(arquivo(), antes);
}

// The counterpart of the direct call above: here the click runs inside dispatch, so the failure
// goes to the error handler and the dialog still closes with Ok.
TEST_F(FormConfigTest, OkWithABadSheetNumberStillConfirmsAndTheErrorReachesTheHandler) {
    pasta.write("config_columns.ini", linhas({"[LINHA]", "Cabecalho=5", "[ABA]", "Aba=6"}));
    dialogs.setModalDriver([this](ui::Form&) {
        digitar("eCabecalho", "9");
        // The point passes the key filter, so a text such as "1." can be typed and fails only when
        // it is converted.
        digitar("eAba", "1.");
        digitar("eCodigo", "c");
        ui::Application::instance().dispatch([this] { dialogo.control("btOk").clerkClick(); });
    });
    // The import's own sequence, with the dialog it shows.
    ConfiguracaoColunas config;
    LerConfiguracao(config);
    mostrarConfiguracao(dialogo, config);
    ASSERT_EQ(dialogo.showModal(), ui::ModalResult::Ok);
    LerConfiguracao(config);
    EXPECT_EQ(erros, std::vector<std::string>{"EConvertError: '1.' is not a valid integer value"});
    // The header line was written before the error, so 9 is read back. The sheet keeps its old 6,
    // and the typed "c" never reached the file, which leaves Codigo empty.
    EXPECT_EQ(config.Cabecalho, 9);
    EXPECT_EQ(config.Aba, 6);
    EXPECT_EQ(config.Codigo, "");
}

TEST_F(FormConfigTest, ConfigurarColunasShowsTheFileAndReadsBackWhatOkWrote) {
    pasta.write("config_columns.ini", linhas({"[LINHA]", "Cabecalho=2", "[COLUNA]", "Empresa=B",
                                              "[50000]", "Preco2=K", "RegraPrecoCalculo=0"}));
    std::map<std::string, std::string> visto;
    // ConfigurarColunas receives only the configuration and not the fixture's dialog, so the
    // driver works on the form it is handed and finds the controls by name.
    dialogs.setModalDriver([&visto](ui::Form& form) {
        for (const char* nome : {"eCabecalho", "eAba", "eEmpresa", "e50Preco2", "eRegra50"})
            visto[nome] = form.control(nome).text();
        form.control("eAba").setText("3");
        // Rule 0 leaves just the second price enabled, so this is the price changed here. It comes
        // back as Preco[1].
        form.control("e50Preco2").setText("Q");
        form.control("btOk").clerkClick();
    });
    ConfiguracaoColunas config;
    EXPECT_TRUE(ConfigurarColunas(config));
    // The file has no Aba key and the dialog shows the default 1, unlike the 0 shown when there is
    // no file at all.
    const std::map<std::string, std::string> mostrado = {{"eCabecalho", "2"},
                                                         {"eAba", "1"},
                                                         {"eEmpresa", "B"},
                                                         {"e50Preco2", "K"},
                                                         {"eRegra50", "Cálculo"}};
    EXPECT_EQ(visto, mostrado);
    EXPECT_EQ(config.Aba, 3);
    EXPECT_EQ(config.Empresa, "B");
    EXPECT_EQ(config.tabela(T::T50000).Preco[1], "Q");
    EXPECT_TRUE(erros.empty());
}

// Without a file the configuration keeps its initial zeros, and the dialog shows them as "0"
// instead of leaving the edits empty.
TEST_F(FormConfigTest, WithoutTheFileBothNumbersShowZeroAndCancellingWritesNothing) {
    std::string cabecalho, aba;
    dialogs.setModalDriver([&](ui::Form& form) {
        cabecalho = form.control("eCabecalho").text();
        aba = form.control("eAba").text();
        form.control("btCancelar").clerkClick();
    });
    ConfiguracaoColunas config;
    EXPECT_FALSE(ConfigurarColunas(config));
    EXPECT_EQ(cabecalho, "0");
    EXPECT_EQ(aba, "0");
    // Asks for the file itself and not for its content, so that even an empty file left behind
    // would fail.
    EXPECT_FALSE(std::filesystem::exists(pasta.file("config_columns.ini")));
}

TEST_F(FormConfigTest, EscAnywhereClosesAsCancelled) {
    // One control of each kind and region: left edits, a rule box, a grid price, a check box and
    // two buttons, btOk among them. Escape must cancel even with the focus on the confirming
    // button.
    for (const char* nome : {"eCabecalho", "eFlagAbc", "eRegra60", "e50Preco3", "eEntraTabela70",
                             "btLimpar90", "btOk"}) {
        dialogs.setModalDriver([nome](ui::Form& form) {
            form.focus(form.control(nome));
            form.key(ui::keys::Escape);
        });
        EXPECT_EQ(dialogo.showModal(), ui::ModalResult::Cancel) << nome;
    }
    // Seven closings by Escape have written nothing.
    EXPECT_EQ(arquivo(), "");
}

TEST_F(FormConfigTest, APromotionalRuleActsOnItsOwnPricesOnly) {
    struct Caso {
        int regra;
        const char* precos;
    };
    // Rule 0 keeps the second price with its text and empties and disables the other five. Rule 1
    // enables all six and keeps their texts, rule 2 empties and disables all six, and -1, no rule
    // selected, acts like rule 1.
    for (const Caso& caso : {Caso{0, "D E2 D D D D "}, Caso{1, "E1 E2 E3 E4 E5 E6 "},
                             Caso{2, "D D D D D D "}, Caso{-1, "E1 E2 E3 E4 E5 E6 "}}) {
        // Each round refills the six tables, so the "Z" expected in the other five at the end
        // shows that this round's rule did not touch them.
        for (T tabela : kTodas)
            preencherPrecos(tabela, "Z");
        // Disabled before: the rule enables all six first.
        for (ui::Edit* preco : dialogo.controles(T::T60000).precos)
            preco->setEnabled(false);
        // Each price gets its own number, so the result shows which one kept its text and not
        // merely how many did.
        for (int k = 1; k <= 6; ++k)
            edit("e60Preco" + std::to_string(k)).setText(std::to_string(k));
        edit("eQuantidade60").setText("Q");
        edit("eEntraSaiTabela60").setText("S");
        // clerkPick selects the item and applies the rule as a clerk's choice would. No item
        // stands for -1, so there the index is set and the change handler called by hand.
        if (caso.regra >= 0) {
            regra(T::T60000).clerkPick(caso.regra);
        } else {
            regra(T::T60000).setItemIndex(-1);
            dialogo.eRegraChange(T::T60000);
        }
        EXPECT_EQ(precos(T::T60000), caso.precos) << caso.regra;
        EXPECT_EQ(edit("eQuantidade60").text(), "Q");
        EXPECT_EQ(edit("eEntraSaiTabela60").text(), "S");
        for (T outra : {T::Normal, T::T50000, T::T70000, T::T80000, T::T90000})
            EXPECT_EQ(precos(outra), "EZ EZ EZ EZ EZ EZ ") << caso.regra;
    }
}

TEST_F(FormConfigTest, TheNormalRulePassesOnIn70_50_60_80_90OrderThenAppliesItsOwn) {
    // Starts each table with filled prices and rule 1, so that both the passed-on index and the
    // emptied prices are visible changes.
    for (T tabela : kTodas) {
        preencherPrecos(tabela, "Z");
        regra(tabela).setItemIndex(1);
    }
    std::vector<std::string> ordem;
    // Rule 0 empties the first price, and that change fires onChange. The hook notes the table's
    // section, so the notes give the order in which the rule reached the tables.
    for (T tabela : kTodas)
        dialogo.controles(tabela).precos[0]->onChange = [&ordem, tabela] {
            ordem.emplace_back(secaoTabela(tabela));
        };
    regra(T::Normal).clerkPick(0);
    // Normal comes last: its own prices change after the other five tables have been handled. Six
    // entries also mean that each first price changed once.
    EXPECT_EQ(ordem,
              (std::vector<std::string>{"70000", "50000", "60000", "80000", "90000", "NORMAL"}));
    for (T tabela : kTodas) {
        EXPECT_EQ(regra(tabela).itemIndex(), 0);
        // The second price keeps its "Z" under rule 0; the pick of rule 2 further down empties it
        // as well.
        EXPECT_EQ(precos(tabela), "D EZ D D D D ") << secaoTabela(tabela);
    }

    regra(T::Normal).clerkPick(2);
    for (T tabela : kTodas) {
        EXPECT_EQ(regra(tabela).text(), "Preço Anterior");
        EXPECT_EQ(precos(tabela), "D D D D D D ") << secaoTabela(tabela);
    }
    // Individual opens every price again, emptied as they are.
    regra(T::Normal).clerkPick(1);
    for (T tabela : kTodas)
        EXPECT_EQ(precos(tabela), "E E E E E E ") << secaoTabela(tabela);
}

TEST_F(FormConfigTest, LimparEmptiesOnlyItsOwnTable) {
    // Tries each table's button in turn. The inner loop fills the six tables again first, because
    // the round before left one of them empty.
    for (T limpa : kTodas) {
        for (T tabela : kTodas) {
            const ControlesTabela& c = dialogo.controles(tabela);
            preencherPrecos(tabela, "P");
            regra(tabela).setItemIndex(1);
            // These pointers are null where a table lacks the control: Normal has neither quantity
            // nor table mark, and 90000 has no quantity.
            if (c.quantidade != nullptr)
                c.quantidade->setText("Q");
            // The table mark and its check box occur together, so one test for null covers both.
            if (c.entraSaiTabela != nullptr) {
                c.entraSaiTabela->setText("S");
                c.entraTabela->setChecked(true);
            }
        }
        dialogo.controles(limpa).limpar->clerkClick();
        for (T tabela : kTodas) {
            const ControlesTabela& c = dialogo.controles(tabela);
            const bool limpou = tabela == limpa;
            const std::string nome(secaoTabela(tabela));
            EXPECT_EQ(precos(tabela), limpou ? "E E E E E E " : "EP EP EP EP EP EP ") << nome;
            // The button leaves the rule alone, also in the table it empties, and the prices there
            // stay enabled.
            EXPECT_EQ(regra(tabela).itemIndex(), 1) << nome;
            if (c.quantidade != nullptr) {
                EXPECT_EQ(c.quantidade->text(), limpou ? "" : "Q") << nome;
            }
            if (c.entraSaiTabela != nullptr) {
                EXPECT_EQ(c.entraSaiTabela->text(), limpou ? "" : "S") << nome;
                EXPECT_EQ(c.entraTabela->checked(), !limpou) << nome;
            }
        }
    }
}

TEST_F(FormConfigTest, EnterWalksTheLeftEditsAndStopsAtABC) {
    dialogo.focus(edit("eCabecalho"));
    std::vector<std::string> caminho;
    // Nine presses lead from eCabecalho to eFlagAbc. The two further ones show that the focus
    // stays there instead of moving into the grid or back to the start.
    for (int i = 0; i < 11; ++i) {
        dialogo.key(ui::keys::Enter);
        caminho.push_back(dialogo.activeControl()->name());
    }
    EXPECT_EQ(caminho,
              (std::vector<std::string>{"eAba", "eCodigo", "eEmpresa", "eFlag1", "eFlag2", "eFlag3",
                                        "eFlag4", "eFlag5", "eFlagAbc", "eFlagAbc", "eFlagAbc"}));
    // Enter in the grid does nothing either, and never confirms the dialog.
    dialogo.focus(edit("e70Preco2"));
    dialogo.key(ui::keys::Enter);
    EXPECT_EQ(dialogo.activeControl()->name(), "e70Preco2");
    EXPECT_EQ(dialogo.modalResult(), ui::ModalResult::None);
    EXPECT_EQ(arquivo(), "");
}

TEST_F(FormConfigTest, TheNumberEditsTakeDigitsBackspaceAndThePointOnly) {
    for (const char* nome : {"eCabecalho", "eAba"}) {
        // Of the typed text the letters, the minus sign, the space and the comma are dropped,
        // which leaves "12.345678". These nine characters also show that the limit of four on the
        // letter edits does not apply here.
        digitar(nome, "1a2.b-3 ,x45678");
        EXPECT_EQ(edit(nome).text(), "12.345678") << "no limit of 4 in " << nome;
        dialogo.key(ui::keys::Backspace);
        EXPECT_EQ(edit(nome).text(), "12.34567") << nome;
    }
}

TEST_F(FormConfigTest, EveryLetterEditTurnsToUpperCaseAndTakesFourCharacters) {
    // Counts the edits visited, so the test also fails when the dialog has one too few or too
    // many. The 36 prices are six tables of six.
    int letras = 0;
    for (ui::Control* controle : dialogo.controls()) {
        auto* campo = dynamic_cast<ui::Edit*>(controle);
        if (campo == nullptr || campo == &edit("eCabecalho") || campo == &edit("eAba"))
            continue;
        ++letras;
        // Five characters are typed: the digit is accepted among the letters, and the "e" is
        // refused because the edit already holds four.
        digitar(campo->name(), "ab1de");
        EXPECT_EQ(campo->text(), "AB1D") << campo->name();
    }
    // 8 on the left, 36 prices, 4 quantities, 5 table marks.
    EXPECT_EQ(letras, 8 + 36 + 4 + 5);
    digitar("eCabecalho", "12");
    EXPECT_EQ(edit("eCabecalho").text(), "12");
}

TEST_F(FormConfigTest, FillingShowsTheConfigurationAndAppliesEachRule) {
    ConfiguracaoColunas config;
    config.Cabecalho = 12;
    config.Aba = 2;
    config.Codigo = "A";
    config.Empresa = "B";
    config.Flag = {"C", "D", "E", "F", "G"};
    config.ABC = "H";
    // Gives the six prices of a table the same letter and marks the table as having prices.
    // TemPrecos is set by hand because no file is read here.
    auto precosDe = [&config](T tabela, std::string letra) {
        TTabela& t = config.tabela(tabela);
        for (std::string& preco : t.Preco)
            preco = letra;
        t.TemPrecos = true;
    };
    // The Normal rule passes on first; each table's own rule comes after its own letters.
    config.tabela(T::Normal).RegraPrecoCalculo = 2;
    precosDe(T::Normal, "N");
    precosDe(T::T50000, "K");
    config.tabela(T::T50000).RegraPrecoCalculo = 1;
    // A lone blank trims to nothing, so it must count as an empty table mark when the check box is
    // set.
    config.tabela(T::T50000).EntraSaiTabela = " ";
    config.tabela(T::T50000).Quantidade = "Q";
    precosDe(T::T60000, "L");
    config.tabela(T::T60000).EntraSaiTabela = "M";
    // The rule box has the items 0 to 2, so 7 matches none of them.
    config.tabela(T::T60000).RegraPrecoCalculo = 7;
    config.tabela(T::T70000).RegraPrecoCalculo = 1;
    config.tabela(T::T70000).EntraSaiTabela = "";
    precosDe(T::T80000, "R");
    config.tabela(T::T80000).RegraPrecoCalculo = 0;
    precosDe(T::T90000, "S");
    config.tabela(T::T90000).RegraPrecoCalculo = 2;
    mostrarConfiguracao(dialogo, config);

    EXPECT_EQ(edit("eCabecalho").text(), "12");
    EXPECT_EQ(edit("eAba").text(), "2");
    EXPECT_EQ(edit("eCodigo").text(), "A");
    EXPECT_EQ(edit("eEmpresa").text(), "B");
    EXPECT_EQ(edit("eFlag5").text(), "G");
    EXPECT_EQ(edit("eFlagAbc").text(), "H");

    EXPECT_EQ(regra(T::Normal).text(), "Preço Anterior");
    // Rule 2 has emptied the "N" letters, though the configuration holds them.
    EXPECT_EQ(precos(T::Normal), "D D D D D D ");
    EXPECT_EQ(regra(T::T50000).text(), "Individual");
    // The "K" letters survive because the table is filled after the Normal rule has passed on. In
    // the reverse order rule 2 would have emptied them.
    EXPECT_EQ(precos(T::T50000), "EK EK EK EK EK EK ");
    EXPECT_EQ(edit("eQuantidade50").text(), "Q");
    EXPECT_EQ(regra(T::T60000).itemIndex(), -1) << "a rule that is no item selects none";
    EXPECT_EQ(precos(T::T60000), "EL EL EL EL EL EL ");
    EXPECT_EQ(edit("eEntraSaiTabela60").text(), "M");
    // This table has no letters, but its prices are enabled: its own rule 1 undoes the disabling
    // that came from Normal.
    EXPECT_EQ(precos(T::T70000), "E E E E E E ");
    EXPECT_EQ(precos(T::T80000), "D ER D D D D ");
    EXPECT_EQ(precos(T::T90000), "D D D D D D ");

    // Checked: prices and a table mark setting that trims to nothing.
    const std::map<std::string, bool> marcado = {{"eEntraTabela50", true},
                                                 {"eEntraTabela60", false},
                                                 {"eEntraTabela70", false},
                                                 {"eEntraTabela80", true},
                                                 {"eEntraTabela90", true}};
    for (const auto& [nome, esperado] : marcado)
        EXPECT_EQ(dialogo.get<ui::CheckBox>(nome).checked(), esperado) << nome;

    // Filling again unchecks a box whose table lost its prices.
    config.tabela(T::T80000) = TTabela{};
    mostrarConfiguracao(dialogo, config);
    EXPECT_FALSE(dialogo.get<ui::CheckBox>("eEntraTabela80").checked());
}

} // namespace
} // namespace calc
