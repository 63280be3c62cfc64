/*
 * Builds a form and its modal dialog from constant layout tables and wires the controls to
 * lambdas. ui::declare() turns a table into named controls, and the rest of the code finds them by
 * those names. Most handlers end in status(), which shows in lblStatus what ran, so a script can
 * read the outcome there. The grid works on rows_, a member of the form, through a plain pointer.
 * openDemoForm() sets the error handler, creates and shows the form, then hands it to the session.
 */
#include "host/script/demo_form.h"

#include "host/script/session.h"
#include "platform/error.h"
#include "platform/ui/application.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/grid.h"
#include "platform/ui/keys.h"
#include "platform/ui/numeric_edit.h"
#include "platform/ui/popup_menu.h"

namespace script {
namespace {

using ui::Kind;

// Neither button has a handler: the modalResult set here is what the caller of showModal()
// compares with Ok.
const ui::ControlSpec dialogLayout[] = {
    {.kind = Kind::Edit, .name = "eFlag", .geometry = {8, 8, 60, 21}, .maxLength = 3},
    {.kind = Kind::Button,
     .name = "btOk",
     .text = "Ok",
     .geometry = {8, 40, 75, 25},
     .isDefault = true,
     .modalResult = ui::ModalResult::Ok},
    {.kind = Kind::Button,
     .name = "btCancelar",
     .text = "Cancelar",
     .geometry = {90, 40, 75, 25},
     .isCancel = true,
     .modalResult = ui::ModalResult::Cancel},
};

// The names are the keys that get() and control() look up, so a rename here needs the same change
// in connectHandlers() and the constructor. A parent stands in the table before the entries that
// name it.
const ui::ControlSpec mainLayout[] = {
    {.kind = Kind::Panel, .name = "panTopo", .geometry = {0, 0, 600, 80}},
    {.kind = Kind::Edit, .name = "eNome", .parent = "panTopo", .geometry = {8, 8, 160, 21}},
    {.kind = Kind::NumericEdit,
     .name = "eValor",
     .parent = "panTopo",
     .geometry = {176, 8, 80, 21}},
    {.kind = Kind::NumericEdit,
     .name = "vDobro",
     .parent = "panTopo",
     .geometry = {264, 8, 80, 21},
     .readOnly = true,
     .tabStop = false,
     .color = ui::colors::LockedGrey},
    {.kind = Kind::CheckBox,
     .name = "chAtivo",
     .parent = "panTopo",
     .text = "Ativo",
     .geometry = {352, 8, 80, 17}},
    {.kind = Kind::Label, .name = "lblStatus", .parent = "panTopo", .geometry = {8, 40, 300, 13}},
    {.kind = Kind::GroupBox, .name = "grpLoja", .text = "Loja", .geometry = {0, 88, 200, 60}},
    {.kind = Kind::RadioButton,
     .name = "rLambre",
     .parent = "grpLoja",
     .text = "LAMBRE",
     .geometry = {8, 16, 80, 17},
     .checked = true},
    {.kind = Kind::RadioButton,
     .name = "rCirva",
     .parent = "grpLoja",
     .text = "CIRVA",
     .geometry = {8, 36, 80, 17}},
    {.kind = Kind::ComboBox,
     .name = "eOpcao",
     .geometry = {208, 88, 80, 21},
     .items = {"SIM", "NAO"}},
    {.kind = Kind::Button,
     .name = "btPerguntar",
     .text = "Perguntar",
     .geometry = {0, 156, 90, 25}},
    {.kind = Kind::Button, .name = "btNome", .text = "Nome...", .geometry = {96, 156, 90, 25}},
    {.kind = Kind::Button,
     .name = "btArquivo",
     .text = "Arquivo...",
     .geometry = {192, 156, 90, 25}},
    {.kind = Kind::Button,
     .name = "btDialogo",
     .text = "Diálogo...",
     .geometry = {288, 156, 90, 25}},
    {.kind = Kind::Button, .name = "btErro", .text = "Erro", .geometry = {384, 156, 90, 25}},
    {.kind = Kind::SpeedButton, .name = "btMenu", .text = "Menu", .geometry = {480, 156, 90, 25}},
    {.kind = Kind::PopupMenu, .name = "pmAcoes"},
    {.kind = Kind::MenuItem, .name = "miLimpar", .parent = "pmAcoes", .text = "Limpar"},
    {.kind = Kind::DatePicker, .name = "eData", .geometry = {296, 88, 90, 21}},
    {.kind = Kind::SpinEdit, .name = "eQtd", .geometry = {392, 88, 60, 21}},
    {.kind = Kind::Grid, .name = "DBGrid1", .geometry = {0, 188, 600, 200}},
};

// Built on the stack for each click on btDialogo, so eFlag starts fresh every time and can still
// be read after showModal() has returned.
class DemoDialog : public ui::Form {
public:
    DemoDialog() : Form("TFormTesteDialogo") {
        setCaption("Diálogo");
        ui::declare(*this, dialogLayout);
    }
};

// The handlers capture `this` and references to its controls, so the form must stay at one
// address; openDemoForm() keeps it behind a unique_ptr for that.
class DemoForm : public ui::Form {
public:
    DemoForm() : Form("TFormTeste") {
        setCaption("Formulário de teste");
        // With key preview the form's own onKeyDown sees keys while one of its controls has the
        // focus; the Escape handler depends on it.
        setKeyPreview(true);
        // Must come before the grid setup and connectHandlers(), which look controls up by name.
        ui::declare(*this, mainLayout);
        // Values follow the field order given to rows_: Codigo, Produto, Qtd. The second row
        // leaves Qtd empty, so the grid also has a blank cell to show.
        rows_.appendRow({"1000001", "PNEU ARO 26", "2"});
        rows_.appendRow({"1000002", "CAMARA ARO 26", ""});
        auto& grid = get<ui::Grid>("DBGrid1");
        // The field names must match those of rows_. Qtd is the one column not marked read-only.
        grid.setColumns({{.field = "Codigo", .title = "Código", .readOnly = true},
                         {.field = "Produto", .readOnly = true},
                         {.field = "Qtd", .title = "Qtd."}});
        grid.setDataSource(&rows_);
        connectHandlers();
    }
    // The rows go before the grid that shows them.
    ~DemoForm() override { get<ui::Grid>("DBGrid1").setDataSource(nullptr); }

private:
    void status(std::string text) { control("lblStatus").setCaption(std::move(text)); }

