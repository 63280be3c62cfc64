/*
 * Gives the price code named access to the controls of one form. The constructor looks the
 * controls up by name and keeps references to them, so the values live in the form and a write
 * through the sheet shows on the screen. The product code, store and promotion are read from their
 * controls at each call, with lerInteiro and TextoParaInteiro turning text into whole numbers. The
 * form has to outlive the sheet.
 */
#include "pricing/planilha.h"

#include <charconv>

namespace calc {

// Read-only, grey and out of the Tab order go together. Without the last, Enter in the sheet,
// which moves to the next Tab stop, would still halt on a cell that cannot be edited.
void BloquearCelula(ui::NumericEdit& celula) {
    celula.setReadOnly(true);
    celula.setColor(ui::colors::LockedGrey);
    celula.setTabStop(false);
}

// Undoes the three settings of BloquearCelula and has to be kept in step with it. The colour
// becomes white whatever it was before, so a cell with a colour of its own does not get it back.
void LiberarCelula(ui::NumericEdit& celula) {
    celula.setReadOnly(false);
    celula.setColor(ui::colors::White);
    celula.setTabStop(true);
}

// Accepts a text only if all of it, apart from blanks at either end, is one whole number: " +42 "
// gives 42 and "-7" gives -7, while "", "12a", "1 2" and "12,5" give nullopt. A caller can
// therefore tell a real 0 from unusable text.
std::optional<int> lerInteiro(std::string_view texto) {
    while (!texto.empty() && texto.front() == ' ')
        texto.remove_prefix(1);
    while (!texto.empty() && texto.back() == ' ')
        texto.remove_suffix(1);
    // std::from_chars understands a leading minus but not a plus, so the plus is taken off by hand
    // and remembered for the sign check below.
    const bool mais = !texto.empty() && texto.front() == '+';
    if (mais)
        texto.remove_prefix(1);
    int numero = 0;
    // The parse stops at the first character that does not fit, so the end pointer must reach the
    // end of the text: "12a" stops at "a" and is refused. A number too large for int is reported
    // through erro and refused as well.
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), numero);
    // from_chars reads the "-" of "+-5": one sign only.
    if (texto.empty() || erro != std::errc() || fim != texto.data() + texto.size() ||
        (mais && texto.front() == '-'))
        return std::nullopt;
    return numero;
}

// For callers that treat missing and zero alike: an empty or malformed text becomes 0. Use
// lerInteiro where the difference matters, as eQde60Exit does.
int TextoParaInteiro(std::string_view texto) {
    return lerInteiro(texto).value_or(0);
}

