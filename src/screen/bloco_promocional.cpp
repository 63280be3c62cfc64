/*
 * Spreads the rows of one query, a product and its copies, over the screen groups of their tables.
 * PreencherCopiasPromocionais turns each row's code into a group index, and mostrarCopia uses that
 * index in both kGruposPromocionais, for the control names, and kColunasCopia, for the price
 * columns, so the two arrays must keep the same order. The loop reads from the screen's shared
 * qryLeitura, which must not be reopened until the last row is shown.
 */
#include "screen/bloco_promocional.h"

#include "platform/db/query.h"
#include "platform/ui/check_box.h"
#include "platform/ui/number_format.h"
#include "platform/ui/numeric_edit.h"
#include "screen/carga_produto.h"
#include "screen/componentes_tela.h"
#include "screen/consulta_por_codigo.h"
#include "screen/consultas_produto.h"
#include "screen/form_principal.h"

#include <array>
#include <optional>
#include <string>

namespace calc {

namespace {

/// What a copy's row shows in its table's group, beside kGruposPromocionais.
struct ColunasCopia {
    std::array<const char*, 2> precos; ///< the price column of each value field
    bool rotuloSegue;                  ///< the code label is enabled with the fields
};

constexpr std::array<ColunasCopia, 5> kColunasCopia = {{
    {{"Lambre2", nullptr}, true},    // 50: eVlr50
    {{"Lambre1", "Lambre2"}, false}, // 60: eVlr60, eVlr602
    {{"Lambre2", nullptr}, true},    // 70: eVlr70
    {{"Lambre2", nullptr}, false},   // 80: eVlr80
    {{"Lambre1", nullptr}, false},   // 90: eVlr90
}};

/// The group of a copy's code: 5000000 to 5999999 is table 50 ... 9000000 and above is 90.
std::optional<std::size_t> grupoDoCodigo(int codigo) {
    if (codigo < 5000000)
        return std::nullopt;
    if (codigo >= 9000000)
        return 4;
    // For example 7 654 321 gives 7 - 5 = 2, the third group, table 70.
    return static_cast<std::size_t>(codigo / 1000000 - 5);
}

void mostrarCopia(TFormPrincipal& tela, const db::Query& q, int codigo, std::size_t indice) {
    const GrupoPromocional& grupo = kGruposPromocionais[indice];
    const ColunasCopia& colunas = kColunasCopia[indice];
    const bool listada = q.asInt("Listada") != 0;
    tela.get<ui::CheckBox>(grupo.caixa).setChecked(listada);
    ui::Control& rotulo = tela.control(grupo.rotuloCodigo);
    rotulo.setCaption(std::to_string(codigo));
    for (std::size_t i = 0; i < grupo.valores.size(); ++i) {
        // An empty name means the group lacks that field. It has to coincide with a nullptr in
        // kColunasCopia, because the price column is read for every name that is not empty.
        if (grupo.valores[i].empty())
            continue;
        auto& campo = tela.get<ui::NumericEdit>(grupo.valores[i]);
        campo.setValue(q.asDouble(colunas.precos[i]));
        campo.setEnabled(listada);
    }
    for (std::size_t i = 0; i < grupo.quantidades.size(); ++i) {
        if (grupo.quantidades[i].empty())
            continue;
        auto& campo = tela.get<ui::NumericEdit>(grupo.quantidades[i]);
        // The columns count from 1, so index 0 reads Quant1.
        campo.setValue(static_cast<double>(q.asInt("Quant" + std::to_string(i + 1))));
        campo.setEnabled(listada);
    }
    // For tables 60, 80 and 90 the label keeps whatever enabled state it had.
    if (colunas.rotuloSegue)
        rotulo.setEnabled(listada);
}

} // namespace

void PreencherCopiasPromocionais(TFormPrincipal& tela) {
    db::Query& q = abrirPorCodigo(tela.traLeitura, tela.qryLeitura, kSqlCopiasPromocionais,
                                  codigoReferencia(tela));
    // Must come before the first setChecked: with the flag true, checking a listed copy could run
    // cbPromocaoClick, which would try to insert a row that Tabela already has. It is not set back
    // here.
    tela.AceitaCliquePromocao = false;
    // A table without a row in the result is not touched, so its group keeps what it showed
    // before.
    for (; !q.eof(); q.next()) {
        const int codigo = static_cast<int>(q.asInt("Codigo"));
        tela.MostrarStatus("Rodapé... Informações do código " + std::to_string(codigo));
        if (const std::optional<std::size_t> grupo = grupoDoCodigo(codigo))
            mostrarCopia(tela, q, codigo, *grupo);
        else
            tela.control("Label15").setCaption(
                ui::formatFloat("#,###,##0", q.asDouble("Estoque_Atual")));
    }
    tela.control("Panel1").setVisible(false);
}

} // namespace calc
