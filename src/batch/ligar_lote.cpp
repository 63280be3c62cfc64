#include "batch/ligar_lote.h"

#include "batch/estado_lote.h"
#include "batch/form_lote.h"
#include "screen/form_principal.h"

namespace calc {
namespace {

/// Clears the screen's batch flags however the command ends.
class FimDoLote {
public:
    explicit FimDoLote(TFormPrincipal& tela) : tela_(tela) {}
    ~FimDoLote() {
        tela_.EmLote = false;
        tela_.GravandoLote = false;
        tela_.PrecosGravados = false;
    }
    FimDoLote(const FimDoLote&) = delete;
    FimDoLote& operator=(const FimDoLote&) = delete;

private:
    TFormPrincipal& tela_;
};

} // namespace

std::string lojaDoLote(std::string_view loja) {
    if (loja == "MARUÇEDA")
        return "MARUCEDA";
    if (loja == "FERUNDAG")
        return "FERUNDA";
    return std::string(loja);
}

void Button5Click(TFormPrincipal& tela) {
    tela.EmLote = true;
    tela.PrecosGravados = false;
    const FimDoLote fim(tela);
    TFrmLote lista(tela.AIBKVL);
    lista.LojaLote = lojaDoLote(tela.control("eLojas").text());
    lista.control("btCalcular").setEnabled(false);
    estadoLote().ListaComPrecos = false;
    lista.showModal();
    // Without a run of the rows the command ends as it does for a list closed by "Fechar".
    tela.control("eCodigo").setFocus();
}

void ligarLote(TFormPrincipal& tela) {
    tela.control("Button5").onClick = [&tela] { Button5Click(tela); };
}

} // namespace calc
