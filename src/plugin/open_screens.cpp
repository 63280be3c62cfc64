#include "plugin/open_screens.h"

#include "modulo/andares.h"
#include "platform/ui/application.h"
#include "plugin/host_notice.h"
#include "qtview/embed.h"
#include "qtview/form_view.h"
#include "screen/abertura.h"
#include "screen/form_principal.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

namespace calc {

namespace {

/// A screen the host opened, with the view that draws it inside the host's window.
struct TelaAberta {
    std::unique_ptr<TFormPrincipal> tela;
    /// Null without a window, or once the host's window took the view along.
    QPointer<QWidget> vista;

    TelaAberta() = default;
    TelaAberta(TelaAberta&& outra) noexcept
        : tela(std::move(outra.tela)), vista(std::exchange(outra.vista, nullptr)) {}
    TelaAberta& operator=(TelaAberta&& outra) noexcept {
        std::swap(tela, outra.tela);
        std::swap(vista, outra.vista);
        return *this;
    }
    ~TelaAberta() {
        // The view watches the form: it goes first.
        delete vista.data();
    }
};

std::vector<TelaAberta>& telasAbertas() {
    // The application object is made first so that it outlives the screens at unload.
    ui::Application::instance();
    static std::vector<TelaAberta> telas;
    return telas;
}

} // namespace

void openScreen(std::string_view caption, void* parent, std::int32_t libraryId,
                std::string_view database, std::string_view user, std::string_view password) {
    auto& telas = telasAbertas();
    std::erase_if(telas, [](const TelaAberta& aberta) { return !aberta.tela->visible(); });

    TelaAberta aberta;
    const LigacoesHost host{
        .SetLibOpen = notifyHostOpen,
        .anexarJanela =
            [&aberta](ui::Form& form, std::uintptr_t janela) {
                aberta.vista = qtview::embedForm(form, reinterpret_cast<QWidget*>(janela));
            },
        .ligarAndares = ligarAndares,
    };
    aberta.tela = CallProc(caption, reinterpret_cast<std::uintptr_t>(parent), libraryId, 0,
                           database, user, password, {}, host);
    TFormPrincipal& tela = *aberta.tela;
    telas.push_back(std::move(aberta));
    // Shown, the screen becomes the active window; an error of its activation goes to the
    // screen's error handler like any other.
    if (tela.visible())
        ui::Application::instance().dispatch([&tela] { tela.activate(); });
}

} // namespace calc