// Inside the initializers, form means the parameter, so the lookups do not depend on the member of
// that name being set first. The quoted names must match the names of the controls on the form,
// and a missing control makes the construction fail with an error. A new cell needs its lookup
// here and, if the clerk types in it, an entry in celulasDigitaveis.
Planilha::Planilha(ui::Form& form)
    : form(form), eCodigo(form.control("eCodigo")), eLojas(form.control("eLojas")),
      ePromoNumerica(form.control("ePromoNumerica")),
      eDataEntrada(form.get<ui::DatePicker>("eDataEntrada")), eNF(form.get<ui::NumericEdit>("eNF")),
      ePedido(form.get<ui::NumericEdit>("ePedido")),
      eDolarEntrada(form.get<ui::NumericEdit>("eDolarEntrada")),
      eDolarEntradaCalculado(form.get<ui::NumericEdit>("eDolarEntradaCalculado")),
      eIPI_Entrada(form.get<ui::NumericEdit>("eIPI_Entrada")),
      vIPI_Entrada(form.get<ui::NumericEdit>("vIPI_Entrada")),
      eSubstituicao(form.get<ui::NumericEdit>("eSubstituicao")),
      vSubstituicao(form.get<ui::NumericEdit>("vSubstituicao")),
      ePIS_Entrada(form.get<ui::NumericEdit>("ePIS_Entrada")),
      vPIS_Entrada(form.get<ui::NumericEdit>("vPIS_Entrada")),
      eCofins_Entrada(form.get<ui::NumericEdit>("eCofins_Entrada")),
      vCofins_Entrada(form.get<ui::NumericEdit>("vCofins_Entrada")),
      eFrete(form.get<ui::NumericEdit>("eFrete")), vFrete(form.get<ui::NumericEdit>("vFrete")),
      eICMS_Entrada(form.get<ui::NumericEdit>("eICMS_Entrada")),
      vICMS_Entrada(form.get<ui::NumericEdit>("vICMS_Entrada")),
      eValorFabrica(form.get<ui::NumericEdit>("eValorFabrica")),
      eCAT(form.get<ui::NumericEdit>("eCAT")), eIPI_Saida(form.get<ui::NumericEdit>("eIPI_Saida")),
      vIPI_Saida(form.get<ui::NumericEdit>("vIPI_Saida")),
      eICMS_Saida(form.get<ui::NumericEdit>("eICMS_Saida")),
      vICMS_Saida(form.get<ui::NumericEdit>("vICMS_Saida")),
      ePIS_Saida(form.get<ui::NumericEdit>("ePIS_Saida")),
      vPIS_Saida(form.get<ui::NumericEdit>("vPIS_Saida")),
      eCofins_Saida(form.get<ui::NumericEdit>("eCofins_Saida")),
      vCofins_Saida(form.get<ui::NumericEdit>("vCofins_Saida")),
      eIRPJ(form.get<ui::NumericEdit>("eIRPJ")), vIRPJ(form.get<ui::NumericEdit>("vIRPJ")),
      eCSLL(form.get<ui::NumericEdit>("eCSLL")), vCSLL(form.get<ui::NumericEdit>("vCSLL")),
      eDespesas(form.get<ui::NumericEdit>("eDespesas")),
      vDespesas(form.get<ui::NumericEdit>("vDespesas")),
      ePREVIDENCIA(form.get<ui::NumericEdit>("ePREVIDENCIA")),
      vPrevidencia(form.get<ui::NumericEdit>("vPrevidencia")),
      eCartaoCredito(form.get<ui::NumericEdit>("eCartaoCredito")),
      vCartaoCredito(form.get<ui::NumericEdit>("vCartaoCredito")),
      eCusto(form.get<ui::NumericEdit>("eCusto")), eFilial(form.get<ui::NumericEdit>("eFilial")),
      eLucro(form.get<ui::NumericEdit>("eLucro")),
      eDifBalcao1(form.get<ui::NumericEdit>("eDifBalcao1")),
      eDifBalcao2(form.get<ui::NumericEdit>("eDifBalcao2")),
      VlCalculado1(form.get<ui::NumericEdit>("VlCalculado1")),
      VlCalculado2(form.get<ui::NumericEdit>("VlCalculado2")),
      VlCalculado3(form.get<ui::NumericEdit>("VlCalculado3")),
      VlCalculado4(form.get<ui::NumericEdit>("VlCalculado4")),
      VlBalcao5(form.get<ui::NumericEdit>("VlBalcao5")),
      VlBalcao6(form.get<ui::NumericEdit>("VlBalcao6")),
      vlAtual1(form.get<ui::NumericEdit>("vlAtual1")),
      vlAtual2(form.get<ui::NumericEdit>("vlAtual2")),
      vlAtual3(form.get<ui::NumericEdit>("vlAtual3")),
      vlAtual4(form.get<ui::NumericEdit>("vlAtual4")),
      VlAtual5(form.get<ui::NumericEdit>("VlAtual5")),
      VlAtual6(form.get<ui::NumericEdit>("VlAtual6")),
      vlLambre1(form.get<ui::NumericEdit>("vlLambre1")),
      vlLambre2(form.get<ui::NumericEdit>("vlLambre2")),
      vlLambre3(form.get<ui::NumericEdit>("vlLambre3")),
      vlLambre4(form.get<ui::NumericEdit>("vlLambre4")),
      VlLambre5(form.get<ui::NumericEdit>("VlLambre5")),
      VlLambre6(form.get<ui::NumericEdit>("VlLambre6")),
      vlrFora1(form.get<ui::NumericEdit>("vlrFora1")),
      vlrFora2(form.get<ui::NumericEdit>("vlrFora2")),
      vlrFora3(form.get<ui::NumericEdit>("vlrFora3")),
      vlrFora4(form.get<ui::NumericEdit>("vlrFora4")),
      eDolarNegociado(form.get<ui::NumericEdit>("eDolarNegociado")),
      eDolarCalculado(form.get<ui::NumericEdit>("eDolarCalculado")),
      eDolarPago(form.get<ui::NumericEdit>("eDolarPago")),
      eDolarRecalculado(form.get<ui::NumericEdit>("eDolarRecalculado")),
      eDtDolarNegociado(form.get<ui::DatePicker>("eDtDolarNegociado")),
      eDtDolarCalculado(form.get<ui::DatePicker>("eDtDolarCalculado")),
      eDtDolarPago(form.get<ui::DatePicker>("eDtDolarPago")),
      eDtDolarRecalculado(form.get<ui::DatePicker>("eDtDolarRecalculado")) {}

