/*
 * Shows the column map in a dialog and writes it back to the ini file on OK. ConfigurarColunas
 * reads the file, mostrarConfiguracao fills the controls, btOkClick writes them out, and a second
 * read hands the caller what was stored. The constructor looks up each table's controls once and
 * keeps them in tabelas_, which the other methods go through. The rule boxes decide which price
 * edits can be used, and a change of Normal's rule is passed on to the promotional tables.
 */
#include "batch/form_config.h"

#include "batch/layout_config.h"
#include "platform/os/ini_file.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/keys.h"
#include "saving/conversao.h"

namespace calc {
namespace {

// Rule 1 needs no constant: aplicarRegra handles it in its default case.
constexpr int kRegraCalculo = 0;
constexpr int kRegraPrecoAnterior = 2;

/// The promotional tables in the order the Normal rule box passes its rule on.
constexpr std::array<TabelaColunas, 5> kPromocionaisNaTela = {
    TabelaColunas::T70000, TabelaColunas::T50000, TabelaColunas::T60000, TabelaColunas::T80000,
    TabelaColunas::T90000};

/// The keys the two number edits take: digits, Backspace, Enter, Esc and ".".
bool teclaDeNumero(char32_t key) {
    // Enter has to pass, because the edit's handler looks for it after this filter to move the
    // focus.
    return (key >= U'0' && key <= U'9') || key == ui::keys::Backspace || key == ui::keys::Enter ||
           key == ui::keys::Escape || key == U'.';
}

// Emptying matters as much as disabling: OK writes the edit's text, so letters left in it would
// still be saved.
void esvaziarEDesligar(ui::Edit& edit) {
    edit.setText("");
    edit.setEnabled(false);
}

// Levels count from 1, so callers pass the index plus 1; the names must match those lerTabela
// reads.
std::string chavePreco(int nivel) {
    return "Preco" + std::to_string(nivel);
}

} // namespace

TFormConfig::TFormConfig() : ui::Form("TFormConfig") {
    // A dialog without a caption: the blue strip tells what it is for.
    setCaption("");
    setKeyPreview(true);
    setGeometry(geometriaConfig());
    const std::vector<ui::ControlSpec> specs = layoutConfig();
    // The controls must be declared before get can find them below.
    ui::declare(*this, specs);

    eCabecalho_ = &get<ui::Edit>("eCabecalho");
    eAba_ = &get<ui::Edit>("eAba");
    for (int t = 0; t < 6; ++t) {
        const auto tabela = static_cast<TabelaColunas>(t);
        ControlesTabela& c = tabelas_[t];
        c.regra = &get<ui::ComboBox>(nomeRegra(tabela));
        for (int k = 0; k < 6; ++k)
            c.precos[k] = &get<ui::Edit>(nomePreco(tabela, k + 1));
        // Normal and T90000 have no quantity edit, and Normal no enter/leave controls, so later
        // code tests these pointers for null.
        if (temQuantidade(tabela))
            c.quantidade = &get<ui::Edit>(nomeQuantidade(tabela));
        if (temEntraSaiTabela(tabela)) {
            c.entraTabela = &get<ui::CheckBox>(nomeEntraTabela(tabela));
            c.entraSaiTabela = &get<ui::Edit>(nomeEntraSaiTabela(tabela));
        }
        c.limpar = &get<ui::Button>(nomeLimpar(tabela));
    }
    // Comes last, as it uses the pointers gathered in tabelas_.
    ligarEventos();
}

void TFormConfig::ligarEventos() {
    // Key preview: Esc closes the dialog from any control.
    onKeyPress = [this](char32_t& key) {
        if (key == ui::keys::Escape)
            close();
    };
    for (size_t i = 0; i < kEditsEsquerda.size(); ++i) {
        // The last edit has no next one, so Enter moves nothing there.
        ui::Control* proximo =
            i + 1 < kEditsEsquerda.size() ? &control(kEditsEsquerda[i + 1]) : nullptr;
        // Relies on the first two names in kEditsEsquerda being the number edits.
        const bool numero = i < 2;
        // Captures by value, since the handler runs long after the loop variables are gone.
        control(kEditsEsquerda[i]).onKeyPress = [proximo, numero](char32_t& key) {
            if (numero && !teclaDeNumero(key)) {
                key = 0;
                return;
            }
            if (key == ui::keys::Enter && proximo != nullptr) {
                key = 0;
                proximo->setFocus();
            }
        };
    }
    for (int t = 0; t < 6; ++t) {
        const auto tabela = static_cast<TabelaColunas>(t);
        ControlesTabela& c = tabelas_[t];
        // Only Normal's box changes other tables; each of the others applies its rule to its own
        // edits.
        if (tabela == TabelaColunas::Normal)
            c.regra->onChange = [this] { eRegraNrChange(); };
        else
            c.regra->onChange = [this, tabela] { eRegraChange(tabela); };
        c.limpar->onClick = [this, tabela] { btLimparClick(tabela); };
    }
    get<ui::Button>("btOk").onClick = [this] { btOkClick(); };
}

void TFormConfig::btOkClick() {
    os::IniFile ini(caminhoConfiguracaoColunas());
    // The two numbers are converted before any column letters are written, so one that fails
    // leaves the letters in the file as they were.
    ini.writeInteger("LINHA", "Cabecalho", inteiroDoTexto(eCabecalho_->text()));
    ini.writeInteger("ABA", "Aba", inteiroDoTexto(eAba_->text()));
    ini.writeString("COLUNA", "Codigo", control("eCodigo").text());
    ini.writeString("COLUNA", "Empresa", control("eEmpresa").text());
    for (int n = 1; n <= 5; ++n)
        ini.writeString("COLUNA", "Flag" + std::to_string(n),
                        control("eFlag" + std::to_string(n)).text());
    ini.writeString("COLUNA", "ABC", control("eFlagAbc").text());
    for (int t = 0; t < 6; ++t) {
        const auto tabela = static_cast<TabelaColunas>(t);
        const std::string_view secao = secaoTabela(tabela);
        const ControlesTabela& c = tabelas_[t];
        for (int k = 0; k < 6; ++k)
            ini.writeString(secao, chavePreco(k + 1), c.precos[k]->text());
        if (c.quantidade != nullptr)
            ini.writeString(secao, "Quantidade", c.quantidade->text());
        // The check box beside this edit is not saved; mostrarConfiguracao works it out again from
        // the prices and these letters.
        if (c.entraSaiTabela != nullptr)
            ini.writeString(secao, "EntraSaiTabela", c.entraSaiTabela->text());
        // The position in the box is the rule number itself, as LerConfiguracao reads it back.
        ini.writeInteger(secao, "RegraPrecoCalculo", c.regra->itemIndex());
    }
}

void TFormConfig::aplicarRegra(TabelaColunas tabela) {
    const ControlesTabela& c = controles(tabela);
    // Enables everything first, so that leaving rule 0 or 2 opens the edits again. Letters emptied
    // by the earlier rule do not come back.
    for (ui::Edit* preco : c.precos)
        preco->setEnabled(true);
    switch (c.regra->itemIndex()) {
    // Index 1 is level 2, the one edit that keeps its letters and stays enabled.
    case kRegraCalculo:
        // Only the 30-day price is given; the others are derived.
        for (int k = 0; k < 6; ++k)
            if (k != 1)
                esvaziarEDesligar(*c.precos[k]);
        break;
    // No price comes from the sheet under this rule, so all six edits are emptied.
    case kRegraPrecoAnterior:
        for (ui::Edit* preco : c.precos)
            esvaziarEDesligar(*preco);
        break;
    default:
        break;
    }
}

void TFormConfig::eRegraNrChange() {
    const int regra = controles(TabelaColunas::Normal).regra->itemIndex();
    // Overwrites whatever rule each promotional table had, and may empty its price letters; a
    // table's own rule can be chosen again afterwards.
    for (TabelaColunas tabela : kPromocionaisNaTela) {
        controles(tabela).regra->setItemIndex(regra);
        aplicarRegra(tabela);
    }
    aplicarRegra(TabelaColunas::Normal);
}

void TFormConfig::eRegraChange(TabelaColunas tabela) {
    aplicarRegra(tabela);
}

void TFormConfig::btLimparClick(TabelaColunas tabela) {
    // The rule and the enabled state of the edits stay, so the same edits remain open for new
    // letters.
    const ControlesTabela& c = controles(tabela);
    for (ui::Edit* preco : c.precos)
        preco->setText("");
    if (c.quantidade != nullptr)
        c.quantidade->setText("");
    if (c.entraSaiTabela != nullptr)
        c.entraSaiTabela->setText("");
    if (c.entraTabela != nullptr)
        c.entraTabela->setChecked(false);
}

void mostrarConfiguracao(TFormConfig& dialogo, const ConfiguracaoColunas& config) {
    dialogo.eCabecalho().setText(std::to_string(config.Cabecalho));
    dialogo.eAba().setText(std::to_string(config.Aba));
    dialogo.control("eCodigo").setText(config.Codigo);
    dialogo.control("eEmpresa").setText(config.Empresa);
    for (int n = 0; n < 5; ++n)
        dialogo.control("eFlag" + std::to_string(n + 1)).setText(config.Flag[n]);
    dialogo.control("eFlagAbc").setText(config.ABC);
    // Normal has to come first: its handler passes its rule to the promotional tables and may
    // empty their prices. Their own turns then put back their letters and rules; with Normal last,
    // those would be lost.
    for (int t = 0; t < 6; ++t) {
        const auto tabela = static_cast<TabelaColunas>(t);
        const TTabela& valores = config.Tabelas[t];
        const ControlesTabela& c = dialogo.controles(tabela);
        // Filled before the rule is applied, so letters the rule does not use are removed again:
        // with rule 0 only Preco2 stays on screen.
        for (int k = 0; k < 6; ++k)
            c.precos[k]->setText(valores.Preco[k]);
        if (c.quantidade != nullptr)
            c.quantidade->setText(valores.Quantidade);
        if (c.entraSaiTabela != nullptr) {
            c.entraSaiTabela->setText(valores.EntraSaiTabela);
            // Only informs: prices come in, but no column says whether copies enter or leave.
            c.entraTabela->setChecked(valores.TemPrecos && vazioAposAparar(valores.EntraSaiTabela));
        }
        c.regra->setItemIndex(valores.RegraPrecoCalculo);
        if (tabela == TabelaColunas::Normal)
            dialogo.eRegraNrChange();
        else
            dialogo.eRegraChange(tabela);
    }
}

bool ConfigurarColunas(ConfiguracaoColunas& config) {
    TFormConfig dialogo;
    LerConfiguracao(config);
    mostrarConfiguracao(dialogo, config);
    // Without OK the result is false, yet config already holds what the first read found in the
    // file.
    if (dialogo.showModal() != ui::ModalResult::Ok)
        return false;
    // The dialog has written the file, wholly or up to a failing number.
    LerConfiguracao(config);
    return true;
}

} // namespace calc
