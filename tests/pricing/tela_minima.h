#pragma once

#include "platform/ui/form.h"
#include "platform/ui/form_layout.h"
#include "pricing/planilha_layout.h"
#include "pricing/tela_calculo.h"

#include <string>
#include <vector>

// The main screen reduced to what the price engine needs, for the engine's tests and benchmark.
namespace calc::test {

/// The screen side the engine talks to, recording what the engine asked of it.
class TelaDeTeste : public TelaCalculo {
public:
    ContextoProduto contexto;
    bool gravandoLote = false;
    bool entradasAlteradas = false;
    int botoesAtualizados = 0;
    struct Quantidades {
        int codigo, q1, q2, q3, q4;
        bool operator==(const Quantidades&) const = default;
    };
    std::vector<Quantidades> quantidades;

    const ContextoProduto& produto() const override { return contexto; }
    bool GravandoLote() const override { return gravandoLote; }
    void marcarEntradasAlteradas() override { entradasAlteradas = true; }
    void AtualizarBotoes() override { ++botoesAtualizados; }
    void AtualizarQuantidades(int codigo, int q1, int q2, int q3, int q4) override {
        quantidades.push_back({codigo, q1, q2, q3, q4});
    }
};

/// The thirteen stores, as the store combo box lists them.
inline std::vector<std::string> lojas() {
    return {"LAMBRE",     "SOLVANTE", "MARUÇEDA", "VOLTERIM", "FERUNDAG", "CIRVA",  "PARVILOT",
            "KT-FERUNDA", "KT-OSVEL", "KTV-1",    "KTW-1",    "ZENDRAKO", "SIBELAN"};
}

/// A product as the load leaves it: name, manufacturer, line, origin, class id and CST ICMS.
inline ContextoProduto produto(const std::string& nome, const std::string& fabricante,
                               const std::string& filo, int origem = 0, int classeId = 0,
                               const std::string& cstIcms = "00") {
    ContextoProduto contexto;
    contexto.definirCategorias(nome, fabricante, classeId);
    contexto.FiloProduto = filo;
    contexto.OrigemProduto = origem;
    contexto.CstIcms = cstIcms;
    return contexto;
}

/// Declares on `form` the screen controls the engine reads (code, store, numeric promotion,
/// "Exibir calculado", the date, the table-50/60 copy controls, "Rodapé Geral") and the sheet
/// inside Grupo.
inline void declararTelaMinima(ui::Form& form) {
    std::vector<ui::ControlSpec> tela{
        {.kind = ui::Kind::Edit, .name = "eCodigo", .text = "0"},
        {.kind = ui::Kind::ComboBox, .name = "eLojas", .items = lojas()},
        {.kind = ui::Kind::Edit, .name = "ePromoNumerica", .text = "0"},
        {.kind = ui::Kind::CheckBox, .name = "chCalculado", .checked = true},
        {.kind = ui::Kind::Label, .name = "Label84"},
        {.kind = ui::Kind::Label, .name = "Label90"},
        {.kind = ui::Kind::NumericEdit, .name = "eQde60", .decimals = 0},
        {.kind = ui::Kind::Button, .name = "Button7", .text = "Rodapé Geral"},
        {.kind = ui::Kind::GroupBox, .name = "Grupo"},
        {.kind = ui::Kind::DatePicker, .name = "eData", .parent = "Grupo"},
    };
    ui::declare(form, tela);
    declararPlanilha(form, "Grupo");
}

} // namespace calc::test
