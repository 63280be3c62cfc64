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

/// A fresh home as the program folder, the main screen opened by CallProc for a user with
/// the calculation rights (table 50 000 included) and activated, scripted dialogs, and a second
/// attachment to the LAMBRE copy to read and change it as another program would.
class TelaFixture : public ::testing::Test {
protected:
    TelaFixture() {
        os::setProgramFolder(home.path());
        ui::Application::instance().setDialogs(&dialogs);
        outra.setDatabaseName(home.location("LAMBRE"));
        outra.setLogin("SYSDBA", "");
        outra.connect();
        {
            db::Database suporte;
            suporte.setDatabaseName(home.location("SUPORTE"));
            suporte.setLogin("SYSDBA", "");
            suporte.connect();
            db::Transaction escrita(suporte);
            db::Query query(suporte, escrita);
            query.setSql("Insert Into Propriedade (ID, Nome, Valor) Values "
                         "(1, 'PERMISSAO_CALCULO', 'SYSDBA')");
            query.execCommitted();
            query.setSql("Insert Into Propriedade (ID, Nome, Valor) Values "
                         "(2, 'PERMISSAO_CALCULO_50000', 'SYSDBA')");
            query.execCommitted();
        }
        tela = CallProc("Cálculos de Produtos", 0, 7, 0, home.location("LAMBRE"), "SYSDBA", "", "",
                        {});
        tela->activate();
    }
    ~TelaFixture() override {
        tela.reset();
        ui::Application::instance().setDialogs(nullptr);
        os::setProgramFolder("");
    }

    /// The rows of `sql` on LAMBRE as text: columns joined by "|", rows by ";", null as "null".
    std::string linhas(const std::string& sql) {
        db::Transaction leitura(outra);
        db::Query query(outra, leitura);
        query.setSql(sql);
        query.open();
        std::string texto;
        for (; !query.eof(); query.next()) {
            if (!texto.empty())
                texto += ';';
            for (int i = 0; i < query.columnCount(); ++i)
                texto += (i ? "|" : "") + db::toString(query.value(i), "null", "");
        }
        return texto;
    }

    /// Runs a statement on LAMBRE and commits it.
    void executar(const std::string& sql) {
        db::Transaction escrita(outra);
        db::Query query(outra, escrita);
        query.setSql(sql);
        query.execCommitted();
    }

    /// The clerk's event, its uncaught errors going to the screen's handler.
    void evento(const std::function<void()>& acao) { ui::Application::instance().dispatch(acao); }

    /// The clerk types the code, presses Enter (the load runs) and leaves the date field.
    void carregar(int codigo) {
        evento([&] {
            tela->control("eCodigo").setFocus();
            tela->control("eCodigo").setText(std::to_string(codigo));
            tela->control("eData").setFocus();
            tela->control("chCalculado").setFocus();
        });
    }

    /// The texts of the message boxes not yet checked, oldest first; they are checked now.
    std::vector<std::string> mensagens() {
        std::vector<std::string> textos;
        while (const ui::ShownDialog* caixa = dialogs.takeUnchecked())
            textos.push_back(caixa->text);
        return textos;
    }

    TempHome home;
    ui::ScriptedDialogs dialogs;
    db::Database outra;
    std::unique_ptr<TFormPrincipal> tela;
};

} // namespace calc::test
