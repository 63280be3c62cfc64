#pragma once

#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/numeric_edit.h"
#include "platform/ui/scripted_dialogs.h"
#include "pricing/eventos_planilha.h"
#include "pricing/motor_calculo.h"
#include "pricing/planilha_layout.h"
#include "pricing/tela_calculo.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

/// The main screen's form reduced to what the engine needs: the sheet inside Grupo, the code,
/// the store, the numeric promotion, "Exibir calculado", the date and the table-50/60 copy
/// controls; the engine and its handlers bound; scripted dialogs in place.
class PlanilhaFixture : public ::testing::Test {
protected:
    PlanilhaFixture() {
        ui::Application::instance().setDialogs(&dialogs);
        std::vector<ui::ControlSpec> tela{
            {.kind = ui::Kind::Edit, .name = "eCodigo", .text = "0"},
            {.kind = ui::Kind::ComboBox, .name = "eLojas", .items = lojas()},
            {.kind = ui::Kind::Edit, .name = "ePromoNumerica", .text = "0"},
            {.kind = ui::Kind::CheckBox, .name = "chCalculado", .checked = true},
            {.kind = ui::Kind::Label, .name = "Label84"},
            {.kind = ui::Kind::Label, .name = "Label90"},
            {.kind = ui::Kind::NumericEdit, .name = "eQde60", .decimals = 0},
            {.kind = ui::Kind::GroupBox, .name = "Grupo"},
            {.kind = ui::Kind::DatePicker, .name = "eData", .parent = "Grupo"},
        };
        ui::declare(form, tela);
        declararPlanilha(form, "Grupo");
        motor = std::make_unique<MotorCalculo>(form, telaDeTeste);
        ligarEventosPlanilha(*motor);
    }
    ~PlanilhaFixture() override { ui::Application::instance().setDialogs(nullptr); }

    ui::NumericEdit& celula(const std::string& nome) { return form.get<ui::NumericEdit>(nome); }
    std::string texto(const std::string& nome) { return form.control(nome).text(); }

    /// What the product load leaves: the store, the code, the product and the cells' values.
    void carregar(const std::string& loja, int codigo, ContextoProduto contexto,
                  const std::map<std::string, double>& valores) {
        form.control("eLojas").setText(loja);
        form.control("eCodigo").setText(std::to_string(codigo));
        telaDeTeste.contexto = std::move(contexto);
        for (const auto& [nome, valor] : valores)
            celula(nome).setValue(valor);
    }

    /// The clerk clicks into a cell, selects its text and types.
    void digitar(const std::string& nome, const std::string& teclas) {
        auto& campo = form.get<ui::Edit>(nome);
        form.focus(campo);
        campo.selectAll();
        form.typeText(teclas);
    }

    ui::ScriptedDialogs dialogs;
    ui::Form form{"TFormPrincipal"};
    TelaDeTeste telaDeTeste;
    std::unique_ptr<MotorCalculo> motor;
};

} // namespace calc::test
