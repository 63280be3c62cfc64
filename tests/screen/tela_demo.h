#pragma once

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/os/program_folder.h"
#include "platform/ui/application.h"
#include "platform/ui/edit.h"
#include "platform/ui/keys.h"
#include "platform/ui/scripted_dialogs.h"
#include "screen/abertura.h"
#include "screen/form_principal.h"
#include "support/temp_home.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace calc::test {

/// The main screen opened by CallProc on the LAMBRE copy of a fresh home holding the demo
/// catalogue, activated (locations and rights read), with scripted dialogs.
class TelaDemo : public ::testing::Test {
protected:
    TelaDemo() : home({std::string(CALC_SOURCE_DIR) + "/data/demo.sql"}) {
        os::setProgramFolder(home.path());
        ui::Application::instance().setDialogs(&dialogs);
        tela = CallProc("Cálculos de Produtos", 0, 7, 0, home.location("LAMBRE"), "SYSDBA", "", "",
                        {});
        tela->activate();
    }
    ~TelaDemo() override {
        tela.reset();
        ui::Application::instance().setDialogs(nullptr);
        os::setProgramFolder("");
    }

    /// One event as the clerk's input arrives: an error that escapes goes to the screen's
    /// application-wide handler.
    void clerk(const std::function<void()>& evento) {
        ui::Application::instance().dispatch(evento);
    }

    /// The clerk enters the code field, types `codigo` and presses Enter (the load).
    void carregar(const std::string& codigo) {
        clerk([&] { tela->control("eCodigo").setFocus(); });
        clerk([&] { tela->get<ui::Edit>("eCodigo").setText(codigo); });
        clerk([&] { tela->key(ui::keys::Enter); });
    }

    /// Runs a statement on the database under `key` through an attachment of its own.
    void executar(const std::string& key, const std::string& sql) {
        db::Database banco;
        banco.setDatabaseName(home.location(key));
        banco.setLogin("SYSDBA", "");
        banco.connect();
        db::Transaction transacao(banco);
        db::Query query(banco, transacao);
        query.setSql(sql);
        query.execCommitted();
    }

    /// The texts of the dialogs shown and not yet looked at, oldest first, now looked at.
    std::vector<std::string> mensagens() {
        std::vector<std::string> textos;
        while (const ui::ShownDialog* dialogo = dialogs.takeUnchecked())
            textos.push_back(dialogo->text);
        return textos;
    }

    TempHome home;
    ui::ScriptedDialogs dialogs;
    std::unique_ptr<TFormPrincipal> tela;
};

} // namespace calc::test
