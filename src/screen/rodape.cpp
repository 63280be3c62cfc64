// The footer for the checked store button, "TOTAL GERAL" over every store, and the footer's
// handlers.

#include "screen/rodape.h"

#include "platform/ui/application.h"
#include "platform/ui/check_box.h"
#include "pricing/motor_calculo.h"
#include "screen/carga_produto.h"
#include "screen/componentes_tela.h"
#include "screen/form_principal.h"
#include "screen/rodape_partes.h"
#include "store/connection_switch.h"
#include "store/store_registry.h"

#include <optional>
#include <string>

namespace calc {

namespace {

/// The footer summed over the thirteen stores' databases, each visited once; the last
/// arrival shown is the latest of all stores.
void rodapeTotalGeral(TFormPrincipal& tela) {
    if (tela.motor().planilha().codigoProduto() <= 0)
        return;
    const int referencia = codigoReferencia(tela);
    std::optional<Chegada> ultima;
    for (const Store& loja : kStores) {
        connectToStore(tela.AIBKVL, tela.Locais, loja.code);
        tela.MostrarStatus("Rodapé.... TOTAL GERAL: " + std::string(loja.code));
        somarVendas(tela, referencia);
        std::optional<Chegada> chegada = lerChegada(tela, referencia);
        if (chegada && (!ultima || chegada->data > ultima->data))
            ultima = std::move(chegada);
    }
    mostrarChegada(tela, ultima);
    tela.control("Panel1").setVisible(false);
    calcularPercentuais(tela, "");
}

/// Connects to the store of the checked store button; to the current name when none is
/// checked.
void conectarLojaMarcada(TFormPrincipal& tela) {
    for (const Store& loja : kStores)
        if (tela.get<ui::RadioButton>(loja.footerButton).checked()) {
            connectToStore(tela.AIBKVL, tela.Locais, loja.code);
            return;
        }
    connectTo(tela.AIBKVL, tela.AIBKVL.databaseName());
}

void mostrarRodapeDaLoja(TFormPrincipal& tela) {
    if (tela.get<ui::RadioButton>(kBotaoTotalGeral).checked()) {
        rodapeTotalGeral(tela);
        return;
    }
    conectarLojaMarcada(tela);
    CalcularRodape(tela);
}

} // namespace

void MostrarRodape(TFormPrincipal& tela) {
    ui::WaitCursor ampulheta;
    const std::string lembrado = tela.AIBKVL.databaseName();
    tela.LimparTela();
    try {
        mostrarRodapeDaLoja(tela);
    } catch (...) {
        // Later saves go wherever the connection is: never leave it on the store shown.
        connectTo(tela.AIBKVL, lembrado);
        throw;
    }
    connectTo(tela.AIBKVL, lembrado);
}

void ligarRodape(TFormPrincipal& tela) {
    for (const Store& loja : kStores)
        tela.control(loja.footerButton).onMouseUp = [&tela] { MostrarRodape(tela); };
    tela.control(kBotaoTotalGeral).onMouseUp = [&tela] { MostrarRodape(tela); };
    tela.control("eRodape").onClick = [&tela] { tela.control("eCodigo").setFocus(); };
    tela.control("Button7").onClick = [&tela] { Button7Click(tela); };
    tela.control("Grupo").onClick = [&tela] { AIBKVLAfterConnect(tela); };
}

} // namespace calc
