/*
 * Checks the database templates through the engine: which tables, procedure parameters, character
 * set and indexes its catalogue reports, and which statements an ordinary login may run. The
 * catalogue tests use the LAMBRE connection of StoreDatabase, while the SUPORTE and grant tests
 * open connections of their own. A change to a template's tables or grants has to be matched in
 * the expected lists here.
 */
#include "db_fixture.h"
#include "platform/error.h"

#include <gmock/gmock.h>

namespace {

using Schema = StoreDatabase;

TEST_F(Schema, StoreTemplateHoldsEveryTableAndTheProcedure) {
    // The flag leaves out system tables, with null counting as 0, and trim removes the padding of
    // the catalogue's fixed-length names. The comparison is exact, so an extra table fails as much
    // as a missing one.
    EXPECT_EQ(rowsOf("select trim(rdb$relation_name) from rdb$relations "
                     "where coalesce(rdb$system_flag, 0) = 0 order by 1"),
              "CALCULO;ENTRADARESUMO;ENTRADAS;LOG_CALCULO;N_PROMOCAO;PEDIDOS_MESTRE;"
              "PEDIDOS_PRODUTOS;PRECO_ANTERIOR;PRODUTOS;TABELA");
    // execute procedure passes its arguments by position, so the order of the parameters is
    // checked along with their names.
    EXPECT_EQ(rowsOf("select trim(rdb$parameter_name) from rdb$procedure_parameters "
                     "where rdb$procedure_name = 'PRODUTOS_ATUALIZA_QUANT' "
                     "order by rdb$parameter_number"),
              "CODIGO;QUANT1;QUANT2;QUANT3;QUANT4");
    EXPECT_EQ(rowsOf("select rdb$character_set_name from rdb$database"), "WIN1252");
}

TEST_F(Schema, KeysAndLookupsHaveIndexes) {
    // Leading column of some index for every key and every lookup of a large table.
    const char* lookups[] = {"PRODUTOS.CODIGO",     "PRODUTOS.CODIGO_REFERENCIA",
                             "CALCULO.CODIGO",      "TABELA.CODIGO",
                             "TABELA.PROMOCAO",     "TABELA.CODREF",
                             "N_PROMOCAO.PRODUTO",  "PRECO_ANTERIOR.CODIGO_PROMOCIONAL",
                             "LOG_CALCULO.CODIGO",  "PEDIDOS_MESTRE.PEDIDO",
                             "PEDIDOS_MESTRE.DATA", "PEDIDOS_PRODUTOS.CODIGO_REFERENCIA",
                             "ENTRADARESUMO.ID",    "ENTRADAS.CODPRO"};
    // Field positions count from 0, so this keeps the first column of each index. A column that
    // stands second in a compound index does not satisfy a lookup.
    std::string indexed = rowsOf("select trim(i.rdb$relation_name) || '.' || "
                                 "trim(s.rdb$field_name) from rdb$indices i "
                                 "join rdb$index_segments s on s.rdb$index_name = i.rdb$index_name "
                                 "where s.rdb$field_position = 0");
    // Semicolons around both strings make the match whole. Without the closing one,
    // PRODUTOS.CODIGO would be found inside PRODUTOS.CODIGO_REFERENCIA and hide a missing index.
    for (const char* lookup : lookups)
        EXPECT_NE((";" + indexed + ";").find(std::string(";") + lookup + ";"), std::string::npos)
            << lookup;
}

TEST(SupportSchema, HoldsPropriedade) {
    calc::test::TempHome home;
    db::Database support;
    support.setDatabaseName(home.location("SUPORTE"));
    support.connect();
    db::Transaction transaction(support);
    db::Query query(support, transaction);
    query.setSql("insert into propriedade (id, nome, valor) values (1, 'PERMISSAO_CALCULO', "
                 "'ANA;JOÃO')");
    query.execCommitted();
    query.setSql("select valor from propriedade where nome = :Nome");
    query.setText("nome", "PERMISSAO_CALCULO");
    query.open();
    EXPECT_EQ(query.asString("VALOR"), "ANA;JOÃO");
}

// One statement tried as a clerk: key picks the database in the home, and allowed says whether the
// engine must accept the statement or refuse it for want of a grant.
struct Privilege {
    const char* key;
    const char* sql;
    bool allowed;
};

// A clerk may do what the module does and nothing more: the engine checks the grants for any
// user but SYSDBA, embedded as on a server.
TEST(Grants, AClerkMayDoWhatTheModuleDoesAndNothingMore) {
    const Privilege privileges[] = {
        {"LAMBRE", "select count(*) from Produtos", true},
        {"LAMBRE", "update Produtos set Lambre1 = 1", true},
        {"LAMBRE", "execute procedure Produtos_Atualiza_Quant 1, 1, 2, 3, 4", true},
        {"LAMBRE", "insert into Produtos (Codigo) values (1)", false},
        {"LAMBRE", "delete from Produtos", false},
        {"LAMBRE", "update or insert into Calculo (Codigo, Loja) values (1, 'X') matching (Codigo)",
         true},
        {"LAMBRE", "delete from Calculo", false},
        {"LAMBRE", "insert into Tabela (Codigo, Promocao) values (1, 'NULO')", true},
        {"LAMBRE", "delete from Tabela", true},
        {"LAMBRE", "update or insert into N_Promocao (Produto) values (1) matching (Produto)",
         true},
        {"LAMBRE", "delete from N_Promocao", false},
        {"LAMBRE", "update Preco_Anterior set Tabela = 'NR'", true},
        {"LAMBRE", "delete from Preco_Anterior", false},
        {"LAMBRE", "select count(*) from Log_Calculo", true},
        {"LAMBRE", "insert into Log_Calculo (Codigo) values (1)", false},
        {"LAMBRE", "update Pedidos_Mestre set Tipo_Pedido = 'X'", false},
        {"LAMBRE", "delete from Pedidos_Produtos", false},
        {"LAMBRE", "update EntradaResumo set Quantidade = 0", false},
        {"LAMBRE", "insert into Entradas (CodPro) values (1)", false},
        {"SUPORTE", "select count(*) from Propriedade", true},
        {"SUPORTE",
         "insert into Propriedade (ID, Nome, Valor) values (9, 'PERMISSAO_CALCULO', "
         "'ANA')",
         false},
        {"SUPORTE", "update Propriedade set Valor = 'ANA'", false},
        {"SUPORTE", "delete from Propriedade", false},
    };
    calc::test::TempHome home;
    // Each statement gets its own connection and transaction, so a refused one leaves no open work
    // to the next. The home is shared, so what an accepted statement commits stays for later
    // entries.
    for (const Privilege& privilege : privileges) {
        db::Database database;
        database.setDatabaseName(home.location(privilege.key));
        database.setLogin("ANA", "");
        database.connect();
        db::Transaction transaction(database);
        db::Query query(database, transaction);
        const std::string error = errorOf([&] {
            query.setSql(privilege.sql);
            // Only open takes statements that return rows. The prefix check is case-sensitive, so
            // a query in the table has to begin with a lower-case select.
            if (std::string_view(privilege.sql).starts_with("select"))
                query.open();
            else
                query.execCommitted();
        });
        // A refusal must be for the missing grant. Another error, such as a misspelt column, fails
        // the check too.
        if (privilege.allowed)
            EXPECT_EQ(error, "no error") << privilege.sql;
        else
            EXPECT_THAT(error, testing::HasSubstr("no permission")) << privilege.sql;
    }
}

} // namespace
