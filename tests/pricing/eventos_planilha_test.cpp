// The sheet's handlers driven as the clerk drives them: focus moves, typing and clicks.
#include "planilha_fixture.h"
#include "platform/error.h"
#include "platform/os/clock.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/keys.h"
#include "verificacao.h"

namespace calc::test {
namespace {

using Eventos = PlanilhaFixture;

// The name holds no bicycle word, so the bicycle rule that clears the substitution in the KT-OSVEL
// tests stays out of the tests that use this product.
ContextoProduto selim() {
    return produto("SELIM GEL", "ROYAL", "B");
}

// A typed rate lasts through any number of recalculations and is dropped only when the clerk
// enters the cell and leaves it without typing.
TEST_F(Eventos, IcmsDigitadoVenceARegraAteOClerkEntrarESairSemMudar) {
    carregar("LAMBRE", 1'000'001, selim(),
             {{"eNF", 1000}, {"eICMS_Entrada", 12}, {"VlCalculado2", 2000}});
    // carregar writes the 12 with setValue, which does not count as typing, so the rule replaces
    // it with 3,50. This is the value the last step must come back to.
    motor->Recalcular();
    EXPECT_EQ(texto("eICMS_Entrada"), "3,50");

    digitar("eICMS_Entrada", "12");
    // Moving the focus away fires the exit handler of the ICMS cell, and that handler
    // recalculates. No explicit call to Recalcular is needed.
    form.focus(celula("eCofins_Entrada"));
    // 12 % of the invoice 1000.
    verificarTextos(form, "eICMS_Entrada=12,00 vICMS_Entrada=120,0000", false);
    // A second calculation, asked for by the button, shows that the typed rate is remembered and
    // not just spared once.
    form.control("btCalcular").click();
    EXPECT_EQ(texto("eICMS_Entrada"), "12,00");

    // Entering and leaving with no key in between gives the cell back to the rule: 3,5 % of 1000
    // is 35.
    form.focus(celula("eICMS_Entrada"));
    form.focus(celula("eCofins_Entrada"));
    verificarTextos(form, "eICMS_Entrada=3,50 vICMS_Entrada=35,0000", false);
}

// Same sequence as the test above, but with a substitution rate present the rule value is 0
// instead of 3,50. The typed 12 must win over that zero too.
TEST_F(Eventos, IcmsDigitadoVenceASubstituicao) {
    carregar("LAMBRE", 1'000'001, selim(),
             {{"eNF", 1000}, {"eSubstituicao", 5}, {"eICMS_Entrada", 12}, {"VlCalculado2", 2000}});
    motor->Recalcular();
    EXPECT_EQ(texto("eICMS_Entrada"), "0,00");

    digitar("eICMS_Entrada", "12");
    form.focus(celula("eCofins_Entrada"));
    verificarTextos(form, "eICMS_Entrada=12,00 vICMS_Entrada=120,0000", false);

    // The untouched visit drops the typed rate, and the substitution forces both the rate and its
    // value back to zero.
    form.focus(celula("eICMS_Entrada"));
    form.focus(celula("eCofins_Entrada"));
    verificarTextos(form, "eICMS_Entrada=0,00 vICMS_Entrada=0,0000", false);
}

// Entering the freight cell is enough to recalculate. The inputs flag must stay false, because the
// clerk has changed nothing by moving there.
TEST_F(Eventos, EntrarNoFreteZeraOIcmsComSubstituicaoERecalculaSemMarcarAlteracao) {
    carregar("SOLVANTE", 1'000'001, selim(),
             {{"eNF", 1000}, {"eSubstituicao", 5}, {"eICMS_Entrada", 12}, {"VlCalculado2", 2000}});
    form.focus(celula("eFrete"));
    // The recalculation ran: substitution 5 % of 1000.
    verificarTextos(form, "eICMS_Entrada=0,00 vSubstituicao=50,0000", false);
    EXPECT_FALSE(telaDeTeste.entradasAlteradas);
}

// Counterpart of the test above: the same move into freight, but with a typed rate. The ICMS exit
// and the freight entry both run on one focus move, and the zeroing on entry must not win over the
// 12.
TEST_F(Eventos, EntrarNoFreteDevolveOIcmsDigitado) {
    carregar("SOLVANTE", 1'000'001, selim(),
             {{"eNF", 1000}, {"eSubstituicao", 5}, {"eICMS_Entrada", 0}, {"VlCalculado2", 2000}});
    digitar("eICMS_Entrada", "12");
    form.focus(celula("eFrete"));
    verificarTextos(form, "eICMS_Entrada=12,00 vICMS_Entrada=120,0000", false);
}

// Visiting the entry date makes the next recalculation treat the substitution rate in the cell as
// the clerk's own, so the bicycle rule leaves it alone.
TEST_F(Eventos, EntrarNaDataDeEntradaTornaASubstituicaoDigitada) {
    const auto bicicleta = produto("BICICLETA ARO 29", "CALOI", "B");
    carregar("KT-OSVEL", 1'000'001, bicicleta,
             {{"eNF", 1000}, {"eSubstituicao", 4}, {"VlCalculado2", 2000}});
    // Raised by hand, so the false checked at the end has to come from the date entry or the
    // recalculation after it and cannot be a leftover initial value.
    motor->memoria().ForaEstadoFeito = true;
    form.focus(form.control("eDataEntrada"));
    motor->Recalcular();
    // 4 % of 1000 instead of the bicycle rule's 0.
    verificarTextos(form, "eSubstituicao=4,00 vSubstituicao=40,0000", false);
    EXPECT_FALSE(motor->memoria().ForaEstadoFeito);
}

// Control case for the test above: same store, code, product and rates, without the visit to the
// date. The 4 is then overwritten with 0, which shows that the date entry makes the difference.
TEST_F(Eventos, SemEntrarNaDataDeEntradaABicicletaPerdeASubstituicao) {
    carregar("KT-OSVEL", 1'000'001, produto("BICICLETA ARO 29", "CALOI", "B"),
             {{"eNF", 1000}, {"eSubstituicao", 4}, {"VlCalculado2", 2000}});
    motor->Recalcular();
    verificarTextos(form, "eSubstituicao=0,00 vSubstituicao=0,0000", false);
}

TEST_F(Eventos, DataDaCotacaoViraHojeQuandoACotacaoMudou) {
    // Today is pinned to a known day, so the expected text does not depend on when the test runs.
    os::setFixedClock({os::Date::fromYmd(2024, 5, 17), {}});
    // The quotation group starts hidden, so it is shown before the focus goes into its cells.
    form.control("eDolar").setVisible(true);
    celula("eDolarPago").setValue(5.10);
    celula("eDolarNegociado").setValue(4.90);
    auto& dataPago = form.get<ui::DatePicker>("eDtDolarPago");
    auto& dataNegociado = form.get<ui::DatePicker>("eDtDolarNegociado");
    // Both dates start on the same old day. Whichever handler writes today's date then shows up
    // against the one that does not.
    dataPago.setDate(os::Date::fromYmd(2024, 1, 2));
    dataNegociado.setDate(os::Date::fromYmd(2024, 1, 2));

    // 5.25 differs from the 5.10 already in the cell, so the move to the date field stamps today.
    digitar("eDolarPago", "5.25");
    form.focus(dataPago);
    EXPECT_EQ(dataPago.text(), "17/05/2024");

    // The negotiated quotation is entered and left with its 4.90 untouched, so its date must stay
    // as it was.
    form.focus(celula("eDolarNegociado"));
    form.focus(dataNegociado);
    EXPECT_EQ(dataNegociado.text(), "02/01/2024");
    // A failed EXPECT does not end the test, so the system clock is restored for later tests even
    // when a date is wrong.
    os::useSystemClock();
}

TEST_F(Eventos, PontoViraVirgulaEASaidaRecalculaComATaxaDigitada) {
    carregar("KT-FERUNDA", 1'000'001, selim(),
             {{"eNF", 1000}, {"eIPI_Entrada", 10}, {"VlCalculado2", 2000}});
    digitar("eIPI_Entrada", "1.5");
    // Checked while the cell still has the focus: the point turns into a comma as it is typed, and
    // the second decimal appears only on exit.
    EXPECT_EQ(texto("eIPI_Entrada"), "1,5");
    form.focus(celula("eCofins_Entrada"));
    // 1,5 % of 1000.
    verificarTextos(form, "eIPI_Entrada=1,50 vIPI_Entrada=15,0000", false);
    EXPECT_TRUE(telaDeTeste.entradasAlteradas);
}

// The IPI value serves as a detector: 10 % of 1000 would show 100,0000 as soon as any
// recalculation ran, so 0,0000 proves that none did.
TEST_F(Eventos, SairDeIrpjOuCsllNaoRecalcula) {
    carregar("KT-FERUNDA", 1'000'001, selim(),
             {{"eNF", 1000}, {"eIPI_Entrada", 10}, {"VlCalculado2", 2000}});
    // These cells start read-only but still take the focus, so their exit handlers can be
    // exercised.
    form.focus(celula("eIRPJ"));
    form.focus(celula("eCSLL"));
    form.focus(form.control("eCodigo"));
    EXPECT_EQ(texto("vIPI_Entrada"), "0,0000");
    EXPECT_FALSE(telaDeTeste.entradasAlteradas);
}

TEST_F(Eventos, PrecosAtuaisRecalculamSoComExibirCalculado) {
    carregar("KT-FERUNDA", 1'000'001, selim(),
             {{"eNF", 1000}, {"eIPI_Entrada", 10}, {"VlCalculado2", 2000}});
    // With the box off, leaving a current-price cell still marks the inputs as changed, but the
    // sheet is not recalculated.
    form.get<ui::CheckBox>("chCalculado").setChecked(false);
    form.focus(celula("vlAtual1"));
    form.focus(celula("VlLambre6"));
    form.focus(form.control("eData"));
    EXPECT_EQ(texto("vIPI_Entrada"), "0,0000");
    EXPECT_TRUE(telaDeTeste.entradasAlteradas);

    form.get<ui::CheckBox>("chCalculado").setChecked(true);
    // The focus is on the date since the last move, so this step leaves the date with the box now
    // checked: 10 % of 1000 is 100.
    form.focus(celula("VlAtual5"));
    // Leaving the date recalculates now.
    EXPECT_EQ(texto("vIPI_Entrada"), "100,0000");
    EXPECT_EQ(telaDeTeste.botoesAtualizados, 3); // three fields left
}

TEST_F(Eventos, EnterAvancaEBackspaceVoltaNaOrdemDeTabulacao) {
    // A visible value is needed here, since a Backspace that edited the cell instead of moving the
    // focus would change this text.
    celula("ePedido").setValue(12);
    form.focus(celula("eNF"));
    form.key(ui::keys::Enter);
    EXPECT_EQ(form.activeControl(), &celula("ePedido"));
    form.key(ui::keys::Backspace);
    EXPECT_EQ(form.activeControl(), &celula("eNF"));
    // The key only moved the focus; the cell left keeps its text.
    EXPECT_EQ(texto("ePedido"), "12,00");
    // One update for each cell left: eNF through Enter and ePedido through Backspace.
    EXPECT_EQ(telaDeTeste.botoesAtualizados, 2);
}

TEST_F(Eventos, EnterNoRodapeGeralVaiParaADataSemAbrirORodape) {
    int cliques = 0;
    // Assigning onClick installs a counter on the button, so the test can tell a key that moves
    // the focus from a key that presses the button.
    form.control("Button7").onClick = [&cliques] { ++cliques; };
    form.focus(form.control("Button7"));
    form.key(ui::keys::Enter);
    EXPECT_EQ(form.activeControl(), &form.control("eData"));
    EXPECT_EQ(cliques, 0);
}

TEST_F(Eventos, RotulosDasCopiasLevamAoCodigo) {
    form.control("Label84").setCaption("5000123");
    form.control("Label90").setCaption("6000456");
    form.control("Label84").clerkClick();
    EXPECT_EQ(texto("eCodigo"), "5000123");
    EXPECT_EQ(form.activeControl(), &form.control("eCodigo"));
    // The focus is moved away between the clicks. Otherwise the last check would pass on the focus
    // left by the first label.
    form.focus(celula("eNF"));
    form.control("Label90").clerkClick();
    EXPECT_EQ(texto("eCodigo"), "6000456");
    EXPECT_EQ(form.activeControl(), &form.control("eCodigo"));
}

TEST_F(Eventos, SairDaQuantidadeDa60GravaQuatroVezesNoCodigoDaCopia) {
    form.control("Label90").setCaption("6000456");
    digitar("eQde60", "7");
    form.focus(celula("eNF"));
    // Fatal on purpose: the next line indexes the vector, which must not happen when nothing was
    // stored.
    ASSERT_EQ(telaDeTeste.quantidades.size(), 1u);
    EXPECT_EQ(telaDeTeste.quantidades[0], (TelaDeTeste::Quantidades{6000456, 7, 7, 7, 7}));
}

// The conversion fails inside the exit handler, and the exception travels out through the focus
// call to the caller.
TEST_F(Eventos, QuantidadeDa60SemCopiaEErroDeConversao) {
    form.focus(form.control("eQde60"));
    try {
        form.focus(celula("eNF"));
        // Reached only when the focus moves without an error, which must fail the test.
        FAIL() << "no error";
    } catch (const platform::Error& erro) {
        EXPECT_EQ(erro.className(), "EConvertError");
        EXPECT_EQ(std::string(erro.what()), "'' is not a valid integer value");
    }
    // The conversion error comes before anything is stored, so no partial record is left behind.
    EXPECT_TRUE(telaDeTeste.quantidades.empty());
}

TEST_F(Eventos, EntrarNoBalcao2PoeDezPorCentoSobreOBalcao1) {
    carregar("KT-FERUNDA", 9'999'999, produto("BICICLETA", "CALOI", "B", 0, 1016),
             {{"ePedido", 80}, {"VlCalculado2", 100}, {"VlBalcao5", 100}, {"VlBalcao6", 300}});
    motor->Recalcular();
    form.focus(celula("VlBalcao6"));
    // 100 + 10 %; margin (1 − 80 / 110) × 100.
    verificarTextos(form, "VlBalcao6=110,00 eDifBalcao2=27,27", false);
    celula("VlBalcao5").setValue(200);
    form.focus(celula("eDifBalcao2"));
    verificarTextos(form, "VlBalcao6=220,00 eDifBalcao2=63,64", false);
}

TEST_F(Eventos, IcmsDeSaidaDigitadoVoltaAoEntrarDeNovo) {
    carregar("SOLVANTE", 1'000'001, selim(), {{"VlCalculado2", 2000}});
    // Unlike the entry ICMS, a typed exit rate does not hold against the rule. It is only
    // remembered and offered again when the cell is entered.
    digitar("eICMS_Saida", "7");
    form.focus(celula("ePIS_Saida"));
    // The rule writes 9 on the recalculation; entering again brings back the 7 last left.
    EXPECT_EQ(texto("eICMS_Saida"), "9,00");
    form.focus(celula("eICMS_Saida"));
    EXPECT_EQ(texto("eICMS_Saida"), "7,00");
}

TEST_F(Eventos, LojaDesconhecidaMostraAMensagemACadaPedidoDeCalculo) {
    carregar("LAMBRE", 1'000'001, selim(), {{"eNF", 1000}, {"eIPI_Entrada", 10}});
    // Done after carregar, which selects a store. Clearing the selection earlier would be undone
    // by the load.
    form.get<ui::ComboBox>("eLojas").setItemIndex(-1);
    form.control("btCalcular").click();
    form.control("btCalcular").click();
    ASSERT_EQ(dialogs.shown().size(), 2u);
    for (const ui::ShownDialog& mostrado : dialogs.shown()) {
        EXPECT_EQ(mostrado.text,
                  "Não foi definido cálculos para essa loja.... \rFavor entrar em contato com TI");
        EXPECT_EQ(mostrado.messageType, ui::MessageType::None);
    }
    // The unknown store stops the calculation as well as showing the message; otherwise 10 % of
    // 1000 would give 100,0000.
    EXPECT_EQ(texto("vIPI_Entrada"), "0,0000");
}

// Zero, empty and non-numeric codes are treated alike: the request is ignored in silence, unlike
// an unknown store, which shows a message.
TEST_F(Eventos, SemCodigoNaoHaCalculoNemMensagem) {
    for (const char* codigo : {"0", "", "12a"}) {
        form.control("eCodigo").setText(codigo);
        celula("eNF").setValue(1000);
        celula("eIPI_Entrada").setValue(10);
        form.control("btCalcular").click();
        EXPECT_EQ(texto("vIPI_Entrada"), "0,0000") << codigo;
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(Eventos, SairDoPrecoDe30DiasRecalculaEDerivaOsNiveis) {
    carregar("LAMBRE", 3'000'000, produto("BICICLETA", "CALOI", "B", 0, 1016), {{"ePedido", 50}});
    // Leaving the 30-day price does two things in one exit: it recalculates cost and profit and
    // derives the other levels. Expenses are taken from the price, 10 % of 100, and not from the
    // order, which would give 55.
    digitar("VlCalculado2", "100");
    form.focus(celula("eNF"));
    // Cost 50 + 10 % expenses; the levels of the normal table from 100.
    verificarTextos(form,
                    "eCusto=60,00 eLucro=40,00 VlCalculado1=95,50 VlCalculado3=102,50 "
                    "VlCalculado4=105,00 VlBalcao5=105,00 VlBalcao6=110,25",
                    false);
}

// The question appears during the focus move inside sairDoPreco, so a test that expects it must
// queue the answer before that call.
class Tabela70 : public PlanilhaFixture {
protected:
    // A 70 000 copy of a product whose cash price is 50: the rule price is 47. Order 30 and
    // expenses 13 % (bicycle, table 70) make the cost 30 + 5,85 on a price of 45.
    void sairDoPreco(const std::string& preco) {
        auto contexto = produto("BICICLETA", "CALOI", "B", 0, 1016);
        // The rule price is this value less 6 %: 50 × 0,94 = 47.
        contexto.Preco1NR = 50;
        // 11,11 is a marker that no derivation here produces. It shows whether the cash price was
        // written or left alone.
        carregar("KT-FERUNDA", 7'100'000, contexto, {{"ePedido", 30}, {"VlCalculado1", 11.11}});
        digitar("VlCalculado2", preco);
        form.focus(celula("eNF"));
    }
};

// Refusing discards the typed 45. Each step starts from the rounded level before it: 46,97 × 1,01
// gives 47,44, whereas the unrounded 46,965 would give 47,43.
TEST_F(Tabela70, NaoRespondeNaoEPoeOsPrecosDaRegra) {
    dialogs.queueAnswer(ui::Answer::No);
    sairDoPreco("45");
    ASSERT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(dialogs.shown()[0].text, "Valor fora da regra, deseja continuar?");
    EXPECT_EQ(dialogs.shown()[0].caption, "Confirmação");
    EXPECT_EQ(dialogs.shown()[0].buttons, ui::MessageButtons::YesNo);
    EXPECT_EQ(dialogs.shown()[0].messageType, ui::MessageType::Confirmation);
    // Cash 50 − 7 %, 30 days 46,5 × 1,01, then 1 % steps; the profit is still that of 45:
    // 100 − 35,85 × 100 / 45.
    verificarTextos(form,
                    "VlCalculado1=46,50 VlCalculado2=46,97 VlCalculado3=47,44 VlCalculado4=47,91 "
                    "eLucro=20,33",
                    false);
    // The focus ends on the cash price and not on eNF, where the clerk was heading. Its text is
    // selected, so typing replaces it at once.
    EXPECT_EQ(form.activeControl(), &celula("VlCalculado1"));
    EXPECT_EQ(celula("VlCalculado1").selectedText(), "46,50");
}

// Accepting keeps 45 as the base of the other levels, and the cash price is rewritten from it,
// replacing the 11,11.
TEST_F(Tabela70, SimMantemOPrecoDoClerk) {
    dialogs.queueAnswer(ui::Answer::Yes);
    sairDoPreco("45");
    ASSERT_EQ(dialogs.shown().size(), 1u);
    // 45 − 1 %, 45 × 1,01, 45,45 × 1,01.
    verificarTextos(form, "VlCalculado1=44,55 VlCalculado3=45,45 VlCalculado4=45,90", false);
}

TEST_F(Tabela70, PrecoNaRegraNaoPerguntaEMantemOAVista) {
    // No answer is queued, since 47 equals the rule price and no dialog may open.
    sairDoPreco("47");
    EXPECT_TRUE(dialogs.shown().empty());
    // 47 × 1,01 and 47,47 × 1,01; the cash price keeps its value.
    verificarTextos(form, "VlCalculado1=11,11 VlCalculado3=47,47 VlCalculado4=47,94", false);
}

// While a batch is being saved, an off-rule price takes the same path as a Yes, with no dialog to
// stop the batch.
TEST_F(Tabela70, GravandoLoteNuncaPergunta) {
    telaDeTeste.gravandoLote = true;
    sairDoPreco("45");
    EXPECT_TRUE(dialogs.shown().empty());
    verificarTextos(form, "VlCalculado1=44,55 VlCalculado3=45,45", false);
}

} // namespace
} // namespace calc::test
