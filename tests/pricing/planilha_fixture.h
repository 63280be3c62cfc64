#pragma once

#include "platform/ui/application.h"
#include "platform/ui/edit.h"
#include "platform/ui/numeric_edit.h"
#include "platform/ui/scripted_dialogs.h"
#include "pricing/eventos_planilha.h"
#include "pricing/motor_calculo.h"
#include "tela_minima.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace calc::test {

/// The main screen's form reduced to what the engine needs: the sheet inside Grupo, the code,
/// the store, the numeric promotion, "Exibir calculado", the date and the table-50/60 copy
/// controls; the engine and its handlers bound; scripted dialogs in place.
class PlanilhaFixture : public ::testing::Test {
protected:
    PlanilhaFixture() {
        ui::Application::instance().setDialogs(&dialogs);
        declararTelaMinima(form);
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
