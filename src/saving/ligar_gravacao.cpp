/*
 * Connects the main screen's controls to the functions that save a calculation, list promotional
 * copies and write single fields. ligarGravacao is the entry point; it sets the screen's
 * GravarCalculo callback and hands groups of similar controls to the helpers. The handlers keep a
 * reference to the screen, so it must outlive them. Two kinds of check box tell a user's action
 * from a change by the program: the listing boxes through AceitaCliquePromocao on the screen,
 * eECommerce through a mark shared by its own handlers.
 */
#include "saving/ligar_gravacao.h"

#include "platform/ui/keys.h"
#include "saving/campos_copias.h"
#include "saving/flags_produto.h"
#include "saving/fora_estado.h"
#include "saving/gravar_calculo.h"
#include "saving/promocoes_tabela.h"
#include "screen/form_principal.h"

#include <array>
#include <memory>
#include <string_view>
#include <utility>

namespace calc {
namespace {

void ligarCaixasPromocionais(TFormPrincipal& tela) {
    for (const BlocoPromocional& bloco : kBlocosPromocionais) {
        ui::Control& caixa = tela.control(bloco.grupo.caixa);
        caixa.onClick = [&tela, tabela = bloco.tabela] { cbPromocaoClick(tela, tabela); };
        // The press comes before the click, and cbPromocaoClick does nothing while this flag is
        // false.
        caixa.onMouseDown = [&tela] { tela.AceitaCliquePromocao = true; };
    }
}

void ligarSaltos(TFormPrincipal& tela) {
    // rotulo is captured by value because the loop variable is gone when the click comes; the
    // views point at string literals, which last for the whole program.
    for (std::string_view rotulo : {"Label106", "Label118", "Label121"})
        tela.control(rotulo).onClick = [&tela, rotulo] { saltarParaCopia(tela, rotulo); };
    for (std::string_view rotulo : {"lblCodigo", "lblProduto"})
        tela.control(rotulo).onClick = [&tela] { lblCodigoClick(tela); };
}

void ligarQuantidades(TFormPrincipal& tela) {
    constexpr std::array<std::string_view, 9> campos{"eQde501", "eQde502", "eQde503",
                                                     "eQde60",  "eQde701", "eQde702",
                                                     "eQde703", "eQde704", "eQde80"};
    for (std::string_view campo : campos)
        tela.control(campo).onKeyPress = [&tela, campo](char32_t& key) {
            quantidadeKeyPress(tela, campo, key);
        };
    // eQde60's exit belongs to the sheet's events.
    for (std::string_view campo : {"eQde503", "eQde704", "eQde80"})
        tela.control(campo).onExit = [&tela, campo] { quantidadeExit(tela, campo); };
}

/// Site is written only when the clerk changes eECommerce (mouse or Space), never when the
/// product load checks or unchecks it.
void ligarECommerce(TFormPrincipal& tela) {
    ui::Control& caixa = tela.control("eECommerce");
    // The four handlers share this mark; the shared_ptr keeps it alive after the function returns.
    auto doBalconista = std::make_shared<bool>(false);
    caixa.onMouseDown = [doBalconista] { *doBalconista = true; };
    caixa.onMouseUp = [doBalconista] { *doBalconista = false; };
    caixa.onKeyPress = [doBalconista](char32_t& key) {
        if (key == U' ')
            *doBalconista = true;
    };
    caixa.onClick = [&tela, doBalconista] {
        // Reads and clears the mark in one step, so one press lets one click through; a click with
        // no mark, as when a load sets the box, stops here.
        if (!std::exchange(*doBalconista, false))
            return;
        GravarSite(tela);
    };
}

} // namespace

void ligarGravacao(TFormPrincipal& tela) {
    tela.GravarCalculo = [&tela] { calc::GravarCalculo(tela); };
    tela.control("btGravar").onClick = [&tela] { btGravarClick(tela); };
    ligarCaixasPromocionais(tela);
    ligarSaltos(tela);
    ligarQuantidades(tela);
    tela.control("btFlags").onClick = [&tela] { btFlagsClick(tela); };
    ui::Control& comissao = tela.control("ePromoComissao");
    comissao.onExit = [&tela] { ePromoComissaoExit(tela); };
    comissao.onKeyPress = [&comissao](char32_t& key) { ePromoComissaoKeyPress(comissao, key); };
    tela.control("ePromoNumerica").onExit = [&tela] { ePromoNumericaExit(tela); };
    ligarECommerce(tela);
    tela.control("eAutomatico").onClick = [&tela] { eAutomaticoClick(tela); };
    tela.control("chFora").onClick = [&tela] { chForaClick(tela); };
}

} // namespace calc
