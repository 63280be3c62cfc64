#pragma once

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/os/program_folder.h"
#include "platform/ui/application.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/scripted_dialogs.h"
#include "screen/abertura.h"
#include "screen/form_principal.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace calc::test {

/// A fresh home folder as the program folder, scripted dialogs, and the main screen opened
/// through CallProc as the host opens it.
class TelaAberta : public ::testing::Test {
protected:
    TelaAberta() {
        os::setProgramFolder(home.path());
        ui::Application::instance().setDialogs(&dialogs);
    }
    ~TelaAberta() override {
        tela.reset();
        ui::Application::instance().setDialogs(nullptr);
        os::setProgramFolder("");
    }

    /// CallProc with `banco` (the host-given database), then the activation when it opened.
    void abrir(const std::string& banco, const std::string& senha = "masterkey",
               const std::string& usuario = "SYSDBA") {
        const LigacoesHost host{.SetLibOpen = [this](std::int32_t id) { avisos.push_back(id); },
                                .anexarJanela = {}};
        tela = CallProc("Cálculos de Produtos", 0, 7, 0, banco, usuario, senha, "", host);
        if (tela->visible())
            ativar();
    }

    /// The screen becomes active again; its errors go to the screen's handler.
    void ativar() {
        ui::Application::instance().dispatch([this] { tela->activate(); });
    }

    /// The clerk picks a store in eLojas.
    void escolherLoja(const std::string& codigo) {
        auto& lojas = tela->get<ui::ComboBox>("eLojas");
        ui::Application::instance().dispatch([&] { lojas.clerkPick(lojas.indexOf(codigo)); });
    }

    /// Runs a statement on the database under `chave` and commits it, as another program would.
    void executar(const std::string& chave, const std::string& sql) {
        db::Database outra;
        outra.setDatabaseName(home.location(chave));
        outra.setLogin("SYSDBA", "");
        outra.connect();
        db::Transaction escrita(outra);
        db::Query query(outra, escrita);
        query.setSql(sql);
        query.execCommitted();
    }

    /// The texts of the message boxes shown and not yet checked, oldest first; they are
    /// checked now.
    std::vector<std::string> mensagens() {
        std::vector<std::string> textos;
        while (const ui::ShownDialog* caixa = dialogs.takeUnchecked())
            textos.push_back(caixa->text);
        return textos;
    }

    TempHome home;
    ui::ScriptedDialogs dialogs;
    std::unique_ptr<TFormPrincipal> tela;
    std::vector<std::int32_t> avisos;
};

} // namespace calc::test
