// The footer for the checked store button, "TOTAL GERAL" over every store, and the footer's
// handlers.

#include "screen/rodape.h"

#include "platform/db/query.h"
#include "platform/db/side_by_side.h"
#include "platform/db/transaction.h"
#include "platform/ui/application.h"
#include "platform/ui/check_box.h"
#include "pricing/motor_calculo.h"
#include "screen/carga_produto.h"
#include "screen/componentes_tela.h"
#include "screen/consulta_por_codigo.h"
#include "screen/consultas_rodape.h"
#include "screen/form_principal.h"
#include "screen/rodape_partes.h"
#include "store/connection_switch.h"
#include "store/store_registry.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace calc {

namespace {

/// One store's footer statements as a visit of "TOTAL GERAL" read them, with what stopped
/// them.
struct LeituraDaLoja {
    std::unique_ptr<db::Query> vendas;
    std::unique_ptr<db::Query> chegadas;
    std::exception_ptr erroVendas;
    std::exception_ptr erroChegadas;
};

/// Reads both statements on `banco`, each failure kept for its turn on the screen.
void lerLoja(db::Database& banco, int referencia, LeituraDaLoja& leitura) {
    db::Transaction transacao(banco, db::Transaction::Access::ReadOnly);
    const auto abrir = [&](std::string_view sql, std::unique_ptr<db::Query>& q) {
        q = std::make_unique<db::Query>(banco, transacao);
        abrirPorCodigo(transacao, *q, sql, referencia);
    };
    try {
        abrir(kSqlVendasRodape, leitura.vendas);
    } catch (...) {
        leitura.erroVendas = std::current_exception();
        return;
    }
    try {
        abrir(kSqlChegadaRodape, leitura.chegadas);
    } catch (...) {
        leitura.erroChegadas = std::current_exception();
    }
}

void relancarSeHouver(const std::exception_ptr& erro) {
    if (erro)
        std::rethrow_exception(erro);
}

/// The footer summed over the thirteen stores' databases, each visited once: their
/// statements run side by side, each store on its kept attachment, and the grid then sums
/// them store by store, in the stores' order, as if each were visited in turn (an error
/// stops the sum at its store, the stores before it summed). The last arrival shown is the
/// latest of all stores.
void rodapeTotalGeral(TFormPrincipal& tela) {
    if (tela.motor().planilha().codigoProduto() <= 0)
        return;
    const int referencia = codigoReferencia(tela);
    std::vector<std::string> locais;
    for (const Store& loja : kStores)
        locais.push_back(tela.Locais.ofStore(loja.code));
    std::vector<LeituraDaLoja> lidas(kStores.size());
    const db::SideBySide visitas(tela.AIBKVL, locais, [&](db::Database& banco, std::size_t i) {
        lerLoja(banco, referencia, lidas[i]);
    });
    std::optional<Chegada> ultima;
    for (std::size_t i = 0; i < kStores.size(); ++i) {
        const Store& loja = kStores[i];
        if (locais[i].empty()) // refused as the visit of the store would be
            connectToStore(tela.AIBKVL, tela.Locais, loja.code);
        relancarSeHouver(visitas.error(i));
        tela.MostrarStatus("Rodapé.... TOTAL GERAL: " + std::string(loja.code));
        relancarSeHouver(lidas[i].erroVendas);
        somarLinhasVendas(tela, *lidas[i].vendas);
        relancarSeHouver(lidas[i].erroChegadas);
        std::optional<Chegada> chegada = primeiraChegada(*lidas[i].chegadas);
        if (chegada && (!ultima || chegada->data > ultima->data))
            ultima = std::move(chegada);
    }
    mostrarChegada(tela, ultima);
    tela.control("Panel1").setVisible(false);
    calcularPercentuais(tela, "");
}

/// Connects to the store of the checked store button; to the current name when none is
/// checked.
void conectarLojaMarcada(TFormPrincipal& tela) {
    for (const Store& loja : kStores)
        if (tela.get<ui::RadioButton>(loja.footerButton).checked()) {
            connectToStore(tela.AIBKVL, tela.Locais, loja.code);
            return;
        }
    connectTo(tela.AIBKVL, tela.AIBKVL.databaseName());
}

void mostrarRodapeDaLoja(TFormPrincipal& tela) {
    if (tela.get<ui::RadioButton>(kBotaoTotalGeral).checked()) {
        rodapeTotalGeral(tela);
        return;
    }
    conectarLojaMarcada(tela);
    CalcularRodape(tela);
}

} // namespace

void MostrarRodape(TFormPrincipal& tela) {
    ui::WaitCursor ampulheta;
    const std::string lembrado = tela.AIBKVL.databaseName();
    tela.LimparTela();
    try {
        mostrarRodapeDaLoja(tela);
    } catch (...) {
        // Later saves go wherever the connection is: never leave it on the store shown.
        connectTo(tela.AIBKVL, lembrado);
        throw;
    }
    connectTo(tela.AIBKVL, lembrado);
}

void ligarRodape(TFormPrincipal& tela) {
    for (const Store& loja : kStores)
        tela.control(loja.footerButton).onMouseUp = [&tela] { MostrarRodape(tela); };
    tela.control(kBotaoTotalGeral).onMouseUp = [&tela] { MostrarRodape(tela); };
    tela.control("eRodape").onClick = [&tela] { tela.control("eCodigo").setFocus(); };
    tela.control("Button7").onClick = [&tela] { Button7Click(tela); };
    tela.control("Grupo").onClick = [&tela] { AIBKVLAfterConnect(tela); };
}

} // namespace calc
