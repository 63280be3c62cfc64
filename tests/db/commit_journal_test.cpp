// The journal of committed writes: a write is heard once its transaction commits, never when
// it is rolled back or fails, and each names its table and the code it addressed.

#include "db_fixture.h"
#include "platform/db/commit_journal.h"
#include "platform/db/database_error.h"

#include <vector>

namespace {

using Queries = StoreDatabase;

TEST_F(Queries, TheJournalHearsCommittedWritesOnlyWithTheirTableAndCode) {
    // Must exist before the first write, and the expected list follows the order of execution.
    const db::CommitJournal journal;
    query.setSql("Update Produtos Set Lambre1 = 1 Where Codigo = :Codigo");
    query.setInt("Codigo", 1000005);
    query.exec();
    // Drops the write to 1000005, which therefore must not appear below.
    transaction.rollback();
    query.setInt("Codigo", 1000006);
    query.exec();
    query.setSql("Update or Insert into n_promocao (produto, flag1)\n Values (:produto, 1) "
                 "Matching (produto)");
    // The code is given as text here and still expected as the number 1000006.
    query.setText("produto", "1000006");
    query.exec();
    query.setSql("Select Count(*) From Produtos");
    query.open(); // reads are no writes
    transaction.commit();
    query.setSql("Delete From Tabela Where Promocao = 'NULO'");
    query.exec();
    query.setSql("Insert Into Tabela (Codigo) Values (:Codigo)");
    // A write that fails is not heard, so the commit after it adds just the Delete.
    query.setText("Codigo", "not a code");
    EXPECT_THROW(query.exec(), db::DatabaseError);
    transaction.commit();

    // A statement of several lines is kept by its first line, and one without a parameter has no
    // code.
    const std::vector<db::Write> expected{
        {"Produtos", 1000006, "Update Produtos Set Lambre1 = 1 Where Codigo = :Codigo"},
        {"n_promocao", 1000006, "Update or Insert into n_promocao (produto, flag1)"},
        {"Tabela", std::nullopt, "Delete From Tabela Where Promocao = 'NULO'"}};
    EXPECT_EQ(journal.committed(), expected);
    EXPECT_TRUE(journal.unconfirmed().empty());
}

TEST(CommitJournal, ANestedJournalHearsUntilItGoes) {
    EXPECT_EQ(db::CommitJournal::current(), nullptr);
    const db::CommitJournal outer;
    {
        const db::CommitJournal inner;
        // The innermost living journal is the current one; when it is destroyed, the outer one
        // takes its place again.
        EXPECT_EQ(db::CommitJournal::current(), &inner);
    }
    EXPECT_EQ(db::CommitJournal::current(), &outer);
    // The name ends before the parenthesis.
    EXPECT_EQ(db::describeWrite("Execute Procedure Produtos_Atualiza_Quant(:Codigo)", 7).table,
              "Produtos_Atualiza_Quant");
}

} // namespace
