#pragma once

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/application.h"
#include "platform/ui/scripted_dialogs.h"
#include "screen/form_principal.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>
#include <string>

namespace calc::test {

/// The real main screen connected to the LAMBRE copy of a fresh home, with scripted dialogs,
/// and a second attachment to read and change the same database as another program would.
class TelaFixture : public ::testing::Test {
protected:
    TelaFixture() {
        ui::Application::instance().setDialogs(&dialogs);
        tela.AIBKVL.setDatabaseName(home.location("LAMBRE"));
        tela.AIBKVL.setLogin("SYSDBA", "");
        tela.AIBKVL.connect();
        outra.setDatabaseName(home.location("LAMBRE"));
        outra.setLogin("SYSDBA", "");
        outra.connect();
    }
    ~TelaFixture() override { ui::Application::instance().setDialogs(nullptr); }

    /// The rows of `sql` as text: columns joined by "|", rows by ";", null as "null".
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

    /// Runs a statement on the second attachment and commits it.
    void executar(const std::string& sql) {
        db::Transaction escrita(outra);
        db::Query query(outra, escrita);
        query.setSql(sql);
        query.execCommitted();
    }

    TempHome home;
    ui::ScriptedDialogs dialogs;
    TFormPrincipal tela;
    db::Database outra;
};

} // namespace calc::test
