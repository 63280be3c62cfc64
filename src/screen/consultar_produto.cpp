// The product query of the load and the filling of the sheet, the labels and the product
// context from its first row.

#include "platform/db/query.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/number_format.h"
#include "pricing/motor_calculo.h"
#include "screen/carga_produto.h"
#include "screen/consulta_por_codigo.h"
#include "screen/consultas_produto.h"
#include "screen/form_principal.h"
#include "screen/margem_lucro.h"

#include <string>

namespace calc {

namespace {

/// An imported product: its dollar quotes, and its exit rates editable but out of the way.
void mostrarImportado(Planilha& p, const db::Query& q) {
    // Runs only for Origem 1. It opens no query of its own: the quotes come from the row already
    // fetched, where a product without a calculation has them as 0.
    p.form.control("eDolar").setVisible(true);
    p.eDolarEntrada.setEnabled(true);
    p.eDolarEntradaCalculado.setEnabled(true);
    p.eDolarNegociado.setValue(q.asDouble("dola_negociado"));
    p.eDolarCalculado.setValue(q.asDouble("dola_calculado"));
    p.eDolarPago.setValue(q.asDouble("dola_pago"));
    p.eDolarRecalculado.setValue(q.asDouble("dola_recalculado"));
    // The quote amounts are coalesced to 0 in the query but the quote dates are not, so they can
    // be null. A negotiated quote above 0 proves that a calculation row was joined, and only then
    // are the four dates taken over.
    if (p.eDolarNegociado.value() > 0) {
        p.eDtDolarNegociado.setDate(q.asDate("dola_dt_negociado"));
        p.eDtDolarCalculado.setDate(q.asDate("dola_dt_calculado"));
        p.eDtDolarPago.setDate(q.asDate("dola_dt_pago"));
        p.eDtDolarRecalculado.setDate(q.asDate("dola_dt_recalculado"));
    }
    // Grey does not mean read-only here: the five fields accept typing, but Tab passes over them.
    for (ui::NumericEdit* campo :
         {&p.eIPI_Saida, &p.ePIS_Saida, &p.eCofins_Saida, &p.eDespesas, &p.eCusto}) {
        campo->setReadOnly(false);
        campo->setColor(ui::colors::LockedGrey);
        campo->setTabStop(false);
    }
}

// Has to run before AplicarTravaPromocao, which decides by the promotion shown in ePromoNumerica,
// filled at the end of this function. The five flags arrive as 0 when the product has no
// N_Promocao row.
void lerFlags(TFormPrincipal& tela, const db::Query& q) {
    Planilha& p = tela.motor().planilha();
    ContextoProduto& produto = tela.Produto;
    produto.Flag1 = static_cast<int>(q.asInt("flag1"));
    produto.Flag2 = static_cast<int>(q.asInt("flag2"));
    produto.Flag3 = static_cast<int>(q.asInt("flag3"));
    produto.Flag4 = static_cast<int>(q.asInt("flag4"));
    produto.Flag5 = static_cast<int>(q.asInt("flag5"));
    produto.FlagAbc = q.asString("flagAbc");
    produto.IpiSaidaProduto = q.asDouble("Ipi_Saida");
    // The numbers cross over: flag2 is the numeric promotion and flag1 the commission. With flag1
    // = 3 and flag2 = 7, ePromoNumerica shows 7 and ePromoComissao shows 3.
    produto.NumericaCarregada = produto.Flag2;
    produto.ComissaoCarregada = produto.Flag1;
    // Kept as the fallback for RestaurarCalculo, which uses it when the last calculation has no
    // branch value.
    produto.CustoFilial = q.asDouble("Custo_Filial");
    p.eDespesas.setValue(static_cast<double>(q.asInt("despesa")));
    tela.get<ui::NumericEdit>("ePromoNumerica").setValue(produto.NumericaCarregada);
    tela.get<ui::NumericEdit>("ePromoComissao").setValue(produto.ComissaoCarregada);
}

// Fills the out-of-state prices and both sets of the product's six prices. foraEditavel only ever
// unlocks; with false the fields keep the read-only state they had, which LimparEntradas sets.
void lerPrecos(Planilha& p, const db::Query& q, bool foraEditavel) {
    ui::NumericEdit* fora[] = {&p.vlrFora1, &p.vlrFora2, &p.vlrFora3, &p.vlrFora4};
    for (int i = 0; i < 4; ++i) {
        fora[i]->setValue(q.asDouble("Vintraleo" + std::to_string(i + 1)));
        if (foraEditavel)
            fora[i]->setReadOnly(false);
    }
    p.eDolarEntrada.setValue(q.asDouble("Dolar_Entrada"));
    p.eDolarEntradaCalculado.setValue(q.asDouble("Dolar_Entrada_Calculado"));
    ui::NumericEdit* atuais[] = {&p.vlAtual1, &p.vlAtual2, &p.vlAtual3,
                                 &p.vlAtual4, &p.VlAtual5, &p.VlAtual6};
    ui::NumericEdit* calculados[] = {&p.VlCalculado1, &p.VlCalculado2, &p.VlCalculado3,
                                     &p.VlCalculado4, &p.VlBalcao5,    &p.VlBalcao6};
    for (int i = 0; i < 6; ++i) {
        // Columns count from 1 and the arrays from 0, so i = 4 reads Lambre5 into VlAtual5 and
        // VlBalcao5. Current and calculated prices therefore start out equal. VlCalculado2 is read
        // again for the profit and for the expense amount in RestaurarCalculo.
        const double preco = q.asDouble("Lambre" + std::to_string(i + 1));
        atuais[i]->setValue(preco);
        calculados[i]->setValue(preco);
    }
}

/// "ESTOQUE: 12  -  EMBALAGEM: CAIXA  -  ...  -  CST PIS/COFINS: 01  ".
std::string descricaoItens(const db::Query& q) {
    std::string texto = "ESTOQUE: " + q.asString("Estoque");
    const std::pair<const char*, const char*> partes[] = {{"EMBALAGEM: ", "Embalagem"},
                                                          {"COR: ", "Cor"},
                                                          {"FILO: ", "Filo"},
                                                          {"TIPO: ", "Tipo"},
                                                          {"ORIGEM: ", "Origem"},
                                                          {"CST ICMS: ", "CST_ICMS"},
                                                          {"CST PIS/COFINS: ", "CST_PIS"}};
    // The separator goes in front of each part, so the stock figure needs none and the text ends
    // with just the two closing blanks.
    for (const auto& [titulo, coluna] : partes)
        texto += std::string("  -  ") + titulo + q.asString(coluna);
    return texto + "  ";
}

// Mixes two products: texts, stock, tax codes and the PIS and Cofins rates belong to the normal
// product, while the exit cost belongs to the typed code.
void lerProduto(TFormPrincipal& tela, const db::Query& q) {
    Planilha& p = tela.motor().planilha();
    ContextoProduto& produto = tela.Produto;
    produto.OrigemProduto = static_cast<int>(q.asInt("Origem"));
    produto.FiloProduto = q.asString("Filo");
    produto.CstIcms = q.asString("CST_ICMS");
    produto.CstPis = q.asString("CST_PIS");
    produto.ClasseProduto = q.asString("Classe");

    const std::string nome = q.asString("Nome");
    const std::string fabricante = q.asString("Fabricante");
    // Shows the normal product's code, not the typed one: a typed 5000123 whose Codigo_Referencia
    // is 123 gives "123 ". RestaurarCalculo takes its key from this caption through
    // codigoReferencia, which trims the trailing blank.
    tela.control("lblCodigo").setCaption(q.asString("Codigo_Referencia") + " ");
    tela.control("lblProduto").setCaption(nome + " " + fabricante);
    tela.control("lblItens").setCaption(descricaoItens(q));
    tela.get<ui::ComboBox>("eAutomatico").setText(q.asString("Calc_Auto"));

    const int classe = static_cast<int>(q.asInt("Classe_id"));
    produto.definirCategorias(nome, fabricante, classe);
    if (produto.BikeUsada)
        tela.control("eBikeUsada").setCaption("- BICICLETA USADA -");

    tela.control("Label15").setCaption(ui::formatFloat("#,###,###,###", q.asDouble("Estoque")));
    tela.get<ui::NumericEdit>("eQuantMaxima").setValue(static_cast<double>(q.asInt("Quant1")));
    // These come from left joins, so a table in which the normal product has no copy delivers a
    // null column.
    produto.Cod50 = q.asString("cod50");
    produto.Cod60 = q.asString("cod60");
    produto.Cod70 = q.asString("cod70");
    produto.Cod80 = q.asString("cod80");
    produto.Cod90 = q.asString("cod90");
    // The first price of the normal product; for a promotional copy it can differ from the copy's
    // own Lambre1 on the sheet.
    produto.Preco1NR = q.asDouble("Preco1_NR");
    p.ePIS_Saida.setValue(q.asDouble("PIS_Saida"));
    p.eCofins_Saida.setValue(q.asDouble("Cofins_Saida"));
    p.eCusto.setValue(q.asDouble("Custo_Saida"));
}

} // namespace

// The order of the steps matters: flags before the promotion lock, prices and cost before the
// profit. Both false returns happen before any field of the sheet or the context is written.
bool ConsultarProduto(TFormPrincipal& tela) {
    Planilha& p = tela.motor().planilha();
    const int codigo = p.codigoProduto();
    if (codigo <= 0)
        return false;
    tela.MostrarStatus("Obtendo informações do produto");
    // The row lives in qryLeitura, which the other steps of the load open again for their own
    // statements. Everything needed from it must be read before the next abrirPorCodigo on that
    // pair.
    const db::Query& q =
        abrirPorCodigo(tela.traLeitura, tela.qryLeitura, kSqlConsultaProduto, codigo);
    // Two copies of the product in one table give several rows; the first one is used.
    if (q.eof())
        return false;

    if (q.asInt("Origem") == 1)
        mostrarImportado(p, q);
    // Only ever checks the box; unchecking it for the next product is left to LimparEntradas.
    if (q.asString("Site") == "S")
        tela.get<ui::CheckBox>("eECommerce").setChecked(true); // records nothing
    lerFlags(tela, q);

    // Saving and repeating need both the right and a displayed calculation, while Button5 needs
    // the right alone.
    const bool calculado = tela.get<ui::CheckBox>("chCalculado").checked();
    tela.control("btGravar").setEnabled(tela.PermCalculo && calculado);
    tela.control("btRepetir").setEnabled(tela.PermCalculo && calculado);
    tela.control("Button5").setEnabled(tela.PermCalculo);
    tela.AplicarTravaPromocao();

    // Both ends of the range belong to it: at FERUNDAG the codes 1000000 and 4999999 unlock the
    // out-of-state prices, 999999 and 5000000 do not. The typed code is tested, not the normal
    // product's.
    const bool foraEditavel =
        tela.control("eLojas").text() == "FERUNDAG" && codigo >= 1000000 && codigo <= 4999999;
    lerPrecos(p, q, foraEditavel);
    lerProduto(tela, q);
    // Needs VlCalculado2 from lerPrecos and eCusto from lerProduto, so it has to come after both.
    p.eLucro.setValue(MargemLucro(p.VlCalculado2.value(), p.eCusto.value()));
    return true;
}

} // namespace calc
