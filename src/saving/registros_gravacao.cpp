/*
 * Writes the database records of one saved calculation: the product's own row, the calculation
 * record and the promotional row in Tabela. Each function takes its prices from the caller's
 * ValoresGravacao, adds what it reads from the sheet or the product context, and runs a fixed
 * statement through executarIsolada. AtualizarProduto and GravarRegistroCalculo share Qry_Geral,
 * so each sets its statement anew; GravarLinhaTabela works on qryGeral. The three commit
 * separately, so a failure in one does not undo another that has finished.
 */
#include "saving/registros_gravacao.h"

#include "platform/db/query.h"
#include "platform/os/clock.h"
#include "platform/ui/check_box.h"
#include "platform/ui/form.h"
#include "pricing/contexto_produto.h"
#include "pricing/motor_calculo.h"
#include "pricing/planilha.h"
#include "pricing/taxa_comissao.h"
#include "saving/conversao.h"
#include "saving/custos_tabela.h"
#include "saving/instrucao_isolada.h"
#include "saving/instrucoes_gravacao.h"
#include "screen/form_principal.h"
#include "screen/margem_lucro.h"
#include "store/store_registry.h"

#include <cmath>
#include <string>

namespace calc {
namespace {

/// Binds ":<prefixo>1" … ":<prefixo>N" to the values in order.
template <class Valores>
void numerados(db::Query& query, std::string_view prefixo, const Valores& valores) {
    // Numbering starts at 1 as the parameters do: prefix "Quant" with four values binds Quant1 to
    // Quant4. The statement that has these names must be set before the call.
    int numero = 1;
    for (const auto& valor : valores) {
        const std::string nome = std::string(prefixo) + std::to_string(numero++);
        // The element type picks the setter at compile time, so quantities are bound as integers
        // and prices as doubles.
        if constexpr (std::is_integral_v<std::decay_t<decltype(valor)>>)
            query.setInt(nome, valor);
        else
            query.setDouble(nome, valor);
    }
}

/// The whole-number part of a cell's value.
std::int64_t parteInteira(const ui::NumericEdit& celula) {
    // Truncation drops the fraction without rounding: 12.9 gives 12.
    return static_cast<std::int64_t>(std::trunc(celula.value()));
}

/// Rounded to 4 decimals by adding a half and truncating, as the Cofins record column is.
double quatroDecimais(double valor) {
    // 1.23456 becomes 12345.6, then 12346.1 with the half, and 12346 after truncation, which gives
    // 1.2346.
    return std::trunc(valor * 10000 + 0.5) / 10000;
}

} // namespace

void AtualizarProduto(TFormPrincipal& tela, int codigo, const Quantidades& quantidades,
                      const ValoresGravacao& valores) {
    Planilha& p = tela.motor().planilha();
    const ContextoProduto& produto = tela.Produto;
    // The expense follows the table of the code being written, so a copy can get another one than
    // its normal product. GravarRegistroCalculo takes the sheet's eDespesas cell instead.
    const double despesa = DespesaPorTabela(tabelaDoCodigo(codigo), produto, p);
    const bool noSite = tela.get<ui::CheckBox>("eECommerce").checked();

    db::Query& q = tela.Qry_Geral;
    q.setSql(kAtualizarProduto);
    numerados(q, "Lambre", valores.precos);
    numerados(
        q, "Vintraleo",
        std::array{p.vlrFora1.value(), p.vlrFora2.value(), p.vlrFora3.value(), p.vlrFora4.value()});
    // The sheet's current prices go into the LambreAnt columns in the same statement that stores
    // the new ones in Lambre1 to Lambre6, so the row holds both.
    numerados(
        q, "LambreAnt",
        std::array{p.vlAtual1.value(), p.vlAtual2.value(), p.vlAtual3.value(), p.vlAtual4.value()});
    q.setInt("Cat", parteInteira(p.eCAT));
    q.setDouble("Custo_Filial", p.eFilial.value());
    q.setDouble("Custo_Saida", valores.custo);
    q.setDouble("Despesa", despesa);
    q.setDouble("Preco_Fabrica", p.eValorFabrica.value());
    numerados(q, "Quant", quantidades);
    q.setDouble("Comissao", TaxaComissao(codigo, produto.NomeProduto, produto.ClasseProduto));
    q.setDouble("Dolar_Entrada", p.eDolarEntrada.value());
    q.setDouble("Dolar_Entrada_Calculado", p.eDolarEntradaCalculado.value());
    q.setText("Site", noSite ? "S" : "N");
    q.setInt("Codigo", codigo);
    executarIsolada(tela.Tra_Geral, q);
}

void GravarRegistroCalculo(TFormPrincipal& tela, int codigo, const ValoresGravacao& valores) {
    if (codigo == 0)
        return;
    const Planilha& p = tela.motor().planilha();
    // The clock is read once, so that date and time belong to the same moment, also around
    // midnight.
    const os::DateTime agora = os::now();
    // The visibility of eDolar decides whether the eight dollar columns take the sheet's cells or
    // zeros and empty dates. All eight are bound either way, so an old record's dollar figures are
    // not kept.
    const bool comDolar = tela.control("eDolar").visible();

    db::Query& q = tela.Qry_Geral;
    q.setSql(kGravarRegistroCalculo);
    q.setInt("Codigo", codigo);
    q.setText("Loja", kTableRowStoreCode);
    q.setDate("Data", agora.date);
    q.setTime("Hora", agora.time);
    q.setText("Usuario", tela.UsuarioSessao);
    q.setDate("Dt_Entrada", p.eDataEntrada.date());
    q.setDouble("Nota_Fiscal", p.eNF.value());
    q.setDouble("IPI", p.eIPI_Entrada.value());
    q.setDouble("Frete", p.eFrete.value());
    q.setDouble("Pedido", p.ePedido.value());
    q.setInt("CAT", parteInteira(p.eCAT));
    q.setDouble("ICM_Saida", p.eICMS_Saida.value());
    q.setDouble("ICM_Entrada", p.eICMS_Entrada.value());
    q.setDouble("Despesa", p.eDespesas.value());
    q.setDouble("Custo_Saida", valores.custo);
    // The margin is taken from the 30-day price and the cost being written, not from a cell of the
    // sheet.
    q.setDouble("Lucro", MargemLucro(valores.P2(), valores.custo));
    // Index 0 is the cash price, so the terms run from 0 to 3 and the counter prices are 4 and 5.
    q.setDouble("Vlr_AVista", valores.precos[0]);
    q.setDouble("Vlr_30dd", valores.precos[1]);
    q.setDouble("Vlr_3060dd", valores.precos[2]);
    q.setDouble("Vlr_306090dd", valores.precos[3]);
    q.setDouble("Vlr_BALCAO1", valores.precos[4]);
    q.setDouble("Vlr_BALCAO2", valores.precos[5]);
    q.setText("Lancado", "SIM");
    q.setDouble("Vlr_IPI", p.vIPI_Entrada.value());
    q.setDouble("Vlr_ICME", p.vICMS_Entrada.value());
    q.setDouble("Substituicao", p.eSubstituicao.value());
    q.setDouble("Pis", p.ePIS_Entrada.value());
    q.setDouble("Cofins", p.eCofins_Entrada.value());
    q.setDouble("Valor_Fabrica", p.eValorFabrica.value());
    q.setDouble("Vlr_Frete", p.vFrete.value());
    q.setDouble("Vlr_Filial", p.eFilial.value());
    q.setDouble("Vlr_ICMS", p.vICMS_Saida.value());
    q.setDouble("Vlr_PIS", p.vPIS_Entrada.value());
    q.setDouble("Vlr_Cofins", p.vCofins_Entrada.value());
    q.setDouble("Pis_Saida", p.vPIS_Saida.value());
    q.setDouble("Vlr_Financeiro", p.vSubstituicao.value());
    q.setDouble("Cofins_Saida", quatroDecimais(p.vCofins_Saida.value()));
    q.setDouble("IPI_Saida", p.eIPI_Saida.value());
    q.setDouble("Vlr_IPI_Saida", p.vIPI_Saida.value());
    q.setDouble("dola_negociado", comDolar ? p.eDolarNegociado.value() : 0);
    q.setDouble("dola_calculado", comDolar ? p.eDolarCalculado.value() : 0);
    q.setDouble("dola_pago", comDolar ? p.eDolarPago.value() : 0);
    q.setDouble("dola_recalculado", comDolar ? p.eDolarRecalculado.value() : 0);
    // Without dollar quotes the dates keep the store's "no date", 1 January 1900.
    q.setDate("dola_dt_negociado", comDolar ? p.eDtDolarNegociado.date() : os::Date());
    q.setDate("dola_dt_calculado", comDolar ? p.eDtDolarCalculado.date() : os::Date());
    q.setDate("dola_dt_pago", comDolar ? p.eDtDolarPago.date() : os::Date());
    q.setDate("dola_dt_recalculado", comDolar ? p.eDtDolarRecalculado.date() : os::Date());
    executarIsolada(tela.Tra_Geral, q);
}

void GravarLinhaTabela(TFormPrincipal& tela, int codigo, const Quantidades& quantidades,
                       std::string_view promocao, const ValoresGravacao& valores) {
    const ContextoProduto& produto = tela.Produto;
    // This is the code of the normal product on screen, while codigo is that of the copy; they end
    // up in codref and codigo.
    const int codigoNormal = inteiroDoTexto(tela.control("lblCodigo").caption());

    db::Query& q = tela.qryGeral;
    q.setSql(kGravarLinhaTabela);
    q.setText("promocao", promocao);
    q.setText("loja", kTableRowStoreCode);
    // Just the four term prices are passed; the Tabela row takes no counter price or cost from
    // here.
    numerados(
        q, "valor",
        std::array{valores.precos[0], valores.precos[1], valores.precos[2], valores.precos[3]});
    numerados(q, "quant", quantidades);
    q.setInt("codigo", codigo);
    q.setText("classe", produto.ClasseProduto);
    q.setText("nome", produto.NomeProduto);
    q.setText("filo", produto.FiloProduto);
    q.setInt("codref", codigoNormal);
    executarIsolada(tela.traGeral, q);
}

} // namespace calc
