#pragma once

#include "platform/ui/scripted_dialogs.h"
#include "screen/form_principal.h"
#include "support/temp_home.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace calc::test {

/// How the home of the main screen is made before a test.
struct OpcoesTela {
    /// The store databases hold the demo catalogue (data/demo.sql).
    bool demo = false;
    /// The rights granted to SYSDBA in Propriedade, IDs from 1 in this order.
    std::vector<std::string> direitos = {};
    /// The screen is opened on LAMBRE and activated before the test body.
    bool aberta = false;
};

/// A fresh home folder as the program folder, scripted dialogs, and the main screen opened
/// through CallProc as the host opens it.
class TelaAberta : public ::testing::Test {
protected:
    explicit TelaAberta(const OpcoesTela& opcoes = {});
    ~TelaAberta() override;

    /// CallProc with `banco` (the host-given database), then the activation when it opened.
    void abrir(const std::string& banco, const std::string& senha = "masterkey",
               const std::string& usuario = "SYSDBA");

    /// The screen becomes active again; its errors go to the screen's handler.
    void ativar();

    /// One event as the clerk's input arrives: an error that escapes goes to the screen's
    /// application-wide handler.
    void evento(const std::function<void()>& acao);

    /// The clerk picks a store in eLojas.
    void escolherLoja(const std::string& codigo);

    /// The clerk enters the code field, types `codigo` and presses Enter (the load).
    void carregar(const std::string& codigo);

    /// In one event the clerk types `codigo`, enters the date field (the load runs without
    /// the Enter of the code) and leaves it.
    void carregarPelaData(int codigo);

    /// Runs a statement on the database under `chave` and commits it, as another program would.
    void executar(const std::string& chave, const std::string& sql);

    /// The rows of `sql` on LAMBRE as text: columns joined by "|", rows by ";", null as "null".
    std::string linhas(const std::string& sql);

    /// The texts of the message boxes shown and not yet checked, oldest first; they are
    /// checked now.
    std::vector<std::string> mensagens();

    TempHome home;
    ui::ScriptedDialogs dialogs;
    std::unique_ptr<TFormPrincipal> tela;
    std::vector<std::int32_t> avisos;
};

} // namespace calc::test