    // Runs once from the constructor, after the controls exist. Controls used in their own handler
    // are captured by reference, which holds because they belong to the same form.
    void connectHandlers() {
        onKeyDown = [this](int& key) {
            if (key == ui::keys::Escape)
                control("eNome").setFocus();
        };
        auto& valor = get<ui::NumericEdit>("eValor");
        valor.onKeyPress = [this, &valor](char32_t& key) {
            // The key comes by reference, so changing it changes what the edit receives: typing
            // 2.5 enters 2,5, the decimal comma.
            if (key == U'.')
                key = U',';
            // Enter acts as a move to the next control; setting the key to 0 keeps the edit from
            // handling it as well.
            if (key == ui::keys::Enter) {
                selectNext(&valor, true);
                key = 0;
            }
        };
        // The double is worked out on leaving the field, not on each key: 2,5 in eValor puts 5 in
        // vDobro.
        valor.onExit = [this, &valor] {
            get<ui::NumericEdit>("vDobro").setValue(valor.value() * 2);
        };
        auto& ativo = get<ui::CheckBox>("chAtivo");
        ativo.onClick = [this, &ativo] { status(ativo.checked() ? "ativo" : "inativo"); };
        // One handler serves both buttons. `radio` refers to the control itself, not to the loop
        // variable, so the capture stays good after the loop; the status reads "loja LAMBRE" or
        // "loja CIRVA".
        for (const char* name : {"rLambre", "rCirva"}) {
            ui::Control& radio = control(name);
            radio.onClick = [this, &radio] { status("loja " + radio.caption()); };
        }
        auto& opcao = get<ui::ComboBox>("eOpcao");
        opcao.onChange = [this, &opcao] { status("opção " + opcao.text()); };
        control("btPerguntar").onClick = [this] {
            const auto answer = ui::messageBox({.text = "Confirma?",
                                                .caption = "Confirmação",
                                                .type = ui::MessageType::Confirmation,
                                                .buttons = ui::MessageButtons::YesNo});
            // Any answer other than Yes counts as "não".
            status(answer == ui::Answer::Yes ? "sim" : "não");
        };
        control("btNome").onClick = [this] {
            // The current name is offered as the default. A cancelled box gives no value and
            // leaves eNome alone, while an accepted empty text does replace it.
            if (auto name = ui::inputBox("Nome", "Digite o nome", control("eNome").text()))
                control("eNome").setText(*name);
        };
        control("btArquivo").onClick = [this] {
            const auto path = ui::openFileDialog({.title = "Abrir lista", .filter = "*.xml|*.xml"});
            status(path ? *path : "cancelado");
        };
        control("btDialogo").onClick = [this] {
            DemoDialog dialog;
            // The flag is read while the dialog is still in scope; any result but Ok is reported
            // as cancelled.
            if (dialog.showModal() == ui::ModalResult::Ok)
                status("flag " + dialog.control("eFlag").text());
            else
                status("cancelado");
        };
        // Throws out of the handler on purpose, to exercise how an error in an event is reported.
        control("btErro").onClick = [] {
            throw platform::Error("EConvertError", "'abc' is not a valid integer value");
        };
        control("btMenu").onClick = [this] {
            // The menu opens at the button's lower left corner: left 480, top 156 plus height 25
            // gives the point 480, 181.
            const ui::Rect& button = control("btMenu").geometry();
            get<ui::PopupMenu>("pmAcoes").popup(button.left, button.top + button.height);
        };
        control("miLimpar").onClick = [this] {
            control("eNome").setText("");
            status("limpo");
        };
    }

    // Initialised before the constructor body runs, so the rows can be filled there. The order of
    // these names fixes the order of values in appendRow().
    ui::MemoryDataSource rows_{{"Codigo", "Produto", "Qtd"}};
};

} // namespace

void openDemoForm(Session& session) {
    auto form = std::make_unique<DemoForm>();
    // Set before create() and show(), so it is in place while they run. It captures nothing and so
    // does not depend on the form's lifetime; the Session destructor removes it.
    ui::Application::instance().setErrorHandler([](const std::exception& error) {
        ui::messageBox({.text = error.what(), .type = ui::MessageType::Error});
    });
    form->create();
    form->show();
    // Ownership moves but the form stays at its address, so the captured `this` pointers remain
    // good.
    session.adopt(std::move(form));
}

} // namespace script
