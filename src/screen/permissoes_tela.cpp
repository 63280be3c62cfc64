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
    // Each flag is set as soon as its load succeeds: a failing load leaves the later ones.
    PermCalculo50000 = loadPlainRight(sessao, PlainRight::Calculo50000);
    PermCalculo = loadPlainRight(sessao, PlainRight::Calculo);
    PromotionsRight promocoes = loadPromotionsRight(sessao);
    PermPromocoes = promocoes.granted;
    if (promocoes.locked)
        PromocoesBloqueadas = std::move(*promocoes.locked);
    PermNegativo = loadPlainRight(sessao, PlainRight::Negativo);
}

void TFormPrincipal::AplicarTravaPromocao() {
    const bool travado =
        promotionLocked(control("ePromoNumerica").text(), PromocoesBloqueadas, PermPromocoes);
    for (std::string_view campo : kCamposTravaPromocao)
        control(campo).setEnabled(!travado);
}

} // namespace calc
