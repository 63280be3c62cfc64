// The round trips the screen's operations cost on the server path, counted by a latency proxy
// between the screen and a server of the test's own: a change that adds a round trip to a
// load, a footer or a write shows here, long before a clerk far from the server feels it.
#include "platform/os/ini_file.h"
#include "platform/ui/check_box.h"
#include "store/database_locations.h"
#include "support/latency_proxy.h"
#include "tela_no_servidor.h"

#include <cstdint>
#include <gmock/gmock.h>
#include <string_view>

namespace calc::test {
namespace {

class IdasAoServidor : public TelaNoServidor {
protected:
    IdasAoServidor()
        : TelaNoServidor({.demo = true, .direitos = {"PERMISSAO_CALCULO"}}, {}),
          proxy("127.0.0.1", servidor.port()) {
        os::IniFile config(home.path() + "dbconfig.ini");
        for (std::string_view chave : kDbConfigKeys)
            config.writeString("DB", chave, pelaProxy(chave));
        abrir(pelaProxy("LAMBRE"));
        tela->get<ui::CheckBox>("eRodape").setChecked(false); // the footer is counted alone
        escolherLoja("CIRVA");
    }

    std::string pelaProxy(std::string_view chave) const {
        return proxy.node() + ":" + home.location(chave);
    }

    /// The round trips of `acao`, run once before it is counted: a first visit attaches and
    /// prepares, which the operation pays once per screen.
    template <class Acao> std::uint64_t idasDe(Acao acao) {
        acao();
        proxy.resetRoundTrips();
        acao();
        return proxy.roundTrips();
    }

    LatencyProxy proxy;
};

/// At least one round trip (the operation went through the proxy) and at most `teto`.
testing::Matcher<std::uint64_t> ate(std::uint64_t teto) {
    return testing::AllOf(testing::Ge(1u), testing::Le(teto));
}

TEST_F(IdasAoServidor, ALoadAFooterAndTheActivationCostTheRoundTripsTheyWereBroughtDownTo) {
    // Five statements, and the ping of each of the two switches to the main store and back.
    EXPECT_THAT(idasDe([&] { carregar("1000001"); }), ate(7));
    // The two statements and the pings of going to the store and back.
    EXPECT_THAT(idasDe([&] { evento([&] { tela->control("cVolterim").clerkClick(); }); }), ate(4));
    EXPECT_EQ(tela->control("Label28").caption(), "5") << "VOLTERIM's footer";
    // The four rights in one visit of the support database.
    EXPECT_THAT(idasDe([&] { ativar(); }), ate(6));
    // Every store read once, on its kept attachment after the first visit.
    EXPECT_THAT(idasDe([&] { evento([&] { tela->control("cTotal").clerkClick(); }); }), ate(40));
    EXPECT_EQ(tela->AIBKVL.databaseName(), pelaProxy("CIRVA"));
    mensagens(); // the load's hints
    EXPECT_TRUE(mensagens().empty());
}

} // namespace
} // namespace calc::test
