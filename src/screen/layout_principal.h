#pragma once

#include <array>
#include <string>
#include <string_view>

namespace ui {
class Form;
}

namespace calc {

/// The main screen's size before it is fitted into a host window.
inline constexpr int kLarguraTela = 1366;
inline constexpr int kAlturaTela = 768;

/// Declares every component of the main screen on `form`, in Tab order: the top strip
/// AdvPanel1, the group Grupo with the date, the calculation sheet (declared by the engine),
/// the promotional block, the footer grid with its store radio buttons, the buttons and check
/// boxes, the status panel Panel1 and the hidden purchases panel panCompras. Also sets the
/// form's own look (white, no border, key preview, 1366x768). Throws platform::Error on a name
/// that is taken.
void declararTelaPrincipal(ui::Form& form);

/// One store block of the general footer inside ScrollBox1 of panCompras.
struct BlocoCompras {
    std::string_view loja;   ///< the store code, also the block's title
    std::string_view sufixo; ///< appended to the names of the block's components
};

/// The blocks of the general footer, top to bottom.
inline constexpr std::array<BlocoCompras, 5> kBlocosCompras = {{
    {"LAMBRE", "_Lambre"},
    {"MARUÇEDA", "_Maruceda"},
    {"VOLTERIM", "_Volterim"},
    {"FERUNDAG", "_Ferundag"},
    {"CIRVA", "_Cirva"},
}};

/// The name of a block's copy of a main-screen component: ("Label32", LAMBRE) gives
/// "Label32_Lambre". Every footer label, last-arrival label, promotional code label, value and
/// quantity field has its copy in each block (the transfer row has none); the block itself is
/// nomeNoBloco("panBloco", bloco).
std::string nomeNoBloco(std::string_view componente, const BlocoCompras& bloco);

} // namespace calc
