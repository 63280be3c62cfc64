#include "db_fixture.h"
#include "platform/error.h"

namespace {

using Schema = StoreDatabase;

TEST_F(Schema, StoreTemplateHoldsEveryTableAndTheProcedure) {
    EXPECT_EQ(rowsOf("select trim(rdb$relation_name) from rdb$relations "
                     "where coalesce(rdb$system_flag, 0) = 0 order by 1"),
              "CALCULO;ENTRADARESUMO;ENTRADAS;LOG_CALCULO;N_PROMOCAO;PEDIDOS_MESTRE;"
              "PEDIDOS_PRODUTOS;PRECO_ANTERIOR;PRODUTOS;TABELA");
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
    std::string indexed = rowsOf("select trim(i.rdb$relation_name) || '.' || "
                                 "trim(s.rdb$field_name) from rdb$indices i "
                                 "join rdb$index_segments s on s.rdb$index_name = i.rdb$index_name "
                                 "where s.rdb$field_position = 0");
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

} // namespace
