#pragma once

#include "platform/ui/date_picker.h"
#include "platform/ui/form.h"
#include "platform/ui/numeric_edit.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

/// Locks a rate cell set by a rule: read-only, grey (14540253), out of the Tab order.
void BloquearCelula(ui::NumericEdit& celula);
/// Unlocks a rate cell: editable, white (16777215), in the Tab order.
void LiberarCelula(ui::NumericEdit& celula);

/// The whole number written in `texto` (optional sign, digits, blanks around); nothing for
/// any other text and for numbers beyond the 32-bit range.
std::optional<int> lerInteiro(std::string_view texto);
/// lerInteiro, 0 when the text is not a whole number.
int TextoParaInteiro(std::string_view texto);

/// Typed access to the calculation sheet of a form: every cell by its name. Reading and
/// writing follow the cell rules of ui::NumericEdit (writes round to the cell's decimals).
class Planilha {
public:
    /// Finds the cells on `form`, and eCodigo, eLojas and ePromoNumerica; throws
    /// platform::Error naming the first control that is missing or of another kind.
    explicit Planilha(ui::Form& form);

    /// eCodigo as an integer; 0 when it is not a number.
    int codigoProduto() const;
    /// The store code shown in eLojas; empty when none is selected.
    const std::string& loja() const;
    /// ePromoNumerica as an integer; 0 when it is not a number.
    int promoNumerica() const;
    /// Every cell but the value cells of the taxes, which only the engine writes.
    std::vector<ui::NumericEdit*> celulasDigitaveis() const;

    ui::Form& form;
    ui::Control& eCodigo;
    ui::Control& eLojas;
    ui::Control& ePromoNumerica;

    // Purchase inputs.
    ui::DatePicker& eDataEntrada;
    ui::NumericEdit& eNF;
    ui::NumericEdit& ePedido;
    ui::NumericEdit& eDolarEntrada;
    ui::NumericEdit& eDolarEntradaCalculado;

    // Taxes and costs on entry.
    ui::NumericEdit& eIPI_Entrada;
    ui::NumericEdit& vIPI_Entrada;
    ui::NumericEdit& eSubstituicao;
    ui::NumericEdit& vSubstituicao;
    ui::NumericEdit& ePIS_Entrada;
    ui::NumericEdit& vPIS_Entrada;
    ui::NumericEdit& eCofins_Entrada;
    ui::NumericEdit& vCofins_Entrada;
    ui::NumericEdit& eFrete;
    ui::NumericEdit& vFrete;
    ui::NumericEdit& eICMS_Entrada;
    ui::NumericEdit& vICMS_Entrada;
    ui::NumericEdit& eValorFabrica;

    // Taxes and costs on exit.
    ui::NumericEdit& eCAT;
    ui::NumericEdit& eIPI_Saida;
    ui::NumericEdit& vIPI_Saida;
    ui::NumericEdit& eICMS_Saida;
    ui::NumericEdit& vICMS_Saida;
    ui::NumericEdit& ePIS_Saida;
    ui::NumericEdit& vPIS_Saida;
    ui::NumericEdit& eCofins_Saida;
    ui::NumericEdit& vCofins_Saida;
    ui::NumericEdit& eIRPJ;
    ui::NumericEdit& vIRPJ;
    ui::NumericEdit& eCSLL;
    ui::NumericEdit& vCSLL;
    ui::NumericEdit& eDespesas;
    ui::NumericEdit& vDespesas;
    ui::NumericEdit& ePREVIDENCIA;
    ui::NumericEdit& vPrevidencia;
    ui::NumericEdit& eCartaoCredito;
    ui::NumericEdit& vCartaoCredito;

    // Results.
    ui::NumericEdit& eCusto;
    ui::NumericEdit& eFilial;
    ui::NumericEdit& eLucro;
    ui::NumericEdit& eDifBalcao1;
    ui::NumericEdit& eDifBalcao2;

    // Price levels: calculated, current, LAMBRE and out-of-state columns.
    ui::NumericEdit& VlCalculado1;
    ui::NumericEdit& VlCalculado2;
    ui::NumericEdit& VlCalculado3;
    ui::NumericEdit& VlCalculado4;
    ui::NumericEdit& VlBalcao5;
    ui::NumericEdit& VlBalcao6;
    ui::NumericEdit& vlAtual1;
    ui::NumericEdit& vlAtual2;
    ui::NumericEdit& vlAtual3;
    ui::NumericEdit& vlAtual4;
    ui::NumericEdit& VlAtual5;
    ui::NumericEdit& VlAtual6;
    ui::NumericEdit& vlLambre1;
    ui::NumericEdit& vlLambre2;
    ui::NumericEdit& vlLambre3;
    ui::NumericEdit& vlLambre4;
    ui::NumericEdit& VlLambre5;
    ui::NumericEdit& VlLambre6;
    ui::NumericEdit& vlrFora1;
    ui::NumericEdit& vlrFora2;
    ui::NumericEdit& vlrFora3;
    ui::NumericEdit& vlrFora4;

    // Dollar quotes and the dates of their information.
    ui::NumericEdit& eDolarNegociado;
    ui::NumericEdit& eDolarCalculado;
    ui::NumericEdit& eDolarPago;
    ui::NumericEdit& eDolarRecalculado;
    ui::DatePicker& eDtDolarNegociado;
    ui::DatePicker& eDtDolarCalculado;
    ui::DatePicker& eDtDolarPago;
    ui::DatePicker& eDtDolarRecalculado;
};

} // namespace calc
