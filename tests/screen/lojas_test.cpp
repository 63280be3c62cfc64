// The store combo box: switching the connection, and what happens when a store's database
// cannot be opened or dbconfig.ini is missing or odd.

#include "platform/os/ini_file.h"
#include "platform/os/text_file.h"
#include "store/error_handler.h"
#include "support/tela_aberta.h"

#include <filesystem>

namespace calc::test {
namespace {

class Lojas : public TelaAberta {
protected:
    Lojas() { abrir(home.location("LAMBRE"), "s3nh4-secreta"); }

    void configurar(std::string_view chave, std::string_view local) {
        os::IniFile(home.path() + "dbconfig.ini").writeString("DB", chave, local);
    }

    bool naLoja(std::string_view chave) const {
        return tela->AIBKVL.connected() && tela->AIBKVL.databaseName() == home.location(chave) &&
               tela->BancoAtual == home.location(chave);
    }
};

TEST_F(Lojas, ChoosingTheCurrentStoreDoesNotReconnect) {
    // Were it reconnected, the switch would now fail on this location.
    configurar("LAMBRE", home.path() + "sumiu.fdb");
    ativar();
    escolherLoja("LAMBRE");
    EXPECT_TRUE(mensagens().empty());
    EXPECT_TRUE(naLoja("LAMBRE"));
    EXPECT_EQ(tela->activeControl()->name(), "eCodigo");
}

TEST_F(Lojas, AStoreSwitchAndALaterActivationEndOnTheChosenStore) {
    escolherLoja("KTV-1");
    EXPECT_EQ(tela->LojaAtual, "KTV-1");
    EXPECT_TRUE(naLoja("KTV-1"));
    EXPECT_EQ(tela->activeControl()->name(), "eCodigo");
    ativar(); // visits the support database four times
    EXPECT_TRUE(naLoja("KTV-1"));
    escolherLoja("MARUÇEDA"); // its key is MARUCEDA
    EXPECT_TRUE(naLoja("MARUCEDA"));
    escolherLoja("FERUNDAG"); // its key is FERUNDA
    EXPECT_TRUE(naLoja("FERUNDA"));
    EXPECT_TRUE(mensagens().empty());
}

TEST_F(Lojas, AStoreThatCannotBeOpenedKeepsTheCurrentStoreAndIsRetriedWhenChosenAgain) {
    escolherLoja("CIRVA");
    const std::string sumiu = home.path() + "sumiu.fdb";
    configurar("SOLVANTE", sumiu);
    ativar();
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
        escolherLoja("SOLVANTE");
        const std::vector<std::string> textos = mensagens();
        ASSERT_EQ(textos.size(), 1u) << tentativa;
        EXPECT_NE(textos[0].find("sumiu.fdb"), std::string::npos) << textos[0];
        EXPECT_TRUE(textos[0].ends_with("\r\r" + std::string(kErrorAdvice))) << textos[0];
        EXPECT_EQ(textos[0].find("s3nh4"), std::string::npos);
        EXPECT_EQ(tela->LojaAtual, "CIRVA");
        EXPECT_EQ(tela->BancoAtual, home.location("CIRVA"));
        EXPECT_FALSE(tela->AIBKVL.connected());
    }
    EXPECT_EQ(os::readTextFile(home.path() + "KVLError.log").find("s3nh4"), std::string::npos);

    // The next activation comes back to the working database; the store opens once it exists.
    configurar("SOLVANTE", home.location("SOLVANTE"));
    ativar();
    EXPECT_TRUE(naLoja("CIRVA"));
    escolherLoja("SOLVANTE");
    EXPECT_TRUE(naLoja("SOLVANTE"));
    EXPECT_EQ(tela->LojaAtual, "SOLVANTE");
}

TEST_F(Lojas, OddConfigurationFilesLeaveTheScreenUsable) {
    // Without dbconfig.ini the locations read last stay.
    std::filesystem::remove(home.path() + "dbconfig.ini");
    ativar();
    EXPECT_TRUE(mensagens().empty());
    escolherLoja("CIRVA");
    EXPECT_TRUE(naLoja("CIRVA"));

    // Garbage lines are skipped; a missing key takes its deployment default.
    std::string texto = "linha sem sentido\n[DB]\n=\n;comentario\nlixo\n";
    for (const char* chave : {"SUPORTE", "LAMBRE", "SOLVANTE"})
        texto += std::string(chave) + "=" + home.location(chave) + "\n";
    os::writeTextFile(home.path() + "dbconfig.ini", texto);
    os::writeTextFile(home.path() + "dbconfig.defaults.ini",
                      "[DB]\nVOLTERIM=" + home.location("VOLTERIM") + "\n");
    ativar();
    EXPECT_TRUE(mensagens().empty());
    escolherLoja("VOLTERIM");
    EXPECT_TRUE(naLoja("VOLTERIM"));

    // A key with neither a value nor a default leaves an empty location: it is refused,
    // naming the key and the file, and the screen goes on from the store it was on.
    escolherLoja("ZENDRAKO");
    EXPECT_EQ(mensagens(), std::vector<std::string>{
                               "Banco de dados da loja ZENDRAKO não configurado: a chave ZENDRAKO "
                               "da seção [DB] de dbconfig.ini falta ou está vazia\r\r" +
                               std::string(kErrorAdvice)});
    EXPECT_EQ(tela->LojaAtual, "VOLTERIM");
    escolherLoja("LAMBRE");
    EXPECT_TRUE(naLoja("LAMBRE"));
}

} // namespace
} // namespace calc::test
