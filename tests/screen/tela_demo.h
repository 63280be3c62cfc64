#pragma once

#include "platform/ui/edit.h"
#include "platform/ui/keys.h"
#include "store/home_maker.h"
#include "tela_aberta.h"

#include <functional>
#include <string>

namespace calc::test {

/// The main screen opened on the LAMBRE copy of a home whose store databases hold the demo
/// catalogue, activated (locations and rights read).
class TelaDemo : public TelaAberta {
protected:
    TelaDemo() {
        makeHome(CALC_TEMPLATE_DIR, home.path(), {std::string(CALC_SOURCE_DIR) + "/data/demo.sql"});
        abrir(home.location("LAMBRE"));
    }

    /// One event as the clerk's input arrives: an error that escapes goes to the screen's
    /// application-wide handler.
    void clerk(const std::function<void()>& evento) {
        ui::Application::instance().dispatch(evento);
    }

    /// The clerk enters the code field, types `codigo` and presses Enter (the load).
    void carregar(const std::string& codigo) {
        clerk([&] { tela->control("eCodigo").setFocus(); });
        clerk([&] { tela->get<ui::Edit>("eCodigo").setText(codigo); });
        clerk([&] { tela->key(ui::keys::Enter); });
    }
};

} // namespace calc::test
