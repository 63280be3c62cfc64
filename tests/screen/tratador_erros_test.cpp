// The application-wide error handler as the screen installs it: the error log, the box, and
// the reconnection after a deadlock.

#include "platform/db/database_error.h"
#include "platform/error.h"
#include "platform/os/clock.h"
#include "store/error_handler.h"
#include "support/store_sql.h"
#include "support/tela_aberta.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace calc::test {
namespace {

// The clock is fixed before the screen opens, so the log's date and time can be compared as
// literal text. It is shared by the whole process, so the destructor gives the system clock back
// to the tests that follow.
class TratadorErros : public TelaAberta {
protected:
    TratadorErros() {
        os::setFixedClock({os::Date::fromYmd(2027, 3, 5), {14, 7, 9, 250}});
        abrir(home.location("LAMBRE"));
    }
    ~TratadorErros() override { os::useSystemClock(); }

    // Throws inside an event, so the error escapes to the application-wide handler as one from a
    // clerk's action would. An error thrown by the handler itself comes out of this call.
    void falhar(const std::string& classe, const std::string& mensagem) {
        evento([&] { throw platform::Error(classe, mensagem); });
    }

    // Reads in binary, so that line ends and Windows-1252 bytes are compared exactly as written. A
    // file that does not exist gives an empty string.
    std::string log() const {
        std::ifstream arquivo(home.path() + "KVLError.log", std::ios::binary);
        std::ostringstream bytes;
        bytes << arquivo.rdbuf();
        return bytes.str();
    }

    /// Starts a transaction on Qry_Geral that a reconnection would roll back.
    void consultaAberta() {
        tela->Tra_Geral.restart();
        tela->Qry_Geral.setSql("select count(*) from Produtos");
        tela->Qry_Geral.open();
        // A failed assertion here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(tela->Tra_Geral.active());
    }
};

TEST_F(TratadorErros, TheFirstErrorWritesTheHeaderAndEveryLaterOneTheSeparator) {
    falhar("EConvertError", "'12a' is not a valid integer value");
    tela->control("eLojas").setFocus();
    falhar("EIBInterBaseError", "Ação não permitida");
    // The file is in Windows-1252: the expected bytes are written as such.
    const std::string registro1 = "DATA/HORA............: 05/03/2027 14:07:09\r\n"
                                  "Tipo de Erro.........: EConvertError\r\n"
                                  "Descri\xE7\xE3o............: '12a' is not a valid integer "
                                  "value\r\n"
                                  "Objeto com foco......: eCodigo\r\n"
                                  "M\xF3"
                                  "dulo...............: C\xE1lculos de Produtos\r\n"
                                  "\r\n";
    // The literal is split after \xF3 because a hex escape takes in every hex digit that follows
    // it, and the d of "dulo" is one.
    const std::string registro2 = "DATA/HORA............: 05/03/2027 14:07:09\r\n"
                                  "Tipo de Erro.........: EIBInterBaseError\r\n"
                                  "Descri\xE7\xE3o............: A\xE7\xE3o n\xE3o permitida\r\n"
                                  "Objeto com foco......: eLojas\r\n"
                                  "M\xF3"
                                  "dulo...............: C\xE1lculos de Produtos\r\n"
                                  "\r\n";
    // The line of 62 equals signs opens the file once. The dashes come before the second record,
    // not after the first, so the log ends with a record and no separator.
    EXPECT_EQ(log(), std::string(62, '=') + "\r\n\r\n" + registro1 + "\r\n" + std::string(62, '-') +
                         "\r\n\r\n" + registro2);

    ASSERT_EQ(dialogs.shown().size(), 2u);
    const ui::ShownDialog& caixa = dialogs.shown()[1];
    EXPECT_EQ(caixa.text,
              "Ação não permitida\r\rPara mais informações fale com o Administrador do Sistema");
    EXPECT_EQ(caixa.messageType, ui::MessageType::Information);
    EXPECT_EQ(caixa.buttons, ui::MessageButtons::Ok);
}

// The handler looks for "deadlock" with its letter case. "Deadlock do cliente" does not match and
// leaves the transaction open, while the second message ends in the lower-case word and brings a
// reconnection, which ends the transaction.
TEST_F(TratadorErros, ALowerCaseDeadlockRenewsTheConnectionAndACapitalOneDoesNot) {
    consultaAberta();
    const std::uint64_t anexos = tela->AIBKVL.attachCount();
    falhar("EIBInterBaseError", "Deadlock do cliente");
    EXPECT_TRUE(tela->Tra_Geral.active());
    EXPECT_EQ(tela->AIBKVL.attachCount(), anexos);

    falhar("EIBInterBaseError", "lock conflict on no wait transaction\ndeadlock");
    EXPECT_FALSE(tela->Tra_Geral.active());
    EXPECT_TRUE(tela->AIBKVL.connected());
    // Dropped and attached again, not taken from the attachments a store switch keeps.
    EXPECT_EQ(tela->AIBKVL.attachCount(), anexos + 1);
    EXPECT_EQ(tela->AIBKVL.keptAttachments(), 0u);
    EXPECT_EQ(tela->AIBKVL.databaseName(), home.location("LAMBRE"));
    EXPECT_EQ(mensagens().size(), 2u);
}

// Produces a real lock conflict instead of a thrown text. The row is inserted and committed on a
// connection of its own first, so that both later transactions can see it.
TEST_F(TratadorErros, ARowHeldByAnotherClerkGoesThroughTheDeadlockPath) {
    executar("LAMBRE", "insert into Produtos (Codigo, Codigo_Referencia, Nome) "
                       "values (1000001, 1000001, 'PNEU 90/90-18')");
    db::Database outro;
    connectAsSysdba(outro, home.location("LAMBRE"));
    // This transaction must stay open until the screen's update has failed; ending it earlier
    // would release the row and there would be no conflict.
    db::Transaction segura(outro);
    db::Query prende(outro, segura);
    prende.setSql("update Produtos set Nome = 'PNEU 100/90-18' where Codigo = 1000001");
    prende.exec(); // not committed: the row stays held

    evento([&] {
        tela->Tra_Geral.restart();
        tela->Qry_Geral.setSql("update Produtos set Nome = 'X' where Codigo = 1000001");
        tela->Qry_Geral.execCommitted();
    });
    const std::vector<std::string> textos = mensagens();
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_NE(textos[0].find("deadlock"), std::string::npos) << textos[0];
    EXPECT_FALSE(tela->Tra_Geral.active());
    EXPECT_TRUE(tela->AIBKVL.connected());
    EXPECT_NE(log().find("Tipo de Erro.........: EIBInterBaseError"), std::string::npos);
}

// The reconnection comes before the box and the log. When it fails, its own error leaves the
// handler and neither of them has been produced.
TEST_F(TratadorErros, AReconnectionThatFailsLeavesTheHandlerWithItsOwnError) {
    // Moving the database file away makes the reconnection fail, since the handler opens the same
    // location again.
    std::filesystem::rename(home.location("LAMBRE"), home.path() + "longe.fdb");
    EXPECT_THROW(falhar("EIBInterBaseError", "update conflicts with concurrent update\ndeadlock"),
                 platform::Error);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_FALSE(std::filesystem::exists(home.path() + "KVLError.log"));
}

TEST_F(TratadorErros, ALogThatCannotBeWrittenStillShowsTheBox) {
    // A directory under the log's name makes opening the file for writing fail.
    std::filesystem::create_directory(home.path() + "KVLError.log");
    falhar("EZeroDivide", "Floating point division by zero");
    EXPECT_EQ(mensagens(), std::vector<std::string>{"Floating point division by zero\r\r" +
                                                    std::string(kErrorAdvice)});
    // The screen goes on working.
    escolherLoja("CIRVA");
    EXPECT_EQ(tela->BancoAtual, home.location("CIRVA"));
}

} // namespace
} // namespace calc::test

