// The footer computation on the connected database: the sales grid, the last arrival, the
// copy into a block of the general footer and the profit percentages.

#include "platform/db/query.h"
#include "platform/os/clock.h"
#include "platform/ui/check_box.h"
#include "platform/ui/number_format.h"
#include "platform/ui/numeric_edit.h"
#include "platform/ui/text_functions.h"
#include "pricing/motor_calculo.h"
#include "screen/carga_produto.h"
#include "screen/componentes_tela.h"
#include "screen/consulta_por_codigo.h"
#include "screen/consultas_rodape.h"
#include "screen/form_principal.h"
#include "screen/layout_principal.h"
#include "screen/rodape.h"
#include "screen/rodape_partes.h"
#include "store/store_registry.h"

#include <array>
#include <optional>
#include <string>

namespace calc {

namespace {

constexpr const char* kFormatoQuantidade = "#,###,##0";
constexpr const char* kFormatoValor = "#,###,##0.00";
constexpr const char* kFormatoPercentual = "#,###,##0.0";

// Columns 0 to 4 are the ones colunaDoCodigo returns, normal and tables 50 to 80. Cash and total
// follow them, so both constants also serve as the end of the loops that sum the columns before
// them.
constexpr std::size_t kColunaAVista = 5;
constexpr std::size_t kColunaTotal = 6;
// Upper limits in days, inclusive, matched by index with kLinhasRodape; the two must have the same
// length and order.
constexpr std::array<int, 3> kDiasDoPeriodo = {30, 90, 366};

/// The grid cells are their own accumulators: the shown text is read back, added to and
/// written again in the cell's format, so sums carry the display precision.
double valorDe(const ui::Control& celula) {
    return ui::TextoParaValor(celula.caption());
}

void somar(ui::Control& celula, double parcela, const char* formato) {
    // Rounding happens at every addition: a value cell showing 10 still shows 10 after three
    // additions of 0.004. The sum starts from whatever the cell shows, so adding the same rows
    // again without clearing the cells doubles them.
    celula.setCaption(ui::formatFloat(formato, valorDe(celula) + parcela));
}

/// The grid column of a code: normal (below 5000000), tables 50 to 80; none from 9000000 on.
std::optional<std::size_t> colunaDoCodigo(std::int64_t codigo) {
    if (codigo < 5000000)
        return 0;
    if (codigo >= 9000000)
        return std::nullopt;
    // Column 0 belongs to the normal product, so 6 200 000 gives 6 - 4 = 2, the column of table
    // 60.
    return static_cast<std::size_t>(codigo / 1000000 - 4);
}

// The periods are cumulative: a row 45 days old is added to the 90 and 366 day lines but not to
// the 30 day one, and a row older than 366 days to none.
void somarPorPeriodo(TFormPrincipal& tela, std::size_t coluna, double quantidade, int dias) {
    for (std::size_t periodo = 0; periodo < kLinhasRodape.size(); ++periodo)
        if (dias <= kDiasDoPeriodo[periodo])
            somar(tela.control(kLinhasRodape[periodo].quantidades[coluna]), quantidade,
                  kFormatoQuantidade);
}

/// Each period's total is its normal and table cells, without cash; the transfer total is
/// all six transfer cells.
void atualizarTotais(TFormPrincipal& tela) {
    for (const LinhaRodape& linha : kLinhasRodape) {
        double total = 0;
        // Stops before the cash column because a cash sale of a code below 9 000 000 already
        // stands in one of columns 0 to 4 and would count twice. A cash sale of a 90 000 code
        // shows under cash but is not part of this total.
        for (std::size_t coluna = 0; coluna < kColunaAVista; ++coluna)
            total += valorDe(tela.control(linha.quantidades[coluna]));
        tela.control(linha.quantidades[kColunaTotal])
            .setCaption(ui::formatFloat(kFormatoQuantidade, total));
    }
    double transferencias = 0;
    for (std::size_t coluna = 0; coluna < kColunaTotal; ++coluna)
        transferencias += valorDe(tela.control(kTransferenciasRodape[coluna]));
    tela.control(kTransferenciasRodape[kColunaTotal])
        .setCaption(ui::formatFloat(kFormatoQuantidade, transferencias));
}

// Adds one row of the sales query to the grid. Quantities depend on the code, the type and the
// payment, while sales value and profit depend only on the age of the row.
void somarLinha(TFormPrincipal& tela, const db::Query& q) {
    const double quantidade = q.asDouble("quant");
    const int dias = static_cast<int>(q.asInt("dias"));
    const bool transferencia = q.asString("tipo") == "TRANSFERENCIA";
    // A transfer goes to the single transfer line whatever its age; a sale goes to each period
    // that covers it. Codes from 9 000 000 on have no column and add nothing here.
    if (const std::optional<std::size_t> coluna = colunaDoCodigo(q.asInt("codigo"))) {
        if (transferencia)
            somar(tela.control(kTransferenciasRodape[*coluna]), quantidade, kFormatoQuantidade);
        else
            somarPorPeriodo(tela, *coluna, quantidade, dias);
    }
    // Cash sales count whatever the table, 90 000 included.
    if (lerInteiro(q.asString("pag")) == 1 && !transferencia)
        somarPorPeriodo(tela, kColunaAVista, quantidade, dias);
    // Totals are rebuilt from the cells and overwritten, not added to, so running this after each
    // row does not inflate them.
    atualizarTotais(tela);

    // Sales value and profit count every row, transfers included, by the workstation's day.
    const long idade = os::daysBetween(q.asDate("data"), os::today());
    // The limits are the same as for the quantities, but those use the query's dias. Where the two
    // day counts differ, a row near a limit can have its quantity in one period and its value in
    // another.
    for (std::size_t periodo = 0; periodo < kLinhasRodape.size(); ++periodo) {
        if (idade > kDiasDoPeriodo[periodo])
            continue;
        somar(tela.control(kLinhasRodape[periodo].vendas), q.asDouble("vendas"), kFormatoValor);
        somar(tela.control(kLinhasRodape[periodo].lucro), q.asDouble("lucro"), kFormatoValor);
    }
}

/// The block of the general footer that the checked store button fills, if any.
const BlocoCompras* blocoMarcado(TFormPrincipal& tela) {
    // The first checked button decides. If its store has no block in kBlocosCompras the search
    // ends with nullptr, and the other buttons are not looked at.
    for (const Store& loja : kStores) {
        if (!tela.get<ui::RadioButton>(loja.footerButton).checked())
            continue;
        for (const BlocoCompras& bloco : kBlocosCompras)
            if (bloco.loja == loja.code)
                return &bloco;
        return nullptr;
    }
    return nullptr;
}

// Copies the main footer as it is shown now into the block's controls, whose names nomeNoBloco
// derives from the main ones. It therefore has to run after the sales and the arrival are on
// screen.
void copiarParaBloco(TFormPrincipal& tela, const BlocoCompras& bloco) {
    const auto copiarLegenda = [&](std::string_view nome) {
        tela.control(nomeNoBloco(nome, bloco)).setCaption(tela.control(nome).caption());
    };
    for (std::string_view rotulo : kRotulosChegada)
        copiarLegenda(rotulo);
    for (const LinhaRodape& linha : kLinhasRodape) {
        for (std::string_view celula : linha.quantidades)
            copiarLegenda(celula);
        for (std::string_view celula : {linha.vendas, linha.lucro, linha.percentual})
            copiarLegenda(celula);
    }
    // Groups with fewer fields carry empty names, which stand for no control and are skipped.
    const auto copiarValor = [&](std::string_view nome) {
        if (!nome.empty())
            tela.get<ui::NumericEdit>(nomeNoBloco(nome, bloco))
                .setValue(tela.get<ui::NumericEdit>(nome).value());
    };
    for (const GrupoPromocional& grupo : kGruposPromocionais) {
        copiarLegenda(grupo.rotuloCodigo);
        for (std::string_view campo : grupo.valores)
            copiarValor(campo);
        for (std::string_view campo : grupo.quantidades)
            copiarValor(campo);
    }
    // The percentages copied above are those shown before this run's were worked out, so they are
    // computed again from the block's own profit and sales cells.
    calcularPercentuais(tela, bloco.sufixo);
}

} // namespace

// Opens the query on traLeitura and qryLeitura, the same pair lerChegada uses, so the rows must be
// summed before the arrival is read.
void somarVendas(TFormPrincipal& tela, int referencia) {
    somarLinhasVendas(
        tela, abrirPorCodigo(tela.traLeitura, tela.qryLeitura, kSqlVendasRodape, referencia));
}

void somarLinhasVendas(TFormPrincipal& tela, db::Query& q) {
    tela.MostrarStatus("Rodapé.... Mostrando valores");
    // Rewinds first, so a query that was already read through is summed from its first row.
    for (q.first(); !q.eof(); q.next())
        somarLinha(tela, q);
}

std::optional<Chegada> lerChegada(TFormPrincipal& tela, int referencia) {
    return primeiraChegada(
        abrirPorCodigo(tela.traLeitura, tela.qryLeitura, kSqlChegadaRodape, referencia));
}

// Looks at the current row only and does not move the cursor, so the order of the query decides
// which arrival is shown. The supplier names the origin, and the remarks stand in when it is
// empty.
std::optional<Chegada> primeiraChegada(const db::Query& q) {
    if (q.eof())
        return std::nullopt;
    std::string origem = q.asString("fornecedor");
    if (origem.empty())
        origem = q.asString("obs");
    return Chegada{.data = q.asDate("data"),
                   .quantidade = q.asString("quant"),
                   .estoqueAnterior = std::to_string(q.asInt("estoque_anterior")),
                   .origem = std::move(origem)};
}

void mostrarChegada(TFormPrincipal& tela, const std::optional<Chegada>& chegada) {
    if (!chegada) {
        tela.control("Label12").setCaption("");
        tela.control("Label13").setCaption("");
        tela.control("LblUltimaChegada").setCaption("Não houve lançamentos desse código");
        return;
    }
    tela.control("Label12").setCaption(os::formatDate(chegada->data));
    // The date also goes into the engine's sheet, not just onto the label, so this display step
    // changes a field of the calculation.
    tela.motor().planilha().eDataEntrada.setDate(chegada->data);
    tela.control("Label13").setCaption(chegada->estoqueAnterior);
    tela.control("LblUltimaChegada").setCaption(chegada->origem);
    tela.control("Label17").setCaption(chegada->quantidade);
}

// Works on the main footer with an empty suffix and on a store's block with that block's suffix.
// It reads the shown captions, so the profit and sales cells must be filled first.
void calcularPercentuais(TFormPrincipal& tela, std::string_view sufixo) {
    const auto nome = [sufixo](std::string_view base) {
        return std::string(base) + std::string(sufixo);
    };
    // All periods are reset first, so one without sales or profit ends at zero instead of keeping
    // an earlier product's percentage.
    for (const LinhaRodape& linha : kLinhasRodape)
        tela.control(nome(linha.percentual)).setCaption("0,0");
    for (const LinhaRodape& linha : kLinhasRodape) {
        const double lucro = valorDe(tela.control(nome(linha.lucro)));
        const double vendas = valorDe(tela.control(nome(linha.vendas)));
        // A profit of 250 on sales of 1000 gives 25.0. Each period is judged alone, and a negative
        // profit gives a negative percentage.
        if (lucro != 0 && vendas != 0)
            tela.control(nome(linha.percentual))
                .setCaption(ui::formatFloat(kFormatoPercentual, lucro / vendas * 100));
    }
}

// Without a product code nothing is read or changed. Otherwise sales come first, then the arrival,
// then the copy into the checked store's block, which happens only while panCompras is visible.
// The main footer's percentages are computed last.
void CalcularRodape(TFormPrincipal& tela) {
    if (tela.motor().planilha().codigoProduto() <= 0)
        return;
    tela.MostrarStatus("Rodapé.... Colhendo informações de Vendas");
    const int referencia = codigoReferencia(tela);
    tela.MostrarStatus("Rodapé.... Colhendo informações de Vendas nos últimos 366 dias");
    somarVendas(tela, referencia);
    tela.MostrarStatus("Rodapé... Última Chegada e estoque");
    mostrarChegada(tela, lerChegada(tela, referencia));
    if (tela.control("panCompras").visible())
        if (const BlocoCompras* bloco = blocoMarcado(tela))
            copiarParaBloco(tela, *bloco);
    tela.control("Panel1").setVisible(false);
    calcularPercentuais(tela, "");
}

void AIBKVLAfterConnect(TFormPrincipal& tela) {
    // A sales value of 0 makes the division fail, and then none of the three is shown.
    for (const LinhaRodape& linha : kLinhasRodape) {
        // One period without sales sets all three to zero, unlike calcularPercentuais, which
        // leaves out only the period concerned.
        if (valorDe(tela.control(linha.vendas)) == 0) {
            for (const LinhaRodape& zerada : kLinhasRodape)
                tela.control(zerada.percentual).setCaption("0,0");
            return;
        }
    }
    // Reached only when every sales value differs from 0, so the division is defined; a profit of
    // 0 is formatted like any other value.
    for (const LinhaRodape& linha : kLinhasRodape)
        tela.control(linha.percentual)
            .setCaption(
                ui::formatFloat(kFormatoPercentual, valorDe(tela.control(linha.lucro)) /
                                                        valorDe(tela.control(linha.vendas)) * 100));
}

} // namespace calc
