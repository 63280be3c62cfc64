// The quantity update on a real store database: the main store's procedure, a plain update
// elsewhere.
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "pricing/atualizar_quantidades.h"
#include "support/store_sql.h"
#include "support/temp_home.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace calc::test {
namespace {

namespace fs = std::filesystem;

class Quantidades : public ::testing::Test {
protected:
    Quantidades() {
        // The main store's location is compared in lower case, so its copy needs a lower-case
        // path whatever the temporary folder is called.
        pasta = fs::path("/tmp") / ("calc-quantidades-" + std::to_string(getpid()));
        fs::create_directories(pasta);
        lambre = (pasta / "lambre.fdb").string();
        fs::copy_file(home.location("LAMBRE"), lambre, fs::copy_options::overwrite_existing);
    }
    ~Quantidades() override {
        database.disconnect();
        std::error_code ignorado;
        fs::remove_all(pasta, ignorado);
    }

    void conectar(const std::string& local) {
        connectAsSysdba(database, local);
        query.setSql("insert into Produtos (Codigo, Codigo_Referencia, Quant1, Quant2, Quant3, "
                     "Quant4) values (6000456, 1000456, 1, 1, 1, 1)");
        query.execCommitted();
    }

    std::string quantidadesGravadas() {
        query.setSql("select Quant1, Quant2, Quant3, Quant4 from Produtos where Codigo = 6000456");
        query.open();
        std::string linha;
        for (const char* coluna : {"Quant1", "Quant2", "Quant3", "Quant4"})
            linha += std::to_string(query.asInt(coluna)) + " ";
        transaction.commit();
        return linha;
    }

    TempHome home;
    fs::path pasta;
    std::string lambre;
    db::Database database;
    db::Transaction transaction{database};
    db::Query query{database, transaction};
};

TEST_F(Quantidades, NaLojaPrincipalPeloProcedimento) {
    conectar(lambre);
    gravarQuantidades(transaction, query, lambre, 6000456, {10, 20, 30, 30});
    EXPECT_EQ(query.sql().rfind("execute procedure produtos_atualiza_quant", 0), 0u) << query.sql();
    EXPECT_FALSE(transaction.active());
    EXPECT_EQ(quantidadesGravadas(), "10 20 30 30 ");
}

TEST_F(Quantidades, NasOutrasLojasPorUpdateMesmoComTransacaoAberta) {
    conectar(home.location("KT-OSVEL"));
    // A read left running by an earlier query is committed first.
    query.setSql("select count(*) from Produtos");
    query.open();
    gravarQuantidades(transaction, query, lambre, 6000456, {7, 7, 7, 7});
    EXPECT_EQ(query.sql().rfind("update Produtos", 0), 0u) << query.sql();
    EXPECT_FALSE(transaction.active());
    EXPECT_EQ(quantidadesGravadas(), "7 7 7 7 ");
}

} // namespace
} // namespace calc::test
