// The steps of the load around the product query: the last-calculation line, the main
// store's prices and the inputs of the last calculation.

#include "platform/os/clock.h"
#include "platform/ui/number_format.h"
#include "pricing/motor_calculo.h"
#include "screen/carga_produto.h"
#include "screen/consulta_por_codigo.h"
#include "screen/consultas_produto.h"
#include "screen/form_principal.h"
#include "store/connection_switch.h"

#include <cmath>
#include <string>

namespace calc {

namespace {

/// True when the connection is on the main store's database, compared as the load always
/// did: the connected name in lower case against the location as configured.
bool naLambre(const TFormPrincipal& tela) {
    return namedInLowerCase(tela.AIBKVL, tela.Locais.ofStore("LAMBRE"));
}

// Expects the connection to be on the main store already. The statement joins Calculo with an
// inner join, so a product that exists there without a calculation gives no row, just like an
// unknown code.
void lerPrecosLambre(TFormPrincipal& tela) {
    Planilha& p = tela.motor().planilha();
    const db::Query& q =
        abrirPorCodigo(tela.traLeitura, tela.qryLeitura, kSqlPrecosLambre, p.codigoProduto());
    ui::NumericEdit* campos[] = {&p.vlLambre1, &p.vlLambre2, &p.vlLambre3,
                                 &p.vlLambre4, &p.VlLambre5, &p.VlLambre6};
    ui::Control& lucro = tela.control("LabelLucroLambre");
    if (q.eof()) {
        // Zeros replace the figures of the product loaded before, which would otherwise stay on
        // the screen beside the new one.
        for (ui::NumericEdit* campo : campos)
            campo->setValue(0);
        lucro.setCaption("Produtos não calculado na Lambre");
        return;
    }
    for (int i = 0; i < 6; ++i)
        campos[i]->setValue(q.asDouble("Lambre" + std::to_string(i + 1)));
    lucro.setCaption("Lucro Lambre: " + ui::formatFloat("#,##0.00", q.asDouble("Lucro")));
}

} // namespace

// Reads the newest log row without testing for eof; with no entry the fixed words of the caption
// remain around two empty parts.
void UltimoCalculo(TFormPrincipal& tela) {
    tela.MostrarStatus("Verificando último cálculo do produto");
    const db::Query& q = abrirPorCodigo(tela.traLeitura, tela.qryLeitura, kSqlUltimoCalculo,
                                        tela.motor().planilha().codigoProduto());
    tela.control("Label57").setCaption("Último Cálculo: " + q.asString("usuario") + " em " +
                                       q.asString("data_hora"));
    // FormKeyDown lets F5 save only while this is true, so after a load an input has to be left
    // first. A database error above skips this line and the flag keeps its value.
    tela.EntradasAlteradas = false;
}

void PrecosLambre(TFormPrincipal& tela) {
    // Has to be noted before the switch: afterwards the connection would name the main store's
    // database and the way back would be lost.
    tela.BancoAtual = tela.AIBKVL.databaseName();
    tela.MostrarStatus("Colhendo informações da Lambre");
    // Coming back is decided against the working database itself: the lower-case test
    // above never recognises a location written with capitals, and the connection would
    // stay on the main store, where the next save would go.
    const auto voltarAoBanco = [&tela] {
        // A failed switch can leave the connection closed, hence the test for it besides the
        // comparison of names. If the right database is still open, nothing is reconnected.
        if (!tela.AIBKVL.connected() || tela.AIBKVL.databaseName() != tela.BancoAtual)
            connectTo(tela.AIBKVL, tela.BancoAtual);
    };
    try {
        // A false answer from naLambre costs no more than a switch to the store's configured
        // location.
        if (!naLambre(tela))
            connectToStore(tela.AIBKVL, tela.Locais, "LAMBRE");
        lerPrecosLambre(tela);
    } catch (...) {
        // Goes back before the error travels on, so the handler finds the working database
        // connected. If the return itself fails, its error leaves instead of the first one.
        voltarAoBanco();
        throw;
    }
    // For the main store itself the connection is already where the clerk works, so it stays.
    if (tela.control("eLojas").text() != "LAMBRE")
        voltarAoBanco();
}

// Depends on ConsultarProduto having run: it takes the code from lblCodigo and later uses
// eDespesas, VlCalculado2 and CustoFilial. A promotional copy thus gets the calculation of its
// normal product.
void RestaurarCalculo(TFormPrincipal& tela) {
    Planilha& p = tela.motor().planilha();
    ContextoProduto& produto = tela.Produto;
    tela.MostrarStatus("Verificando último cálculo do produto");
    const db::Query& q = abrirPorCodigo(tela.traLeitura, tela.qryLeitura, kSqlRestaurarCalculo,
                                        codigoReferencia(tela));
    // The saved CAT replaces the field only when its whole part is below 1: 0.9 is overwritten, 1
    // stays.
    if (std::trunc(p.eCAT.value()) < 1)
        p.eCAT.setValue(static_cast<double>(q.asInt("CAT")));
    if (q.eof()) {
        p.eICMS_Entrada.setValue(produto.IcmsEntradaPadrao);
        p.eDataEntrada.setDate(os::today());
        produto.ProdutoNovo = true;
        return;
    }
    produto.ProdutoNovo = false;
    p.eNF.setValue(q.asDouble("Nota_Fiscal"));
    p.ePedido.setValue(q.asDouble("Pedido"));
    p.eIPI_Entrada.setValue(q.asDouble("IPI"));
    p.eSubstituicao.setValue(q.asDouble("Substituicao"));
    p.ePIS_Entrada.setValue(q.asDouble("PIS"));
    p.eCofins_Entrada.setValue(q.asDouble("Cofins"));
    p.eFrete.setValue(q.asDouble("Frete"));
    p.eICMS_Entrada.setValue(q.asDouble("ICM_Entrada"));
    p.eValorFabrica.setValue(q.asDouble("Valor_Fabrica"));
    p.eFilial.setValue(q.asDouble("Vlr_Filial"));
    // Field and context end up with the same branch cost. A saved 12.50 replaces a product cost of
    // 10 in both; a saved 0 leaves 10 in the context and copies it to the field.
    if (p.eFilial.value() != 0)
        produto.CustoFilial = p.eFilial.value();
    else
        p.eFilial.setValue(produto.CustoFilial);
    p.eICMS_Saida.setValue(q.asDouble("ICM_Saida"));
    p.vSubstituicao.setValue(q.asDouble("Vlr_Financeiro"));
    p.vPIS_Entrada.setValue(q.asDouble("Vlr_PIS"));
    p.vPIS_Saida.setValue(q.asDouble("Pis_Saida"));
    p.vCofins_Entrada.setValue(q.asDouble("Vlr_Cofins"));
    p.vCofins_Saida.setValue(q.asDouble("Cofins_Saida"));
    p.vIPI_Entrada.setValue(q.asDouble("Vlr_IPI"));
    p.vFrete.setValue(q.asDouble("Vlr_Frete"));
    p.vICMS_Entrada.setValue(q.asDouble("Vlr_ICME"));
    p.vICMS_Saida.setValue(q.asDouble("Vlr_ICMS"));
    p.vIPI_Saida.setValue(q.asDouble("Vlr_IPI_Saida"));
    // Worked out afresh rather than read from the row: a price of 200 with expenses of 5 % gives
    // 10. A rate of 0 or less leaves 0.
    p.vDespesas.setValue(0);
    if (p.eDespesas.value() > 0)
        p.vDespesas.setValue(p.VlCalculado2.value() * p.eDespesas.value() / 100);
}

} // namespace calc
