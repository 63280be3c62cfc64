// The store combo box and the switch of the connection to the chosen store.

#include "platform/ui/combo_box.h"
#include "screen/form_principal.h"
#include "store/connection_switch.h"

namespace calc {

void TFormPrincipal::eLojasClick() {
    const std::string loja = control("eLojas").text();
    if (loja != LojaAtual)
        TrocarLoja();
    LojaAtual = loja;
    control("eCodigo").setFocus();
}

void TFormPrincipal::TrocarLoja() {
    const auto& lojas = get<ui::ComboBox>("eLojas");
    if (lojas.itemIndex() < 0)
        return;
    switchToStore(AIBKVL, Locais, lojas.text());
    BancoAtual = AIBKVL.databaseName();
}

} // namespace calc
