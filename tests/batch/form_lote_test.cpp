// The batch list window on the real main screen: "Automático" opens it for the store of eLojas
// with the batch flags set and cleared again; "Todos" on rows that hold results; CalcTemp.xml
// that cannot be written still lets the window close; refused list names write nothing.

#include "batch/estado_lote.h"
#include "batch/form_lote.h"
#include "batch/ligar_lote.h"
#include "batch/lista_arquivos.h"
#include "platform/os/program_folder.h"
#include "platform/os/text_file.h"
#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/grid.h"
#include "platform/ui/spin_edit.h"
#include "support/arquivos_incomuns.h"
#include "support/tela_aberta.h"

#include <filesystem>
#include <fstream>

namespace calc {
namespace {

// The tests follow one order: set the modal driver or queue the answer, trigger the window inside
// `evento`, then read the results. The driver runs while the window is modal, so it has to be in
// place beforehand.
class FormLoteTest : public test::TelaAberta {
protected:
    FormLoteTest() : TelaAberta({.direitos = {"PERMISSAO_CALCULO"}, .aberta = true}) {}

    /// An empty list row with the given values by field name.
    dataset::Row linha(TFrmLote& lista,
                       std::initializer_list<std::pair<const char*, dataset::Value>> valores) {
        // Fields not named in `valores` keep the default `dataset::Value()`, which the tests below
        // compare with to find an emptied field.
        dataset::Row row(lista.csDados.fields().size());
        for (const auto& [campo, valor] : valores)
            row[lista.csDados.fieldIndex(campo)] = valor;
        return row;
    }
};

TEST_F(FormLoteTest, AutomaticoOpensTheListOfTheStoreWithExecutarDisabled) {
    // Pairs of the store as chosen on the main screen and the name the list window must carry: the
    // cedilla is dropped, FERUNDAG loses its last letter, LAMBRE stays the same.
    for (const auto& [loja, lojaLote] :
         {std::pair{"MARUÇEDA", "MARUCEDA"}, {"FERUNDAG", "FERUNDA"}, {"LAMBRE", "LAMBRE"}}) {
        escolherLoja(loja);
        // Both flags start at the opposite of what is expected later, so a flag that nobody writes
        // fails the test.
        estadoLote().ListaComPrecos = true;
        estadoLote().ExecutarPedido = false;
        // These four also start at values the expectations reject; a driver that never ran could
        // not pass unnoticed.
        std::string vista;
        bool emLote = false;
        bool executarHabilitado = true;
        bool comPrecos = true;
        dialogs.setModalDriver([&](ui::Form& form) {
            auto& lista = dynamic_cast<TFrmLote&>(form);
            vista = lista.LojaLote;
            // Read while the window is open, because `EmLote` is false again once the click on
            // Button5 has returned.
            emLote = tela->EmLote;
            executarHabilitado = lista.control("btCalcular").enabled();
            comPrecos = estadoLote().ListaComPrecos;
            // Calling the handler directly works although the button is disabled here; it ends the
            // modal window and leaves `ExecutarPedido` true.
            lista.btCalcularClick();
        });
        ASSERT_TRUE(tela->control("Button5").acceptsInput());
        evento([&] { tela->control("Button5").clerkClick(); });
        EXPECT_EQ(vista, lojaLote);
        EXPECT_TRUE(emLote);
        EXPECT_FALSE(executarHabilitado);
        EXPECT_FALSE(comPrecos);
        EXPECT_TRUE(estadoLote().ExecutarPedido);
        EXPECT_FALSE(tela->EmLote);
        EXPECT_EQ(tela->activeControl(), &tela->control("eCodigo"));
        EXPECT_TRUE(std::filesystem::exists(caminhoCalcTemp()));
    }
    EXPECT_TRUE(mensagens().empty());
}

TEST_F(FormLoteTest, TheCloseBoxLeavesExecutarPedidoAsTheLastButtonSetIt) {
    dialogs.setModalDriver([](ui::Form& form) { dynamic_cast<TFrmLote&>(form).btCalcularClick(); });
    evento([&] { tela->control("Button5").clerkClick(); });
    dialogs.setModalDriver([](ui::Form& form) { form.close(); });
    evento([&] { tela->control("Button5").clerkClick(); });
    // True is left over from the first opening: neither opening the window again nor its close box
    // resets the flag, whereas `btFecharClick` below does.
    EXPECT_TRUE(estadoLote().ExecutarPedido);
    dialogs.setModalDriver([](ui::Form& form) { dynamic_cast<TFrmLote&>(form).btFecharClick(); });
    evento([&] { tela->control("Button5").clerkClick(); });
    EXPECT_FALSE(estadoLote().ExecutarPedido);
}

TEST_F(FormLoteTest, TodosRaisesPreco2AndEmptiesTheResultsOfEveryRow) {
    TFrmLote lista(tela->AIBKVL);
    lista.csDados.replaceRows({
        linha(lista, {{"Codigo", 1000001},
                      {"Preco2", 50.0},
                      {"NovoPreco1", 9.0},
                      {"NovoPreco3", 8.0},
                      {"CustoSaida", 31.5},
                      {"Lucro", 12.0},
                      {"Perc", 4}}),
        linha(lista, {{"Codigo", 1000002}, {"Lucro", -3.0}}),
    });
    // Starting on the second row makes the final `recNo()` of 0 meaningful: the handler must have
    // moved to the first row.
    lista.csDados.setCurrentRow(1);
    lista.get<ui::SpinEdit>("eValor").setValue(-10);
    lista.Button1111Click();
    const auto& linhas = lista.csDados.rows();
    const auto valor = [&](int row, const char* campo) {
        return linhas[row][lista.csDados.fieldIndex(campo)];
    };
    // The new price is Preco2 changed by the percentage in `eValor`: 50.0 with -10 gives 50.0 *
    // 0.90 = 45.0.
    EXPECT_EQ(valor(0, "NovoPreco2"), dataset::Value(45.0));
    EXPECT_EQ(valor(0, "Perc"), dataset::Value(-10));
    EXPECT_EQ(valor(0, "NovoPreco1"), dataset::Value(9.0));
    EXPECT_EQ(valor(0, "NovoPreco3"), dataset::Value(8.0));
    // This row has no Preco2, and the result is the number 0.0, not an empty value.
    EXPECT_EQ(valor(1, "NovoPreco2"), dataset::Value(0.0));
    for (int row : {0, 1})
        for (const char* campo : {"CustoSaida", "Lucro"})
            EXPECT_EQ(valor(row, campo), dataset::Value()) << row << campo;
    EXPECT_EQ(lista.csDados.recNo(), 0);
    EXPECT_TRUE(lista.control("btCalcular").enabled());
    EXPECT_TRUE(lista.get<ui::Grid>("DBGrid1").columns()[3].visible);
    EXPECT_EQ(lista.control("eQtd").caption(), "Qtd.: 2");
}

TEST_F(FormLoteTest, ACalcTempThatCannotBeWrittenIsReportedAndTheWindowClosesAllTheSame) {
    // A file where the list folder should be: the folder cannot be made.
    std::ofstream(os::programFolder() + "ListaCalculo") << "x";
    TFrmLote lista(tela->AIBKVL);
    dialogs.setModalDriver([](ui::Form& form) { dynamic_cast<TFrmLote&>(form).btFecharClick(); });
    evento([&] { lista.showModal(); });
    EXPECT_FALSE(lista.visible());
    const auto vistas = mensagens();
    // Stops the test here if no message came, since `vistas[0]` is read next.
    ASSERT_EQ(vistas.size(), 1u);
    EXPECT_NE(vistas[0].find("Não foi possível criar a pasta " + pastaListas()), std::string::npos)
        << vistas[0];
}

TEST_F(FormLoteTest, ARefusedNameWritesNothingAnywhere) {
    TFrmLote lista(tela->AIBKVL);
    lista.csDados.replaceRows({linha(lista, {{"Codigo", 1000001}})});
    const std::string casa = os::programFolder();
    for (const char* nome : {"../fora", "..", "/tmp/abril", "a\\b", "", "a\tb", "x\x7f"}) {
        dialogs.queueInput(nome);
        evento([&] { lista.Button3Click(); });
    }
    // Seven refused names leave two entries each, 7 * 2 = 14.
    EXPECT_EQ(mensagens().size(), 14u);
    // `is_empty` throws when the path does not exist, so the list folder itself must be there even
    // though nothing was saved in it.
    EXPECT_TRUE(std::filesystem::is_empty(pastaListas()));
    // "../fora" taken literally from the list folder would land here, one level up, with ".xml"
    // appended.
    EXPECT_FALSE(std::filesystem::exists(casa + "fora.xml"));
    // A name with dots inside, blanks or letters of the store's language is fine.
    dialogs.queueInput("lista 1.abril ção");
    evento([&] { lista.Button3Click(); });
    EXPECT_TRUE(std::filesystem::exists(pastaListas() + "lista 1.abril ção.xml"));
}

TEST_F(FormLoteTest, AbrirRefusesWhatIsNoRegularFileAndKeepsTheList) {
    TFrmLote lista(tela->AIBKVL);
    lista.csDados.replaceRows({linha(lista, {{"Codigo", 1000001}})});
    const std::string pasta = os::programFolder();
    // Opening a pipe for reading normally blocks until a writer appears, so the refusal has to
    // come before such an open or the test would hang.
    const test::PipeSemEscritor pipe(pasta + "pipe.xml");
    // One byte above the read limit, so size alone is the reason to refuse it.
    test::arquivoEsparso(pasta + "enorme.xml", os::kMaxReadFileBytes + 1);
    for (const std::string& arquivo :
         {pasta, pipe.caminho(), std::string("/dev/zero"), pasta + "enorme.xml"}) {
        dialogs.queueFile(arquivo);
        evento([&] { lista.control("Button4").clerkClick(); });
        // One message per pass shows that `mensagens()` hands over what came since its last call,
        // not a running total.
        const auto vistas = mensagens();
        ASSERT_EQ(vistas.size(), 1u) << arquivo;
        EXPECT_TRUE(vistas[0].starts_with("Cannot open file \"" + arquivo + "\". ")) << vistas[0];
        EXPECT_EQ(lista.csDados.recordCount(), 1) << arquivo;
        EXPECT_EQ(lista.csDados.cellText(0, "Codigo"), "1000001") << arquivo;
    }
}

} // namespace
} // namespace calc
