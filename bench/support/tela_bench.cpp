/*
 * Plays the clerk on the main screen and on the batch window, sending the screen's events through
 * the application's dispatcher. A batch run needs its modal driver and its Yes in place before the
 * command starts, because the command opens its windows inside that one dispatch.
 */
#include "support/tela_bench.h"

#include "batch/form_lote.h"
#include "platform/ui/application.h"
#include "platform/ui/edit.h"
#include "platform/ui/keys.h"
#include "platform/ui/scripted_dialogs.h"
#include "screen/form_principal.h"

#include <string>

namespace calc::bench {

void digitarCodigo(TFormPrincipal& tela, int codigo) {
    auto& campo = tela.get<ui::Edit>("eCodigo");
    ui::Application::instance().dispatch([&] { campo.setFocus(); });
    campo.setText(std::to_string(codigo));
    ui::Application::instance().dispatch([&] { tela.key(ui::keys::Enter); });
}

ResultadoLote executarLote(TFormPrincipal& tela, ui::ScriptedDialogs& dialogos,
                           const std::function<void(TFrmLote& lista)>& preencher) {
    int janelas = 0;
    dialogos.setModalDriver([&](ui::Form& form) {
        auto& lista = dynamic_cast<TFrmLote&>(form);
        // The driver runs once for each modal window: the first is the list to fill and execute, a
        // later one is only closed.
        if (janelas++ > 0) {
            lista.btFecharClick();
            return;
        }
        preencher(lista);
        lista.btCalcularClick();
    });
    dialogos.queueAnswer(ui::Answer::Yes);
    ResultadoLote resultado;
    ui::Application::instance().dispatch([&] { resultado = CalcularLote(tela); });
    // The driver holds references to this call's counter and to `preencher`, so it must not stay
    // installed after the return.
    dialogos.setModalDriver({});
    return resultado;
}

void acrescentarLinha(TFrmLote& lista, int codigo, double novoPreco2,
                      const std::function<void(dataset::ClientDataSet& linha)>& mais) {
    dataset::ClientDataSet& d = lista.csDados;
    d.append();
    d.setInteger("Codigo", codigo);
    d.setInteger("CodRef", codigo);
    d.setString("Empresa", lista.LojaLote);
    d.setFloat("NovoPreco2", novoPreco2);
    if (mais)
        mais(d);
    d.post();
}

} // namespace calc::bench
