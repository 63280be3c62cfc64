/*
 * Builds the price-calculation screen and routes its events. The constructor declares the
 * components, creates the price engine with an adapter through which it calls back, binds the
 * handlers and then triggers FormCreate. Activation loads the database locations and the user's
 * rights, and the key handler checks those rights before it saves or repeats. Errors that reach
 * the application go to the screen created last, which passes them on with its connection, focused
 * control and caption.
 */
#include "screen/form_principal.h"

#include "platform/ui/application.h"
#include "platform/ui/button.h"
#include "platform/ui/keys.h"
#include "pricing/eventos_planilha.h"
#include "pricing/motor_calculo.h"
#include "pricing/tela_calculo.h"
#include "screen/carga_produto.h"
#include "screen/layout_principal.h"
#include "screen/rodape.h"
#include "store/error_handler.h"

namespace calc {

namespace {

/// The screen whose handler is installed on the application; the last one created.
TFormPrincipal* telaDoTratador = nullptr;

// FormActivate shows or hides these three together, following PermCalculo.
constexpr std::array<std::string_view, 3> kBotoesGravacao = {"btGravar", "btRepetir", "Button5"};

} // namespace

/// What the price engine asks of the screen.
class TFormPrincipal::TelaDoMotor : public TelaCalculo {
public:
    explicit TelaDoMotor(TFormPrincipal& tela) : tela_(tela) {}

    // Hands out the screen's own object, so the engine sees each later load without being told.
    const ContextoProduto& produto() const override { return tela_.Produto; }
    bool GravandoLote() const override { return tela_.GravandoLote; }
    void marcarEntradasAlteradas() override { tela_.EntradasAlteradas = true; }
    void AtualizarBotoes() override { tela_.AtualizarBotoes(); }
    void AtualizarQuantidades(int codigo, int q1, int q2, int q3, int q4) override {
        tela_.AtualizarQuantidades(codigo, q1, q2, q3, q4);
    }

private:
    TFormPrincipal& tela_;
};

// The order is binding: handlers look components up by name, the engine takes a reference to the
// adapter, and onCreate must be set before create() for FormCreate to run.
TFormPrincipal::TFormPrincipal(const LigarAndares& ligarAndares) : ui::Form("TFormPrincipal") {
    declararTelaPrincipal(*this);
    telaDoMotor_ = std::make_unique<TelaDoMotor>(*this);
    motor_ = std::make_unique<MotorCalculo>(*this, *telaDoMotor_);
    ligarEventos(ligarAndares);
    create();
}

TFormPrincipal::~TFormPrincipal() {
    // The installed handler captures this screen, so it must go before the screen does. If a newer
    // screen has taken over, its handler is left alone.
    if (telaDoTratador == this) {
        ui::Application::instance().setErrorHandler({});
        telaDoTratador = nullptr;
    }
}

void TFormPrincipal::ligarEventos(const LigarAndares& ligarAndares) {
    onCreate = [this] { FormCreate(); };
    onActivate = [this] { FormActivate(); };
    onClose = [this] { FormClose(); };
    onKeyDown = [this](int& key) { FormKeyDown(key); };
    control("eLojas").onClick = [this] { eLojasClick(); };
    ligarEventosPlanilha(*motor_);
    ligarCargaProduto(*this);
    ligarRodape(*this);
    // Runs last, on a screen whose own handlers are already bound; an empty function is skipped.
    if (ligarAndares)
        ligarAndares(*this);
}

void TFormPrincipal::FormCreate() {
    telaDoTratador = this;
    ui::Application::instance().setErrorHandler(
        [this](const std::exception& erro) { TratarErro(erro); });
    for (const char* rotulo : {"lblProduto", "lblItens", "lblCodigo"})
        control(rotulo).setCaption("");
    control("eCodigo").setAlignment(ui::Alignment::Right);
    BloquearPromocoes();
}

void TFormPrincipal::FormActivate() {
    // Comes first because the permissions are read from the support database, whose location is
    // among those loaded here. An error in either call leaves the buttons as they were.
    readDatabaseLocations(Locais);
    CarregarPermissoes();
    for (std::string_view botao : kBotoesGravacao)
        control(botao).setVisible(PermCalculo);
    PrecosGravados = false;
}

void TFormPrincipal::FormClose() {
    AIBKVL.disconnect();
}

void TFormPrincipal::FormKeyDown(int& key) {
    switch (key) {
    case ui::keys::Backspace:
        // Searching backwards from the form itself finds the form's last Tab stop.
        if (ui::Control* ultimo = findNextControl(nullptr, false))
            focus(*ultimo);
        break;
    case ui::keys::Escape:
        control("eCodigo").setFocus();
        break;
    case ui::keys::F5:
        // Cleared on every F5, even when nothing is saved, so that a save by key does not count as
        // part of a batch.
        GravandoLote = false;
        // GravarCalculo is tested as well because calling an empty std::function throws.
        if (PermCalculo && EntradasAlteradas && control("btGravar").visible() && GravarCalculo)
            GravarCalculo();
        break;
    case ui::keys::F6:
        // btRepetir has no click action of its own; whatever is bound to it runs.
        if (PermCalculo)
            get<ui::Button>("btRepetir").click();
        break;
    default:
        break;
    }
}

void TFormPrincipal::TratarErro(const std::exception& erro) {
    // No control may have the focus when the error arrives; the name is then passed on empty.
    const ui::Control* ativo = activeControl();
    handleUncaughtError(erro, {.connection = AIBKVL,
                               .focusedControl = ativo ? ativo->name() : std::string(),
                               .caption = caption()});
}

} // namespace calc
