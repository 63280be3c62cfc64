#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace ui {
class Form;
}

namespace calc {

class TFormPrincipal;

/// What CallProc needs of the host beyond its arguments.
struct LigacoesHost {
    /// Tells the host the module is open (its SetLibOpen); empty when the host has none.
    std::function<void(std::int32_t idBiblioteca)> SetLibOpen;
    /// Puts the form's window inside the host window `janelaPai` (not 0), maximised in it;
    /// empty when the form is to have no window.
    std::function<void(ui::Form& form, std::uintptr_t janelaPai)> anexarJanela;
    /// Binds the floors built on the screen while the form is built (modulo/andares.h:
    /// ligarAndares); empty for the screen alone, without saving nor batch.
    std::function<void(TFormPrincipal& tela)> ligarAndares;
};

/// Opens the price-calculation screen as the host's CallProc does, arguments in the host's
/// order (the fourth and the eighth are not used): builds the form (inside `janelaPai` when it
/// is not 0), notifies the host, sets the caption, the session user, connects AIBKVL to
/// `banco` with `usuario` and `senha`, makes it BancoAtual, centres Grupo, clears the screen,
/// selects the first store, focuses eCodigo, places panCompras and shows the form. An error
/// in these steps is shown in an information box with its message; the later steps do not
/// run and the form, built already, is returned all the same (hidden). A failure of the
/// host notice is ignored.
std::unique_ptr<TFormPrincipal> CallProc(std::string_view legenda, std::uintptr_t janelaPai,
                                         std::int32_t idBiblioteca, std::int32_t naoUsado4,
                                         std::string_view banco, std::string_view usuario,
                                         std::string_view senha, std::string_view naoUsado8,
                                         const LigacoesHost& host);

} // namespace calc
