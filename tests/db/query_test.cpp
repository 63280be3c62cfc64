/*
 * Runs the query class against a real store database: a text is set, parameters are bound by name,
 * the statement is executed or opened, and columns are read back by name. The tests share the
 * fixture's query and transaction, so a new setSql replaces the statement before it. What was
 * written is mostly checked through rowsOf, which joins columns with "|" and rows with ";", and
 * refusals through errorOf, which gives the error as text.
 */
#include "db_fixture.h"
#include "platform/db/database_error.h"
#include "platform/error.h"

namespace {

using Queries = StoreDatabase;

os::Date day(int y, int m, int d) {
    return os::Date::fromYmd(y, m, d);
}

// :Codigo and :codigo are one parameter, so a single setInt fills both columns, while the :Nome
// inside the quoted literal is plain text and needs no value.
TEST_F(Queries, UpdateOrInsertMatchingKeepsOneRowWithRepeatedParameterAndLiteralLeftAlone) {
    query.setSql("Update or Insert into Produtos (codigo, codigo_referencia, nome, obs)\n"
                 "  Values (:Codigo, :codigo, :Nome, 'hora 10:30 :Nome') Matching (Codigo)");
    // The second pass finds key 1000001 already there and updates it, which is why one row with
    // SEGUNDO remains.
    for (const char* name : {"PRIMEIRO", "SEGUNDO"}) {
        query.setInt("CODIGO", 1000001);
        query.setText("nome", name);
        query.execCommitted();
        EXPECT_FALSE(transaction.active());
    }
    EXPECT_EQ(rowsOf("select codigo, codigo_referencia, nome, obs from produtos"),
              "1000001|1000001|SEGUNDO|hora 10:30 :Nome");
}

TEST_F(Queries, ExecuteProcedureSetsTheFourQuantities) {
    query.setSql("insert into produtos (codigo, codigo_referencia) values (:c, :c)");
    query.setInt("c", 1000002);
    query.execCommitted();
    query.setSql("execute procedure produtos_atualiza_quant :Codigo, :Q1, :Q2, :Q3, :Q4");
    query.setInt("Codigo", 1000002);
    // Binds Q1 to Q4 with 10, 20, 30 and 40, so a swapped parameter would show in the result.
    for (int level = 1; level <= 4; ++level)
        query.setInt("Q" + std::to_string(level), level * 10);
    query.execCommitted();
    EXPECT_EQ(rowsOf("select quant1, quant2, quant3, quant4 from produtos"), "10|20|30|40");
}

TEST_F(Queries, ValuesByColumnNameInAnyCaseWithNullDefaults) {
    query.setSql("insert into produtos (codigo, nome, lambre1, estoque_atual) "
                 "values (:codigo, :nome, :preco, :estoque)");
    query.setInt("codigo", 7);
    query.setText("nome", "Pneu");
    query.setNull("preco");
    query.setDouble("estoque", 12.5);
    query.execCommitted();

    query.setSql("select codigo, nome, lambre1, estoque_atual as Estoque, ultima_chegada "
                 "from produtos where codigo = :codigo");
    query.setInt("codigo", 7);
    query.open();
    ASSERT_FALSE(query.eof());
    EXPECT_EQ(query.asInt("Codigo"), 7);
    EXPECT_EQ(query.asString("NOME"), "Pneu");
    // A null column yields the caller's default, here -1, and an empty string when text is asked
    // for without one.
    EXPECT_TRUE(query.isNull("lambre1"));
    EXPECT_EQ(query.asDouble("Lambre1", -1), -1);
    EXPECT_EQ(query.asString("lambre1"), "");
    EXPECT_EQ(query.asDouble("estoque"), 12.5);
    // Text of a number uses the decimal comma, whereas asDouble gives 12.5 for the same column.
    EXPECT_EQ(query.asString("ESTOQUE"), "12,5");
    EXPECT_EQ(query.asDate("Ultima_Chegada", day(1900, 1, 1)), day(1900, 1, 1));
    // A name that is no column is an error, not a default: preco was only a parameter of the
    // insert, and the column is lambre1.
    EXPECT_EQ(errorOf([&] { query.asInt("preco"); }), "EDatabaseError: Field 'preco' not found");

    // The same statement is opened again with another value, without a new setSql. No row has code
    // 8, so reads fall back to their defaults instead of failing.
    query.setInt("codigo", 8);
    query.open();
    EXPECT_TRUE(query.eof());
    EXPECT_EQ(query.rowCount(), 0);
    EXPECT_EQ(query.asString("nome", "none"), "none");
    EXPECT_EQ(query.asInt("codigo", -1), -1);
}

TEST_F(Queries, RowsStepLikeADatasetAndFirstGoesBack) {
    query.setSql("insert into pedidos_mestre (pedido) values (:p)");
    // Inserted out of order, so that the sorted result comes from the order by.
    for (int order : {3, 1, 2}) {
        query.setInt("p", order);
        query.execCommitted();
    }
    query.setSql("select pedido from pedidos_mestre order by pedido");
    query.open();
    EXPECT_EQ(query.rowCount(), 3);
    std::vector<std::int64_t> seen;
    for (; !query.eof(); query.next())
        seen.push_back(query.asInt("pedido"));
    EXPECT_EQ(seen, (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(query.asInt("pedido"), 3); // past the end the last row stays current
    // Going back to the first row also clears eof, so the rows can be walked again without another
    // open.
    query.first();
    EXPECT_FALSE(query.eof());
    EXPECT_EQ(query.asInt("pedido"), 1);
}

TEST_F(Queries, RowsAffectedCountsWhatTheLastExecChanged) {
    // Both rows get the same codigo_referencia, so that the update below matches two.
    query.setSql("insert into produtos (codigo, codigo_referencia) values (:c, 1000001)");
    for (int codigo : {1000001, 5000001}) {
        query.setInt("c", codigo);
        query.execCommitted();
        EXPECT_EQ(query.rowsAffected(), 1u);
    }
    query.setSql("update produtos set nome = 'X' where codigo_referencia = :c");
    EXPECT_EQ(query.rowsAffected(), 0u) << "a new text forgets the count";
    query.setInt("c", 1000001);
    query.execCommitted();
    EXPECT_EQ(query.rowsAffected(), 2u) << "the count stays after the commit";
    query.setInt("c", 1000002);
    query.execCommitted();
    EXPECT_EQ(query.rowsAffected(), 0u) << "no row matched";

    query.setSql("update produtos set codigo = :novo where codigo = :c");
    query.setInt("c", 1000001);
    query.setInt("novo", 1000003);
    // exec leaves the transaction open, unlike execCommitted, so the rollback can give the row its
    // code 1000001 back.
    query.exec();
    EXPECT_EQ(query.rowsAffected(), 1u);
    transaction.rollback();
    // Only novo is set again: c keeps 1000001 through the exec and the rollback. The row is
    // matched once more, and its new code collides with the existing 5000001.
    query.setInt("novo", 5000001);
    EXPECT_THROW(query.exec(), platform::Error) << "the key is taken";
    EXPECT_EQ(query.rowsAffected(), 0u) << "a failed statement changed nothing";
    transaction.rollback();

    query.setSql("select codigo from produtos where codigo = :c");
    query.setInt("c", 1000001);
    // Opening a select sets no count of changed rows, even when it finds one.
    query.open();
    EXPECT_EQ(query.rowsAffected(), 0u);

    // The engine counts the last execution of a statement text only, whichever query ran it.
    const char* renomear = "update produtos set nome = :nome where codigo = 1000001";
    db::Query other(database, transaction);
    // Both queries hold the same text before either runs, which is what makes their counts
    // compete.
    for (db::Query* q : {&query, &other}) {
        q->setSql(renomear);
        q->setText("nome", "Y");
    }
    query.execCommitted();
    other.execCommitted();
    EXPECT_EQ(other.rowsAffected(), 1u);
    // `other` ran the text last, so the count of `query` can no longer be had. It raises an error
    // rather than return the other's number.
    EXPECT_NE(errorOf([&] { query.rowsAffected(); }).find("The count of changed rows is gone"),
              std::string::npos);
    other.setText("nome", "Z");
    other.execCommitted();
    // Now `query` runs last and can read its count. The first answer is stored, so asking again
    // gives the same 1.
    query.execCommitted();
    EXPECT_EQ(query.rowsAffected(), 1u);
    EXPECT_EQ(query.rowsAffected(), 1u) << "asked once, kept";
}

TEST_F(Queries, SetValueCopiesAColumnIntoAParameterNullIncluded) {
    query.setSql("insert into produtos (codigo, nome, lambre1, estoque_atual) "
                 "values (1, 'SELIM', 2.5, null)");
    query.execCommitted();
    query.setSql("select codigo, nome, lambre1, estoque_atual from produtos");
    query.open();
    db::Query copia(database, transaction);
    // The key is bound as 1 and the engine adds 1, so the copy becomes row 2 and does not collide
    // with its source.
    copia.setSql("insert into produtos (codigo, nome, lambre1, estoque_atual) "
                 "values (:codigo + 1, :nome, :lambre1, :estoque)");
    for (const char* coluna : {"codigo", "nome", "lambre1"})
        copia.setValue(coluna, query.value(coluna));
    // Copied outside the loop because parameter and column differ in name. The source is null, and
    // the copy must be null too, not 0.
    copia.setValue("estoque", query.value("estoque_atual"));
    copia.execCommitted();
    EXPECT_EQ(rowsOf("select codigo, nome, lambre1, estoque_atual from produtos order by codigo"),
              "1|SELIM|2,5|null;2|SELIM|2,5|null");
}

TEST_F(Queries, Utf8TextRoundTripsThroughTheWin1252Database) {
    query.setSql("update or insert into calculo (codigo, loja, usuario) values (1, :loja, :u) "
                 "matching (codigo)");
    // In UTF-8 this text takes 9 bytes and Balcão takes 7, so the lengths 8 and 6 expected below
    // can only come from converted text.
    query.setText("loja", "MARUÇEDA");
    query.setText("u", "Balcão");
    query.execCommitted();
    // One byte per character on disk: the engine converted, it did not store UTF-8 bytes.
    EXPECT_EQ(rowsOf("select loja, usuario, octet_length(loja), octet_length(usuario) "
                     "from calculo"),
              "MARUÇEDA|Balcão|8|6");
    // A parameter in a condition must be converted as well, or the stored name would not match.
    query.setSql("select codigo from calculo where loja = :loja");
    query.setText("loja", "MARUÇEDA");
    query.open();
    EXPECT_EQ(query.rowCount(), 1);
}

TEST_F(Queries, DatesTimesAndTimestampsRoundTrip) {
    query.setSql("update or insert into calculo (codigo, data, hora, dola_dt_pago) "
                 "values (5, :data, :hora, :pago) matching (codigo)");
    query.setDate("data", day(2024, 2, 29));
    query.setTime("hora", {13, 45, 30, 250});
    query.setDate("pago", day(1900, 1, 1));
    query.execCommitted();
    query.setSql("insert into log_calculo (codigo, usuario, data_hora) values (5, 'ANA', :em)");
    // The last millisecond of the year: rounding up anywhere on the way would move the date to
    // 2000.
    query.setTimestamp("em", {day(1999, 12, 31), {23, 59, 59, 999}});
    query.execCommitted();

    query.setSql("select c.data, c.hora, c.dola_dt_pago, l.data_hora, "
                 "current_date - c.data as dias, cast(1.25 as numeric(9,2)) as fixo "
                 "from calculo c join log_calculo l on l.codigo = c.codigo");
    query.open();
    EXPECT_EQ(query.asDate("data"), day(2024, 2, 29));
    EXPECT_EQ(query.asTime("hora"), (os::TimeOfDay{13, 45, 30, 250}));
    EXPECT_EQ(query.asDate("dola_dt_pago"), day(1900, 1, 1));
    EXPECT_EQ(query.asDateTime("data_hora"), (os::DateTime{day(1999, 12, 31), {23, 59, 59, 999}}));
    EXPECT_GT(query.asInt("dias"), 0);
    // The difference of two dates arrives as a whole number of days, held as an integer and not as
    // a double.
    EXPECT_TRUE(std::holds_alternative<std::int64_t>(query.value("dias")));
    // 1.25 is exact in binary, so comparing for equality holds.
    EXPECT_EQ(query.asDouble("fixo"), 1.25);
}

TEST_F(Queries, TextBoundToANumberColumnIsConvertedByTheEngine) {
    // The screen passes a label's caption ("123 ") where the column is an integer.
    query.setSql("update or insert into n_promocao (produto, flag1) values (:produto, :flag1) "
                 "matching (produto)");
    // The trailing blank is bound as it stands, and the column still reads back as 123.
    query.setText("produto", "123 ");
    query.setText("flag1", "2");
    query.execCommitted();
    EXPECT_EQ(rowsOf("select produto, flag1 from n_promocao"), "123|2");
}

TEST_F(Queries, ParameterMistakesAreReportedByName) {
    query.setSql("select nome from produtos where codigo = :Codigo and tabela = :Tabela");
    // An unknown name fails as soon as it is set, and the message repeats it as the caller wrote
    // it.
    EXPECT_EQ(errorOf([&] { query.setInt("Codig", 1); }),
              "EDatabaseError: Parameter 'Codig' not found in: select nome from produtos where "
              "codigo = :Codigo and tabela = :Tabela");
    query.setInt("codigo", 1);
    // A missing value is noticed only at the open, and the parameter is then named in capitals.
    EXPECT_EQ(errorOf([&] { query.open(); }).substr(0, 44),
              "EDatabaseError: Parameter 'TABELA' has no va");
    // A new text drops the values bound before, so the 1 given to codigo above no longer counts.
    query.setSql("select nome from produtos where codigo = :Codigo");
    EXPECT_NE(errorOf([&] { query.open(); }).find("'CODIGO' has no value"), std::string::npos);
}

TEST_F(Queries, EngineErrorsCarryTheEnginesWordsAndTheStatementApart) {
    query.setSql("select nada\nfrom produtos");
    std::string error = errorOf([&] { query.open(); });
    EXPECT_EQ(error.substr(0, 19), "EIBInterBaseError: ");
    EXPECT_NE(error.find("NADA"), std::string::npos) << error;
    // The clerk reads the engine's message only; the statement travels beside it.
    EXPECT_EQ(error.find("select"), std::string::npos) << error;
    // errorOf returns only the text, so the exception is caught here to reach what travels beside
    // it.
    try {
        query.open();
        ADD_FAILURE() << "no error";
    } catch (const db::DatabaseError& failed) {
        // Only the first line of the two-line statement is kept.
        EXPECT_EQ(failed.statement(), "select nada");
        EXPECT_FALSE(failed.connectionLost());
    }

    query.setSql("insert into produtos (codigo) values (1)");
    query.execCommitted();
    // The first run committed code 1, so the second breaks the primary key. It fails before its
    // commit, which leaves the transaction open.
    std::string duplicate = errorOf([&] { query.execCommitted(); });
    EXPECT_NE(duplicate.find("PK_PRODUTOS"), std::string::npos) << duplicate;
    EXPECT_TRUE(transaction.active()); // nothing committed; the next restart ends it
}

TEST_F(Queries, OpenAndExecRefuseTheWrongKindOfStatement) {
    // A select has to go through open and a delete through exec; the opposite call raises an error
    // that names the mismatch.
    query.setSql("select codigo from produtos");
    EXPECT_NE(errorOf([&] { query.exec(); }).find("returns rows"), std::string::npos);
    query.setSql("delete from produtos");
    EXPECT_NE(errorOf([&] { query.open(); }).find("returns no rows"), std::string::npos);
}

} // namespace
