/*
 * Builds a small form with controls of many kinds and a two-row grid, and writes what happens to
 * it into events as short texts that tests compare with exact lists. The constructor declares the
 * layout first, then adds the menu item and the grid's data, and only then attaches the recording
 * handlers, since these go to the controls present at that moment. The handlers capture this and
 * the grid is given the address of rows, so the object must stay where it was built.
 */
#include "sample_form.h"

#include "platform/ui/form_layout.h"
#include "platform/ui/grid.h"
#include "platform/ui/popup_menu.h"

#include <array>

namespace qtview::test {
namespace {

using ui::Kind;

// Geometry is left, top, width, height, counted from the parent: cb50000 at 10, 20 inside Grupo at
// 8, 40 lies at 18, 60 on the form. A parent is listed before its children. The array size must
// follow the entries, because a size too large would add blank specs at the end without a compile
// error.
const std::array<ui::ControlSpec, 15> layout{{
    {.kind = Kind::Label, .name = "lblCodigo", .text = "Código", .geometry = {8, 12, 50, 16}},
    {.kind = Kind::Edit, .name = "eCodigo", .text = "0", .geometry = {60, 8, 90, 22}},
    {.kind = Kind::NumericEdit, .name = "eValor", .geometry = {160, 8, 90, 22}},
    {.kind = Kind::Edit, .name = "eNF", .geometry = {260, 8, 90, 22}},
    {.kind = Kind::GroupBox, .name = "Grupo", .text = "Promoções", .geometry = {8, 40, 350, 90}},
    {.kind = Kind::CheckBox,
     .name = "cb50000",
     .parent = "Grupo",
     .text = "50.000",
     .geometry = {10, 20, 80, 20}},
    {.kind = Kind::CheckBox,
     .name = "cbLocked",
     .parent = "Grupo",
     .text = "Fixo",
     .geometry = {100, 20, 80, 20},
     .tabStop = false},
    {.kind = Kind::RadioButton,
     .name = "cLambre",
     .parent = "Grupo",
     .text = "LAMBRE",
     .geometry = {10, 50, 90, 20},
     .checked = true},
    {.kind = Kind::RadioButton,
     .name = "cSolvante",
     .parent = "Grupo",
     .text = "SOLVANTE",
     .geometry = {110, 50, 90, 20}},
    {.kind = Kind::ComboBox,
     .name = "eLojas",
     .geometry = {8, 140, 120, 22},
     .items = {"LAMBRE", "SOLVANTE", "MARUÇEDA"},
     .itemIndex = 0},
    {.kind = Kind::Grid, .name = "grdLista", .geometry = {8, 170, 350, 100}},
    {.kind = Kind::DatePicker, .name = "eData", .geometry = {140, 140, 100, 22}},
    {.kind = Kind::SpinEdit, .name = "eQde", .geometry = {250, 140, 60, 22}},
    {.kind = Kind::Button,
     .name = "btGravar",
     .text = "Gravar (F5)",
     .geometry = {8, 280, 100, 26}},
    {.kind = Kind::PopupMenu, .name = "mnLista"},
}};

} // namespace

SampleForm::SampleForm() : form(std::make_unique<ui::Form>("TFormTeste")) {
    ui::Form& f = *form;
    f.setCaption("Teste");
    f.setGeometry({0, 0, 370, 320});
    ui::declare(f, layout);
    // Added before the handler loop below, so that the menu item's events are recorded as well.
    f.add(std::make_unique<ui::MenuItem>("miRemover"), &f.control("mnLista")).setCaption("Remover");

    auto& grid = f.get<ui::Grid>("grdLista");
    grid.setColumns(
        {{.field = "Codigo", .title = "Código", .readOnly = true, .width = 80},
         {.field = "Preco", .title = "Preço", .width = 100, .alignment = ui::Alignment::Right}});
    // Cells are given in field order, Codigo and then Preco.
    rows.appendRow({"101", "10,00"});
    rows.appendRow({"102", "20,00"});
    grid.setDataSource(&rows);

    for (ui::Control* c : f.controls()) {
        // The name is copied into each handler, which runs long after this loop has ended. The
        // text in onChange is read through the control when the handler runs, giving for example
        // "eNF.Change 4711".
        const std::string n = c->name();
        c->onEnter = [this, n] { events.push_back(n + ".Enter"); };
        c->onExit = [this, n] { events.push_back(n + ".Exit"); };
        c->onClick = [this, n] { events.push_back(n + ".Click"); };
        c->onChange = [this, n, c] { events.push_back(n + ".Change " + c->text()); };
        c->onMouseDown = [this, n] { events.push_back(n + ".MouseDown"); };
        c->onMouseUp = [this, n] { events.push_back(n + ".MouseUp"); };
        c->onKeyDown = [this, n](int& key) {
            events.push_back(n + ".KeyDown " + std::to_string(key));
        };
        // The character is recorded by its code, so a typed 5 gives "KeyPress 53".
        c->onKeyPress = [this, n](char32_t& key) {
            events.push_back(n + ".KeyPress " + std::to_string(int(key)));
        };
    }
    f.setKeyPreview(true);
    f.onKeyDown = [this](int& key) { events.push_back("Form.KeyDown " + std::to_string(key)); };

    // The code field takes digits only; Enter moves on to the value.
    f.control("eCodigo").onKeyPress = [this, &f](char32_t& key) {
        // This handler replaces the one the loop gave eCodigo, so it has to record the key itself,
        // and does so before the key may be set to 0.
        events.push_back("eCodigo.KeyPress " + std::to_string(int(key)));
        if (key == 13) {
            key = 0;
            f.control("eValor").setFocus();
        } else if (key != 8 && (key < U'0' || key > U'9')) {
            // Backspace, code 8, must pass or the clerk could not correct a code. A letter such as
            // A, code 65, is dropped by setting the key to 0.
            key = 0;
        }
    };
    f.create();
}

} // namespace qtview::test
