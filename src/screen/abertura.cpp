/*
 * Builds the main screen and then runs its start-up steps in a fixed order inside one try block.
 * CallProc attaches the window and notifies the host before iniciar connects the database, clears
 * the screen and shows the form as its last step. A step that throws therefore leaves a form that
 * exists but was not shown, and the caller still receives it.
 */
#include "screen/abertura.h"

#include "platform/ui/combo_box.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/script_error.h"
#include "screen/form_principal.h"

namespace calc {

namespace {

void avisarHost(const LigacoesHost& host, std::int32_t idBiblioteca) {
    if (!host.SetLibOpen)
        return;
    try {
        host.SetLibOpen(idBiblioteca);
    } catch (const std::exception&) {
        // The notice is a courtesy to the host: the screen opens without it.
    }
}

/// The steps after the form exists, in order; the first error stops them.
void iniciar(TFormPrincipal& tela, std::string_view legenda, std::string_view banco,
             std::string_view usuario, std::string_view senha) {
    tela.setCaption(std::string(legenda));
    tela.control("FCaption").setCaption(std::string(legenda));
    tela.UsuarioSessao = std::string(usuario);

    // The old connection is closed before its name and login change. BancoAtual is set only once
    // connect has returned, so a failed connect leaves it as it was.
    tela.AIBKVL.disconnect();
    tela.AIBKVL.setDatabaseName(std::string(banco));
    tela.AIBKVL.setLogin(std::string(usuario), std::string(senha));
    tela.AIBKVL.connect();
    tela.BancoAtual = std::string(banco);

    ui::Control& grupo = tela.control("Grupo");
    // Centres by half widths: a form 1000 wide and a group 600 wide give 500 - 300 = 200.
    grupo.setLeft(tela.geometry().width / 2 - grupo.geometry().width / 2);

    tela.LimparTela();
    tela.EmLote = false;
    tela.GravandoLote = false;
    for (const char* rotulo : {"Label57", "Label1", "Label8", "LabelLucroLambre"})
        tela.control(rotulo).setCaption("");

    auto& lojas = tela.get<ui::ComboBox>("eLojas");
    lojas.setItemIndex(0);
    lojas.setFocus();
    // The text is read after item 0 is selected, so LojaAtual matches the store shown. The focus
    // then moves on to eCodigo, where typing starts.
    tela.LojaAtual = lojas.text();
    tela.control("eCodigo").setFocus();

    ui::Control& compras = tela.control("panCompras");
    compras.setTop(2);
    compras.setLeft(7);
    tela.show();
}

} // namespace

std::unique_ptr<TFormPrincipal> CallProc(std::string_view legenda, std::uintptr_t janelaPai,
                                         std::int32_t idBiblioteca, std::int32_t,
                                         std::string_view banco, std::string_view usuario,
                                         std::string_view senha, std::string_view,
                                         const LigacoesHost& host) {
    // Stands outside the try: without a form there is nothing to return, so an error while
    // building it goes to the caller.
    auto tela = std::make_unique<TFormPrincipal>(host.ligarAndares);
    try {
        if (janelaPai != 0 && host.anexarJanela)
            host.anexarJanela(*tela, janelaPai);
        tela->IdBiblioteca = idBiblioteca;
        avisarHost(host, idBiblioteca);
        iniciar(*tela, legenda, banco, usuario, senha);
    } catch (const ui::ScriptError&) {
        throw; // a fault of the script driving the screen, not of the screen
    } catch (const std::exception& erro) {
        ui::messageBox({.text = erro.what(),
                        .type = ui::MessageType::Information,
                        .buttons = ui::MessageButtons::Ok});
    }
    return tela;
}

} // namespace calc
