/*
 * Computes what a product costs when sold at a given price in one of the price tables.
 * CustoPromocional starts from the factory value and adds expenses and taxes as shares of the
 * price, with most taxes scaled by one common factor and some reduced by the amount already paid
 * on entry. The expense rate comes from DespesaPorTabela, which depends on the table and the kind
 * of product.
 */
#include "saving/custos_tabela.h"

#include "platform/ui/division.h"
#include "pricing/contexto_produto.h"
#include "pricing/planilha.h"

#include <array>

namespace calc {
namespace {

struct DespesaDaTabela {
    double taxa;
    double bikeUsada;
    double categoria; ///< tyre, tube, grease or oil, bicycle or kit
};

// In the order of TabelaPreco: NORMAL, 50000, 60000, 70000, 80000, 90000.
constexpr std::array<DespesaDaTabela, 6> kDespesas{{
    {17, 10, 15},
    {13, 10, 10},
    {14, 10, 12},
    {15, 10, 13},
    {16, 10, 13},
    {17, 10, 14},
}};

} // namespace

double DespesaPorTabela(TabelaPreco tabela, const ContextoProduto& produto, Planilha& planilha) {
    // Done before a rate is chosen, so calling this function changes the sheet for every product,
    // whatever it returns.
    BloquearCelula(planilha.eDespesas);
    // The enumeration value is the row index and is not checked, so a new table needs its row in
    // kDespesas.
    const DespesaDaTabela& despesa = kDespesas[static_cast<size_t>(tabela)];
    // The category goes before BikeUsada: in table 60000 a product with both flags gets 12, not
    // 10.
    if (produto.EhPneu || produto.EhCamara || produto.EhGraxaOuOleo || produto.EhBicicletaOuKit)
        return despesa.categoria;
    if (produto.BikeUsada)
        return despesa.bikeUsada;
    return despesa.taxa;
}

double CustoPromocional(TabelaPreco tabela, double preco, const ContextoProduto& produto,
                        Planilha& planilha) {
    // Values are read through this const reference; the sheet is changed only through
    // DespesaPorTabela.
    const Planilha& p = planilha;
    double fator = 1;
    // From 100 up the factor stays 1. Below that it is 0.5 when ePedido equals eNF, else eNF * 1.4
    // over the price: 50 against a price of 100 gives 0.7.
    if (p.eCAT.value() < 100)
        fator = p.ePedido.value() == p.eNF.value() ? 0.5 : ui::divide(p.eNF.value() * 1.4, preco);

    double ipi = 0;
    if (p.vIPI_Saida.value() > 0)
        ipi = p.vIPI_Saida.value() * fator;

    double icms = 0;
    if (p.eICMS_Saida.value() > 0) {
        icms = preco * p.eICMS_Saida.value() * 0.01;
        if (icms > 0)
            icms = icms * fator - p.vICMS_Entrada.value();
    }

    double pis = 0;
    if (p.ePIS_Saida.value() > 0) {
        pis = preco * p.ePIS_Saida.value() * 0.01 * fator;
        if (p.vPIS_Entrada.value() > 0)
            pis -= p.vPIS_Entrada.value();
    }

    double cofins = 0;
    if (p.eCofins_Saida.value() > 0) {
        cofins = preco * p.eCofins_Saida.value() * 0.01 * fator;
        if (p.vCofins_Entrada.value() > 0)
            cofins -= p.vCofins_Entrada.value();
    }

    double irpj = 0;
    if (p.eIRPJ.value() > 0)
        irpj = preco * p.eIRPJ.value() * 0.01 * fator;

    double csll = 0;
    if (p.eCSLL.value() > 0)
        csll = preco * p.eCSLL.value() * 0.01 * fator;

    double despesas = 0;
    // Expenses are charged on the full price, without the factor: a tyre at 200 in table 50000
    // adds 20.
    const double taxaDespesa = DespesaPorTabela(tabela, produto, planilha);
    if (taxaDespesa > 0)
        despesas = preco * taxaDespesa * 0.01;

    double previdencia = 0;
    if (p.ePREVIDENCIA.value() > 0)
        previdencia = preco * p.ePREVIDENCIA.value() * 0.01 * fator;

    return p.eValorFabrica.value() + despesas + previdencia + irpj + csll + ipi + icms + pis +
           cofins;
}

} // namespace calc
