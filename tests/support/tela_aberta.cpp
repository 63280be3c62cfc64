/*
 * Builds the surroundings in which the main screen runs for one test and drives the screen as a
 * clerk would. The constructor prepares the home, the dialogs and the rights before opening the
 * screen, so the opening finds them in place. Clerk actions go through evento, which hands them to
 * the application's dispatch; database helpers reach the home's files by attachments of their own,
 * apart from the screen's.
 */
#include "support/tela_aberta.h"

#include "modulo/andares.h"
#include "platform/os/program_folder.h"
#include "platform/ui/application.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/keys.h"
#include "screen/abertura.h"
#include "support/store_sql.h"

namespace calc::test {
namespace {

std::vector<std::string> scriptsDaCasa(const OpcoesTela& opcoes) {
    if (!opcoes.demo)
        return {};
    return {std::string(CALC_SOURCE_DIR) + "/data/demo.sql"};
}

} // namespace

// The scripts are worked out in the initializer because TempHome runs them while it is being
// built.
TelaAberta::TelaAberta(const OpcoesTela& opcoes) : home(scriptsDaCasa(opcoes)) {
    os::setProgramFolder(home.path());
    ui::Application::instance().setDialogs(&dialogs);
    for (std::size_t i = 0; i < opcoes.direitos.size(); ++i)
        insertPropriedade(home.location("SUPORTE"), static_cast<int>(i + 1), opcoes.direitos[i],
                          "SYSDBA");
    if (opcoes.aberta)
        abrir(home.location("LAMBRE"));
}

TelaAberta::~TelaAberta() {
    // The screen goes first, while its dialogs, its program folder and the avisos its host
    // callback writes to still exist.
    tela.reset();
    ui::Application::instance().setDialogs(nullptr);
    os::setProgramFolder("");
}

void TelaAberta::abrir(const std::string& banco, const std::string& senha,
                       const std::string& usuario) {
    const LigacoesHost host{.SetLibOpen = [this](std::int32_t id) { avisos.push_back(id); },
                            .anexarJanela = {},
                            .ligarAndares = ligarAndares};
    // On a second call the earlier screen lives until CallProc has returned the new one.
    tela = CallProc("Cálculos de Produtos", 0, 7, 0, banco, usuario, senha, "", host);
    if (tela->visible())
        ativar();
}

void TelaAberta::ativar() {
    evento([this] { tela->activate(); });
}

void TelaAberta::evento(const std::function<void()>& acao) {
    ui::Application::instance().dispatch(acao);
}

void TelaAberta::escolherLoja(const std::string& codigo) {
    auto& lojas = tela->get<ui::ComboBox>("eLojas");
    evento([&] { lojas.clerkPick(lojas.indexOf(codigo)); });
}

void TelaAberta::carregar(const std::string& codigo) {
    // Focus, text and Enter are three events, so an error escaping one does not stop the next from
    // being sent.
    evento([&] { tela->control("eCodigo").setFocus(); });
    evento([&] { tela->get<ui::Edit>("eCodigo").setText(codigo); });
    evento([&] { tela->key(ui::keys::Enter); });
}

void TelaAberta::carregarPelaData(int codigo) {
    evento([&] {
        tela->control("eCodigo").setFocus();
        tela->control("eCodigo").setText(std::to_string(codigo));
        tela->control("eData").setFocus();
        tela->control("chCalculado").setFocus();
    });
}

void TelaAberta::executar(const std::string& chave, const std::string& sql) {
    runCommitted(home.location(chave), sql);
}

std::string TelaAberta::linhas(const std::string& sql) {
    db::Database loja;
    connectAsSysdba(loja, home.location("LAMBRE"));
    return rowsOf(loja, sql);
}

std::vector<std::string> TelaAberta::mensagens() {
    std::vector<std::string> textos;
    // Taking a box marks it as checked, so a second call returns only what was shown since.
    while (const ui::ShownDialog* caixa = dialogs.takeUnchecked())
        textos.push_back(caixa->text);
    return textos;
}

} // namespace calc::test
