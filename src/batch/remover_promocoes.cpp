/*
 * Deletes the copies of the listed products from one promotional table of the store. A menu entry
 * passes its table's label to RemoverPromocoes, which finds the matching condition in kEntradas,
 * asks for confirmation and lets removerDaLista run one delete per list row. The same array binds
 * the menu items to their handlers, so ligarRemocaoPromocoes has to run before a click does
 * anything.
 */
#include "batch/remover_promocoes.h"

#include "batch/form_lote.h"
#include "platform/error.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/script_error.h"
#include "saving/instrucao_isolada.h"

#include <array>
#include <string>

namespace calc {
namespace {

// The views point at string literals, so they stay valid for the whole program.
struct EntradaTabela {
    std::string_view item;
    void (*acao)(TFrmLote&);
    std::string_view tabela;
    /// The condition on Codigo, fixed in the statement; only the code is a parameter.
    std::string_view condicao;
};

// The labels must equal the texts the handlers pass, because the lookup compares them exactly.
// Each range is set by the first of seven digits: 5999999 still falls under 50.000, while 6000000
// belongs to 60.000.
constexpr std::array<EntradaTabela, 6> kEntradas{{
    {"ODAS1", ODAS1Click, "TODAS", "Codigo <> CodRef"},
    {"N500001", N500001Click, "50.000", "Codigo Between 5000000 And 5999999"},
    {"N600001", N600001Click, "60.000", "Codigo Between 6000000 And 6999999"},
    {"N700001", N700001Click, "70.000", "Codigo Between 7000000 And 7999999"},
    {"N801", N801Click, "80.000", "Codigo Between 8000000 And 8999999"},
    {"N900001", N900001Click, "90.000", "Codigo Between 9000000 And 9999999"},
}};

// An unknown label throws instead of falling back to some condition, so no delete runs with a
// range nobody chose.
const EntradaTabela& entradaDaTabela(std::string_view tabela) {
    for (const EntradaTabela& entrada : kEntradas)
        if (entrada.tabela == tabela)
            return entrada;
    throw platform::Error("EListError", "Tabela desconhecida: " + std::string(tabela));
}

/// Deletes the listed copies of every row's code; the number of rows handled.
int removerDaLista(TFrmLote& lista, const EntradaTabela& entrada) {
    // The condition may be joined into the text because it comes from kEntradas alone. The
    // statement is set once and only CodRef changes from row to row.
    lista.qry.setSql("Delete From Tabela Where CodRef = :CodRef And " +
                     std::string(entrada.condicao));
    const int campo = lista.csDados.fieldIndex("Codigo");
    int removidos = 0;
    for (const dataset::Row& linha : lista.csDados.rows()) {
        // A null or a value of another type gives no pointer and ends the loop here, after the
        // deletes of the rows before it.
        const auto* codigo = std::get_if<std::int32_t>(&linha[campo]);
        if (codigo == nullptr)
            throw platform::Error("EDatabaseError", "Linha sem código");
        lista.qry.setInt("CodRef", *codigo);
        executarIsolada(lista.tra, lista.qry);
        // Counts list rows, not deleted ones: three products without a copy in the table still
        // give 3.
        ++removidos;
    }
    return removidos;
}

} // namespace

void btnPromoClick(TFrmLote& lista) {
    const ui::Control& botao = lista.control("btnPromo");
    // Positions are relative to the parent, so the offsets of the whole parent chain are added: a
    // button at 10 in a panel at 200 on a form at 300 gives x = 510.
    int x = botao.geometry().left;
    int y = botao.geometry().top + botao.geometry().height;
    for (const ui::Control* pai = botao.parent(); pai != nullptr; pai = pai->parent()) {
        x += pai->geometry().left;
        y += pai->geometry().top;
    }
    lista.get<ui::PopupMenu>("PopupMenu1").popup(x, y);
}

void ODAS1Click(TFrmLote& lista) {
    RemoverPromocoes(lista, "TODAS");
}
void N500001Click(TFrmLote& lista) {
    RemoverPromocoes(lista, "50.000");
}
void N600001Click(TFrmLote& lista) {
    RemoverPromocoes(lista, "60.000");
}
void N700001Click(TFrmLote& lista) {
    RemoverPromocoes(lista, "70.000");
}
void N801Click(TFrmLote& lista) {
    RemoverPromocoes(lista, "80.000");
}
void N900001Click(TFrmLote& lista) {
    RemoverPromocoes(lista, "90.000");
}

void RemoverPromocoes(TFrmLote& lista, std::string_view tabela) {
    // Looked up before the question and outside the try block, so an unknown label reaches the
    // caller as an exception.
    const EntradaTabela& entrada = entradaDaTabela(tabela);
    const std::string t(tabela);
    const ui::Answer resposta = ui::messageBox({.text = "Deseja remover estes produtos da tabela " +
                                                        t + " na empresa " + lista.LojaAtual + "?",
                                                .caption = "Confirmação",
                                                .type = ui::MessageType::Confirmation,
                                                .buttons = ui::MessageButtons::YesNo,
                                                .defaultAnswer = ui::Answer::Yes});
    if (resposta != ui::Answer::Yes)
        return;
    int removidos = 0;
    try {
        removidos = removerDaLista(lista, entrada);
    } catch (const ui::ScriptError&) {
        // This handler stands before the general one so that script errors go on to the caller
        // instead of ending in the message below.
        throw;
    } catch (const std::exception&) {
        ui::showMessage("Ocorreu algum erro ao tenter remover os produtos da tabela " + t);
        return;
    }
    if (removidos > 0)
        ui::showMessage(std::to_string(removidos) + " produtos foram removidos da tabela " + t);
    else
        ui::showMessage("Nenhum produto para ser removido da tabela " + t);
}

void ligarRemocaoPromocoes(TFrmLote& lista) {
    lista.control("btnPromo").onClick = [&lista] { btnPromoClick(lista); };
    // The handler pointer is copied into the closure, but the list is held by reference and must
    // outlive these bindings.
    for (const EntradaTabela& entrada : kEntradas)
        lista.control(entrada.item).onClick = [&lista, acao = entrada.acao] { acao(lista); };
}

} // namespace calc