// Text that is not a whole number gives 0. Recalcular then does nothing, and CalcularNiveis finds
// no price table for the code.
int Planilha::codigoProduto() const {
    return TextoParaInteiro(eCodigo.text());
}

// The text is passed on untrimmed, and the store rules compare it exactly, so "KTV-1 " with a
// trailing blank does not count as KTV-1. The result is a reference; copy it if it must outlast a
// change of eLojas.
const std::string& Planilha::loja() const {
    return eLojas.text();
}

// An empty field gives 0, which differs from the 132 that CalcularNiveis tests for, so it means no
// promotion there.
int Planilha::promoNumerica() const {
    return TextoParaInteiro(ePromoNumerica.text());
}

// ligarTeclas gives these cells the key rule, so a cell left out here would not turn "." into ","
// or move on with Enter. The computed amounts beside the rates, such as vFrete and vIRPJ, are not
// listed, nor are the date fields; ligarTeclas adds eData and eDataEntrada itself. The pointers
// lead to the form's own controls and stay usable after the vector is gone.
std::vector<ui::NumericEdit*> Planilha::celulasDigitaveis() const {
    return {&eNF,
            &ePedido,
            &eDolarEntrada,
            &eDolarEntradaCalculado,
            &eIPI_Entrada,
            &eSubstituicao,
            &ePIS_Entrada,
            &eCofins_Entrada,
            &eFrete,
            &eICMS_Entrada,
            &eValorFabrica,
            &eCAT,
            &eIPI_Saida,
            &eICMS_Saida,
            &ePIS_Saida,
            &eCofins_Saida,
            &eIRPJ,
            &eCSLL,
            &eDespesas,
            &ePREVIDENCIA,
            &eCartaoCredito,
            &eCusto,
            &eFilial,
            &eLucro,
            &eDifBalcao1,
            &eDifBalcao2,
            &VlCalculado1,
            &VlCalculado2,
            &VlCalculado3,
            &VlCalculado4,
            &VlBalcao5,
            &VlBalcao6,
            &vlAtual1,
            &vlAtual2,
            &vlAtual3,
            &vlAtual4,
            &VlAtual5,
            &VlAtual6,
            &vlLambre1,
            &vlLambre2,
            &vlLambre3,
            &vlLambre4,
            &VlLambre5,
            &VlLambre6,
            &vlrFora1,
            &vlrFora2,
            &vlrFora3,
            &vlrFora4,
            &eDolarNegociado,
            &eDolarCalculado,
            &eDolarPago,
            &eDolarRecalculado};
}

} // namespace calc
