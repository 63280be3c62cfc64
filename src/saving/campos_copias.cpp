/*
 * Moves the clerk through the quantity fields of the promotional tables and hands the finished
 * quantities to the form. Enter looks up the next field in a fixed table of targets, and leaving
 * the last field of a table calls AtualizarQuantidades with the code from that table's label. The
 * jumps to and from a copy work by filling eCodigo and then focusing it.
 */
#include "saving/campos_copias.h"

#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"
#include "platform/ui/text_functions.h"
#include "pricing/motor_calculo.h"
#include "saving/conversao.h"
#include "screen/form_principal.h"

#include <array>

namespace calc {
namespace {

struct Avanco {
    std::string_view de;
    std::array<std::string_view, 3> para; ///< the first that can take the focus; blanks unused
};

// Fields not listed here (and any without an enabled target) go on to eData.
constexpr std::array<Avanco, 8> kAvancos{{
    {"eQde501", {"eQde502"}},
    {"eQde502", {"eQde503"}},
    {"eQde503", {"eQde60", "eQde701", "eQde80"}},
    {"eQde60", {"eQde701", "eQde80"}},
    {"eQde701", {"eQde702"}},
    {"eQde702", {"eQde703"}},
    {"eQde703", {"eQde704"}},
    {"eQde704", {"eQde80"}},
}};

// Takes the first target that can have the focus: from eQde503 with eQde60 and eQde701 disabled it
// is eQde80. When none can, no other row matches and the result is eData, which is returned
// without asking whether it can take the focus.
ui::Control& proximoCampo(const ui::Form& form, std::string_view campo) {
    for (const Avanco& avanco : kAvancos) {
        if (avanco.de != campo)
            continue;
        for (std::string_view destino : avanco.para)
            if (!destino.empty())
                if (ui::Control& controle = form.control(destino); controle.canFocus())
                    return controle;
    }
    return form.control("eData");
}

int quantidade(const ui::Form& form, std::string_view campo) {
    return inteiroDaCelula(form.control(campo).text());
}

} // namespace

void saltarParaCopia(TFormPrincipal& tela, std::string_view rotulo) {
    ui::Control& eCodigo = tela.control("eCodigo");
    // The text goes in before the focus, because taking the focus starts the entry, which needs
    // the new code in place.
    eCodigo.setText(tela.control(rotulo).caption());
    eCodigo.setFocus();
}

void lblCodigoClick(TFormPrincipal& tela) {
    auto& eCodigo = tela.get<ui::Edit>("eCodigo");
    eCodigo.setText(ui::SomenteDigitos(tela.control("lblCodigo").caption()));
    eCodigo.setFocus();
    // With everything selected, the next typed character replaces the code.
    eCodigo.selectAll();
}

void quantidadeKeyPress(TFormPrincipal& tela, std::string_view campo, char32_t& key) {
    if (key != ui::keys::Enter)
        return;
    key = 0;
    proximoCampo(tela, campo).setFocus();
}

void quantidadeExit(TFormPrincipal& tela, std::string_view campo) {
    const ui::Form& form = tela;
    // Fields that do not end a table match no branch, so leaving eQde501 or eQde60, for instance,
    // writes nothing.
    if (campo == "eQde503") {
        // This table has three fields for four quantities, so 10, 20 and 30 are passed as 10, 20,
        // 30, 30.
        const int terceira = quantidade(form, "eQde503");
        tela.AtualizarQuantidades(inteiroDoTexto(form.control("Label84").caption()),
                                  quantidade(form, "eQde501"), quantidade(form, "eQde502"),
                                  terceira, terceira);
    } else if (campo == "eQde704") {
        // A bad caption throws while the arguments are being worked out, so no quantity is
        // written; an unreadable quantity only counts as 0.
        tela.AtualizarQuantidades(inteiroDoTexto(form.control("Label106").caption()),
                                  quantidade(form, "eQde701"), quantidade(form, "eQde702"),
                                  quantidade(form, "eQde703"), quantidade(form, "eQde704"));
    } else if (campo == "eQde80") {
        const int q = quantidade(form, "eQde80");
        tela.AtualizarQuantidades(inteiroDoTexto(form.control("Label118").caption()), q, q, q, q);
    }
}

} // namespace calc
