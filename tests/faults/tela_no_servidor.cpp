/*
 * Puts the screen under test on the test's own server, saves through it, and reads the stored rows
 * back over a separate connection. The screen must be open before gravar, which fills its fields
 * and clicks its button.
 */
#include "tela_no_servidor.h"

#include "platform/db/database.h"
#include "platform/os/ini_file.h"
#include "platform/ui/numeric_edit.h"
#include "store/database_locations.h"
#include "support/store_sql.h"

#include <string_view>
#include <utility>

namespace calc::test {

void connectToOwnServer(db::Database& database, const std::string& location) {
    database.setDatabaseName(location);
    database.setLogin("SYSDBA", "masterkey");
    database.connect();
}

TelaNoServidor::TelaNoServidor(const OpcoesTela& opcoes, const db::WaitBounds& limitesDoTeste)
    : TelaAberta(opcoes), limites(limitesDoTeste) {}

// This body runs before the class's own members, limites among them, are destroyed, so the screen
// closes while they still exist.
TelaNoServidor::~TelaNoServidor() {
    tela.reset();
}

void TelaNoServidor::abrirNoServidor() {
    os::IniFile config(home.path() + "dbconfig.ini");
    for (std::string_view chave : kDbConfigKeys)
        config.writeString("DB", chave, servidor.location(home.location(chave)));
    abrir(lambreNoServidor());
}

void TelaNoServidor::gravar() {
    // The first entry spells out std::pair because the list's element type is deduced from it.
    // After a save, the 110 of VlCalculado2 is what the tests read back as Lambre2.
    for (const auto& [nome, valor] : {std::pair{"VlCalculado1", 100.0},
                                      {"VlCalculado2", 110.0},
                                      {"VlCalculado3", 115.0},
                                      {"VlCalculado4", 120.0},
                                      {"VlBalcao5", 125.0},
                                      {"VlBalcao6", 130.0},
                                      {"eCusto", 80.0},
                                      {"eLucro", 27.27}})
        tela->get<ui::NumericEdit>(nome).setValue(valor);
    evento([&] { tela->control("btGravar").clerkClick(); });
}

std::string TelaNoServidor::lambreNoServidor() const {
    return servidor.location(home.location("LAMBRE"));
}

// Each call attaches anew, outside the screen's transactions, so it sees only what was committed
// and still works when the screen has lost its connection.
std::string TelaNoServidor::noServidor(const std::string& sql) {
    db::Database leitor;
    connectToOwnServer(leitor, lambreNoServidor());
    return rowsOf(leitor, sql);
}

} // namespace calc::test