namespace calc::test {
namespace {

// The bound counts characters, not bytes: 998 x's, ç and ã make 1000, so é and the rest are cut
// and "…" is added after them. Counted in UTF-8 bytes, where ç and ã take two each, the cut would
// already fall before ã.
TEST_F(TratadorErros, TheBoxAndTheLogShowAThousandCharactersAtMost) {
    const std::string longa = std::string(998, 'x') + "çãé" + std::string(1 << 20, 'y');
    falhar("EIBInterBaseError", longa);
    const std::vector<std::string> textos = mensagens();
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_EQ(textos[0], std::string(998, 'x') + "çã…\r\r" + std::string(kErrorAdvice));
    // In Windows-1252, "…" is one byte.
    EXPECT_NE(log().find(std::string(998, 'x') + "\xE7\xE3\x85\r\n"), std::string::npos);
    // A message of exactly the bound is whole.
    const std::string exata(kMostErrorCharacters, 'z');
    // At exactly the bound nothing is cut, so no "…" is added.
    EXPECT_EQ(boundedErrorText(exata), exata);
}

// The second argument of DatabaseError tells whether the connection was lost. Unlike a deadlock, a
// lost connection is not renewed by the handler: it is only dropped, with its transaction, and the
// next open attaches again by itself.
TEST_F(TratadorErros, ALostConnectionIsDroppedAndTheNextOperationAttachesAfresh) {
    consultaAberta();
    evento([] { throw db::DatabaseError("Error reading data from the connection.", true); });
    EXPECT_EQ(mensagens().size(), 1u);
    EXPECT_FALSE(tela->AIBKVL.connected());
    EXPECT_FALSE(tela->Tra_Geral.active());
    // The next statement opens the same database again, with the same login.
    tela->Qry_Geral.setSql("select count(*) from Produtos");
    tela->Qry_Geral.open();
    EXPECT_TRUE(tela->AIBKVL.connected());
    EXPECT_EQ(tela->AIBKVL.databaseName(), home.location("LAMBRE"));
    // An error that keeps the connection leaves it alone.
    evento([] { throw db::DatabaseError("violation of FOREIGN KEY constraint", false); });
    // One again, not two, because mensagens returns only the boxes that have not been checked yet.
    EXPECT_EQ(mensagens().size(), 1u);
    EXPECT_TRUE(tela->AIBKVL.connected());
}

} // namespace
} // namespace calc::test
