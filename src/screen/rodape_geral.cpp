// The general footer: the footer of ten stores in turn, five of them copied into the blocks
// of panCompras.

#include "platform/ui/application.h"
#include "platform/ui/check_box.h"
#include "pricing/motor_calculo.h"
#include "screen/form_principal.h"
#include "screen/layout_principal.h"
#include "screen/rodape.h"
#include "store/store_registry.h"

#include <array>
#include <string_view>

namespace calc {

namespace {

constexpr std::array<std::string_view, 10> kLojasDoRodapeGeral = {
    "LAMBRE",  "MARUÇEDA", "VOLTERIM",   "ZENDRAKO", "FERUNDAG",
    "SIBELAN", "CIRVA",    "KT-FERUNDA", "KT-OSVEL", "KTV-1"};

/// Scrolls the blocks by focusing a field of the first block (top) or of the last (end).
void rolarBlocos(TFormPrincipal& tela, bool paraOFim) {
    const BlocoCompras& bloco = paraOFim ? kBlocosCompras.back() : kBlocosCompras.front();
    tela.control(nomeNoBloco(paraOFim ? "eVlr90" : "eVlr50", bloco)).setFocus();
}

} // namespace

void Button7Click(TFormPrincipal& tela) {
    if (tela.motor().planilha().codigoProduto() <= 0)
        return;
    ui::WaitCursor ampulheta;
    tela.LimparTela();
    ui::Control& compras = tela.control("panCompras");
    compras.setLeft(1);
    compras.setTop(2);
    compras.setVisible(true);
    rolarBlocos(tela, true);
    rolarBlocos(tela, false);
    for (std::string_view codigo : kLojasDoRodapeGeral) {
        tela.get<ui::RadioButton>(findStore(codigo)->footerButton).setChecked(true);
        MostrarRodape(tela);
    }
    rolarBlocos(tela, false);
    ui::Application::instance().processEvents();
}

} // namespace calc
