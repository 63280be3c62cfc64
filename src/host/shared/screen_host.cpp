// calc-script's host of the main screen: open, activate and close drive TFormPrincipal as the
// host application does.

#include "host/shared/script_host.h"
#include "modulo/andares.h"
#include "platform/ui/script_error.h"
#include "screen/abertura.h"
#include "screen/form_principal.h"

#include <vector>

namespace script {
namespace {

/// The module id calc-script hands to CallProc, as a host numbers its modules.
constexpr std::int32_t kIdModulo = 1;

class ScreenHost : public ScriptHost {
public:
    void open(const OpenRequest& request) override {
        // Every open builds a new screen, as every CallProc does; earlier ones stay as they are.
        telas_.push_back(calc::CallProc(
            request.caption, 0, kIdModulo, 0, request.database, request.user, request.password, "",
            {.SetLibOpen = {}, .anexarJanela = {}, .ligarAndares = calc::ligarAndares}));
        // A screen whose start failed was never shown, so it cannot become active.
        if (telas_.back()->visible())
            telas_.back()->activate();
    }

    void activate() override { telaAberta("activate").activate(); }

    void close() override { telaAberta("close").close(); }

    void closeIfOpen() override {
        if (!telas_.empty() && telas_.back()->visible())
            telas_.back()->close();
    }

private:
    calc::TFormPrincipal& telaAberta(std::string_view comando) {
        if (telas_.empty() || !telas_.back()->visible())
            throw ui::ScriptError(std::string(comando) + ": the screen is not open");
        return *telas_.back();
    }

    std::vector<std::unique_ptr<calc::TFormPrincipal>> telas_;
};

} // namespace

std::unique_ptr<ScriptHost> makeScriptHost() {
    return std::make_unique<ScreenHost>();
}

} // namespace script
