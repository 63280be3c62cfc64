// The user's rights on the screen: loaded at each activation, applied at each product load.

#include "screen/componentes_tela.h"
#include "screen/form_principal.h"
#include "store/permissions.h"

namespace calc {

void TFormPrincipal::CarregarPermissoes() {
    const PermissionSession sessao{.database = AIBKVL,
                                   .transaction = traLeitura,
                                   .query = qryLeitura,
                                   .supportLocation = Locais.ofSupport(),
                                   .workingDatabase = BancoAtual,
                                   .user = UsuarioSessao};
    // Each flag that was loaded is set: a failing load leaves the later ones as they were.
    SessionRights direitos = loadSessionRights(sessao);
    if (direitos.calculo50000)
        PermCalculo50000 = *direitos.calculo50000;
    if (direitos.calculo)
        PermCalculo = *direitos.calculo;
    if (direitos.promotions) {
        PermPromocoes = direitos.promotions->granted;
        if (direitos.promotions->locked)
            PromocoesBloqueadas = std::move(*direitos.promotions->locked);
    }
    if (direitos.negativo)
        PermNegativo = *direitos.negativo;
    if (direitos.error)
        std::rethrow_exception(direitos.error);
}

void TFormPrincipal::AplicarTravaPromocao() {
    const bool travado =
        promotionLocked(control("ePromoNumerica").text(), PromocoesBloqueadas, PermPromocoes);
    for (std::string_view campo : kCamposTravaPromocao)
        control(campo).setEnabled(!travado);
}

} // namespace calc
