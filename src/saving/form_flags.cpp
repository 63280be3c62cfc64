/*
 * Builds the modal dialog in which five numeric flags and an ABC letter are edited, and converts
 * between its controls and a FlagsProduto. The constructor declares the controls from layout(),
 * looks them up by name and attaches the key handlers; mostrar then fills them and lidos reads
 * them back. Nothing is stored here: the caller shows the dialog, checks its modal result and
 * writes the values. The control names tie layout() to the constructor, so they have to change
 * together.
 */
#include "saving/form_flags.h"

#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/keys.h"
#include "pricing/planilha.h"

#include <vector>

namespace calc {
namespace {

using ui::Kind;

// The empty item has index 0, so A is 1 and Z is 26; lidos relies on this order to tell a letter
// from no class.
std::vector<std::string> itensAbc() {
    std::vector<std::string> itens{""};
    for (char letra = 'A'; letra <= 'Z'; ++letra)
        itens.emplace_back(1, letra);
    return itens;
}

std::vector<ui::ControlSpec> layout() {
    std::vector<ui::ControlSpec> specs;
    for (int i = 1; i <= 5; ++i) {
        // Rows are 30 apart: flag 1 sits at 12 and flag 5 at 132, which leaves 162 for the class
        // list below them.
        const int topo = 12 + (i - 1) * 30;
        const std::string n = std::to_string(i);
        specs.push_back({.kind = Kind::Label,
                         .name = "lblFlag" + n,
                         .text = "Flag " + n,
                         .geometry = {16, topo + 3, 60, 15}});
        specs.push_back({.kind = Kind::Edit,
                         .name = "eFlag" + n,
                         .geometry = {90, topo, 60, 21},
                         .maxLength = 3,
                         .upperCase = true});
    }
    specs.push_back(
        {.kind = Kind::Label, .name = "Label1", .text = "Flag ABC", .geometry = {16, 165, 60, 15}});
    specs.push_back({.kind = Kind::ComboBox,
                     .name = "eFlagAbc",
                     .geometry = {90, 162, 60, 21},
                     .items = itensAbc()});
    specs.push_back({.kind = Kind::Button,
                     .name = "btOk",
                     .text = "Ok",
                     .geometry = {16, 200, 75, 25},
                     .modalResult = ui::ModalResult::Ok});
    specs.push_back({.kind = Kind::Button,
                     .name = "Button2",
                     .text = "Cancelar",
                     .geometry = {100, 200, 75, 25},
                     .modalResult = ui::ModalResult::Cancel});
    return specs;
}

/// Enter goes on to the next control; the key is used up.
bool avancarComEnter(const ui::Control& campo, char32_t& key) {
    if (key != ui::keys::Enter)
        return false;
    key = 0;
    campo.form()->selectNext(&campo, true);
    return true;
}

/// A flag edit takes digits and Backspace; Enter moves on; every other key is dropped.
void filtrarFlag(const ui::Control& campo, char32_t& key) {
    // Enter is tried first because the digit test below would drop it without moving the focus.
    if (avancarComEnter(campo, key))
        return;
    const bool digito = key >= U'0' && key <= U'9';
    if (!digito && key != ui::keys::Backspace)
        key = 0;
}

} // namespace

TFormFlags::TFormFlags() : ui::Form("TFormFlags") {
    setCaption("Flags");
    setGeometry({0, 0, 200, 245});
    const std::vector<ui::ControlSpec> specs = layout();
    ui::declare(*this, specs);
    for (int i = 0; i < 5; ++i)
        edits_[i] = &get<ui::Edit>("eFlag" + std::to_string(i + 1));
    eFlagAbc_ = &get<ui::ComboBox>("eFlagAbc");

    auto ligar = [this](ui::Control& campo,
                        void (TFormFlags::*tratador)(const ui::Control&, char32_t&)) {
        // The handler outlives this call of ligar, so the member pointer is captured by value;
        // campo refers to the control itself, which holds the handler.
        campo.onKeyPress = [this, &campo, tratador](char32_t& key) {
            (this->*tratador)(campo, key);
        };
    };
    ligar(*edits_[0], &TFormFlags::eFlag1KeyPress);
    ligar(*edits_[1], &TFormFlags::eFlag2KeyPress);
    for (int i = 2; i < 5; ++i)
        ligar(*edits_[i], &TFormFlags::eFlag3KeyPress);
    ligar(*eFlagAbc_, &TFormFlags::eFlagAbcKeyPress);
}

void TFormFlags::mostrar(const FlagsProduto& atuais) {
    for (int i = 0; i < 5; ++i)
        edits_[i]->setText(std::to_string(atuais.flags[i]));
    eFlagAbc_->setItemIndex(eFlagAbc_->indexOf(atuais.abc));
}

FlagsProduto TFormFlags::lidos() const {
    FlagsProduto lidos;
    for (int i = 0; i < 5; ++i)
        lidos.flags[i] = TextoParaInteiro(edits_[i]->text());
    // Index 0 is the empty item, and a list with no selection has no index above 0, so in both
    // cases abc keeps its initial empty text.
    if (eFlagAbc_->itemIndex() > 0)
        lidos.abc = eFlagAbc_->items()[eFlagAbc_->itemIndex()];
    return lidos;
}

void TFormFlags::eFlag1KeyPress(const ui::Control& campo, char32_t& key) {
    filtrarFlag(campo, key);
}

void TFormFlags::eFlag2KeyPress(const ui::Control& campo, char32_t& key) {
    filtrarFlag(campo, key);
}

void TFormFlags::eFlag3KeyPress(const ui::Control& campo, char32_t& key) {
    filtrarFlag(campo, key);
}

// Keys other than Enter pass through unchanged; filtrarFlag would drop the letters that this list
// offers.
void TFormFlags::eFlagAbcKeyPress(const ui::Control& campo, char32_t& key) {
    avancarComEnter(campo, key);
}

} // namespace calc
