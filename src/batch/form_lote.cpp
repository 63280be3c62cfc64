/*
 * Builds the batch list window and answers its buttons and keys. Rows reach the in-memory list
 * csDados from a typed product code or an opened file, can be repriced together by a percentage,
 * and are shown by the grid bound to that list. Calculating and simulating do not happen here:
 * their buttons record the request in estadoLote() and close the window, leaving the work to
 * whoever reads that state. Restoring kept prices is done from the window itself, through separate
 * read and write transactions. Closing writes the list to a temporary file.
 */
#include "batch/form_lote.h"

#include "batch/estado_lote.h"
#include "batch/importacao_planilha.h"
#include "batch/layout_lote.h"
#include "batch/ligar_lote.h"
#include "batch/limites_lista.h"
#include "batch/linha_lote.h"
#include "batch/lista_arquivos.h"
#include "batch/remover_promocoes.h"
#include "batch/restaurar_anteriores.h"
#include "platform/ui/application.h"
#include "platform/ui/check_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/grid.h"
#include "platform/ui/keys.h"
#include "platform/ui/spin_edit.h"

#include <charconv>
#include <optional>

namespace calc {
namespace {

/// The code typed into eCodigo; nothing for an empty text or one that is no 32-bit whole
/// number (the key filter lets only digits in, but the program may set anything).
std::optional<std::int32_t> codigoDigitado(const std::string& texto) {
    // The whole text has to be consumed: "123" gives 123, while "12a" stops at the "a" and gives
    // nothing, as does "3000000000", which overflows 32 bits.
    std::int32_t codigo = 0;
    const auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), codigo);
    if (texto.empty() || erro != std::errc() || fim != texto.data() + texto.size())
        return std::nullopt;
    return codigo;
}

// Joins with fixed single spaces, so an empty Tipo leaves two spaces between Nome and Cor.
std::string juntarProduto(const db::Query& q) {
    return q.asString("Nome") + " " + q.asString("Tipo") + " " + q.asString("Cor");
}

} // namespace

// The order matters: the controls must be declared before get and control can find them, and
// create() comes last, once the columns, the data source and the handlers, onCreate among them,
// are in place.
TFrmLote::TFrmLote(db::Database& AIBKVL)
    : ui::Form("TFrmLote"), csDados(camposLinhaLote()),
      Tra_Geral(AIBKVL, db::Transaction::Access::ReadOnly), Qry_Geral(AIBKVL, Tra_Geral),
      tra(AIBKVL), qry(AIBKVL, tra) {
    setCaption("Calculo em Lote");
    setGeometry({0, 0, 1012, 522});
    const std::vector<ui::ControlSpec> specs = layoutLote();
    ui::declare(*this, specs);
    DBGrid1_ = &get<ui::Grid>("DBGrid1");
    eCodigo_ = &get<ui::Edit>("eCodigo");
    formatarLinhasLote(csDados);
    // What the grid, "Todos" or the import put into the list, "Abrir" must read back.
    csDados.setValueCheck(valoresDaLista(csDados.fields()));
    DBGrid1_->setColumns(colunasLote());
    DBGrid1_->setDataSource(&csDados);
    // Each post of a row refreshes the count label, whichever method made it.
    csDados.subscribePost([this] { csDadosAfterPost(); });

    onCreate = [this] { FormCreate(); };
    onClose = [this] { FormClose(); };
    control("Button8").onClick = [this] { Button8Click(); };
    eCodigo_->onKeyPress = [this](char32_t& key) { eCodigoKeyPress(key); };
    eCodigo_->onKeyDown = [this](int& key) { eCodigoKeyDown(key); };
    control("Button9").onClick = [this] { Button9Click(); };
    DBGrid1_->onEnter = [this] { DBGrid1Enter(); };
    control("Button1111").onClick = [this] { Button1111Click(); };
    control("Button2").onClick = [this] { Button2Click(); };
    control("Button6").onClick = [this] { Button6Click(); };
    control("Button3").onClick = [this] { Button3Click(); };
    control("Button4").onClick = [this] { Button4Click(); };
    control("eNaoCalcular").onClick = [this] { eNaoCalcularClick(); };
    control("btFechar").onClick = [this] { btFecharClick(); };
    control("btCalcular").onClick = [this] { btCalcularClick(); };
    control("btSimular").onClick = [this] { btSimularClick(); };
    control("btRestaurar").onClick = [this] { btRestaurarClick(); };
    control("Button1").onClick = [this] { Button1Click(*this); };
    ligarRemocaoPromocoes(*this);
    create();
}

TFrmLote::~TFrmLote() {
    // The grid lets go of the list before the list goes.
    DBGrid1_->setDataSource(nullptr);
}

ui::FileRequest TFrmLote::OpenDialog1() const {
    return {.title = "Abrir",
            .filter = "Planilhas e listas|*.xlsx;*.xls;*.ods;*.csv;*.xml|Excel|*.xlsx;*.xls|"
                      "OpenDocument|*.ods|CSV|*.csv|Listas|*.xml|Todos os arquivos|*",
            .initialFolder = pastaListas(),
            .defaultExtension = ".xlsx"};
}

void TFrmLote::FormCreate() {
    eCodigo_->setAlignment(ui::Alignment::Right);
    LerConfiguracao(Configuracao);
}

// Runs for closing, calculating and simulating alike, since all three buttons end in close().
void TFrmLote::FormClose() {
    // The clerk has nothing to mend in the window when the file cannot be written, so the
    // error is reported and the window closes all the same.
    ui::Application::instance().dispatch([this] {
        criarPastaListas();
        gravarLista(caminhoCalcTemp(), csDados);
    });
}

void TFrmLote::Button8Click() {
    control("Panel2").setVisible(true);
    eCodigo_->setFocus();
}

// Setting the key to 0 discards it. Enter and Escape pass the filter although they type nothing,
// because they are commands of this field.
void TFrmLote::eCodigoKeyPress(char32_t& key) {
    const bool digito = key >= U'0' && key <= U'9';
    if (!digito && key != ui::keys::Backspace && key != ui::keys::Enter && key != ui::keys::Escape)
        key = 0;
}

// Escape hides the entry panel and Enter adds the product. An Enter whose code was not found
// returns early, leaving the button and the state as they were; other keys fall through to the
// last two lines.
void TFrmLote::eCodigoKeyDown(int& key) {
    if (key == ui::keys::Escape)
        esconderEntrada();
    else if (key == ui::keys::Enter && !adicionarProduto())
        return;
    control("btCalcular").setEnabled(!csDados.isEmpty());
    // With this set, the row loop prices the rows instead of applying only their flags and
    // settings.
    estadoLote().ListaComPrecos = true;
}

// Looks the typed code up and appends one row for it; false when no product has it, with the text
// selected again for retyping. The list is touched only after the product is found, so a failed
// lookup leaves no half-filled row.
bool TFrmLote::adicionarProduto() {
    // An empty or unreadable code is looked up as 0, which no product has.
    const std::int32_t codigo = codigoDigitado(eCodigo_->text()).value_or(0);
    Tra_Geral.restart();
    Qry_Geral.setSql("Select Codigo, Nome, Tipo, Cor, Fabricante, Lambre2 From Produtos "
                     "Where Codigo = :Codigo");
    Qry_Geral.setInt("Codigo", codigo);
    Qry_Geral.open();
    if (Qry_Geral.eof()) {
        ui::messageBox({.text = "Código não encontrado", .type = ui::MessageType::Error});
        selecionarCodigo();
        return false;
    }
    csDados.append();
    csDados.setInteger("Codigo", static_cast<std::int32_t>(Qry_Geral.asInt("Codigo")));
    csDados.setString("Produto", juntarProduto(Qry_Geral));
    // A null Lambre2 leaves Valor unset instead of storing a 0 that would read as a real value.
    if (!Qry_Geral.isNull("Lambre2"))
        csDados.setFloat("Valor", Qry_Geral.asDouble("Lambre2"));
    csDados.setInteger("Perc", get<ui::SpinEdit>("eValor").value());
    // The row loop compares Empresa with the store of the run and refuses the row when they
    // differ.
    csDados.setString("Empresa", LojaLote);
    csDados.post();
    selecionarCodigo();
    return true;
}

void TFrmLote::selecionarCodigo() {
    eCodigo_->setFocus();
    eCodigo_->selectAll();
}

void TFrmLote::esconderEntrada() {
    ui::Control& painel = control("Panel2");
    const ui::Control* ativo = activeControl();
    // Taken before the panel is hidden, since hiding may itself move the focus. Only direct
    // children of the panel count; when the focus is elsewhere it stays there.
    const bool focoDentro = ativo != nullptr && ativo->parent() == &painel;
    painel.setVisible(false);
    if (focoDentro)
        DBGrid1_->setFocus();
}

void TFrmLote::Button9Click() {
    esconderEntrada();
}

void TFrmLote::DBGrid1Enter() {
    esconderEntrada();
}

// Applies one percentage to the whole list, always starting from Preco2, so pressing it again
// replaces the previous result instead of compounding it.
void TFrmLote::Button1111Click() {
    const int p = get<ui::SpinEdit>("eValor").value();
    control("btCalcular").setEnabled(true);
    DBGrid1_->setColumnVisible("Perc", p != 0);
    csDados.first();
    while (!csDados.eof()) {
        csDados.edit();
        csDados.setInteger("Perc", p);
        const double preco2 = csDados.asFloat("Preco2");
        // With p = 10 and Preco2 = 50 this gives 10 * 50 * 0.01 + 50 = 55; with p = 0 the new
        // price equals Preco2.
        csDados.setFloat("NovoPreco2", p * preco2 * 0.01 + preco2);
        // Cost and profit were worked out for an earlier price, so they are dropped until a
        // calculation fills them again.
        csDados.clear("CustoSaida");
        csDados.clear("Lucro");
        csDados.post();
        csDados.next();
    }
    csDados.first();
}

void TFrmLote::Button2Click() {
    const ui::Answer resposta = ui::messageBox({.text = "Confirma limpar lista ativa?",
                                                .type = ui::MessageType::Confirmation,
                                                .buttons = ui::MessageButtons::YesNo});
    if (resposta != ui::Answer::Yes)
        return;
    csDados.emptyDataSet();
    control("btCalcular").setEnabled(false);
}

void TFrmLote::Button6Click() {
    csDados.deleteRecord();
    control("btCalcular").setEnabled(!csDados.isEmpty());
}

void TFrmLote::Button3Click() {
    criarPastaListas();
    const auto nome = ui::inputBox("Salvar Arquivo", "Digite o nome do arquivo a ser salvo");
    // No name means the prompt was cancelled; a name that was given but is unacceptable gets a
    // message with the reason instead.
    if (!nome)
        return;
    if (const auto motivo = motivoNomeRecusado(*nome)) {
        ui::messageBox({.text = "Lista não salva: " + *motivo, .type = ui::MessageType::Error});
        return;
    }
    gravarLista(caminhoLista(*nome), csDados);
    ui::messageBox({.text = "Lista Salva", .type = ui::MessageType::Information});
}

void TFrmLote::Button4Click() {
    const auto arquivo = ui::openFileDialog(OpenDialog1());
    if (!arquivo)
        return;
    abrirLista(*arquivo, csDados);
}

void TFrmLote::eNaoCalcularClick() {
    // The profit limit is checked only on calculated rows, so the option to accept a loss has no
    // effect when prices are written directly.
    control("eLucroNegativo").setEnabled(!get<ui::CheckBox>("eNaoCalcular").checked());
}

void TFrmLote::btFecharClick() {
    estadoLote().ExecutarPedido = false;
    estadoLote().SimulacaoPedida = false;
    close();
}

// The two request flags are set as a pair, so that a simulation asked for earlier cannot remain
// beside this request.
void TFrmLote::btCalcularClick() {
    estadoLote().ExecutarPedido = true;
    estadoLote().SimulacaoPedida = false;
    close();
}

void TFrmLote::btSimularClick() {
    // An empty list keeps the window open and both request flags unchanged.
    if (csDados.isEmpty()) {
        ui::messageBox(
            {.text = "Nada a simular: a lista está vazia.", .type = ui::MessageType::Information});
        return;
    }
    estadoLote().ExecutarPedido = false;
    estadoLote().SimulacaoPedida = true;
    close();
}

// Works in two passes: it first reads what is kept for each normal product of the list in this
// store, then writes only after the clerk confirms. Products with nothing kept are left out, so
// the number and dates in the question cover just those that will be restored.
void TFrmLote::btRestaurarClick() {
    const std::string loja = lojaDoLote(LojaAtual);
    std::vector<RestauracaoProduto> produtos;
    for (const int produto : produtosNormaisDaLista(csDados.rows(), loja))
        if (RestauracaoProduto lido = lerGuardados(Tra_Geral, Qry_Geral, produto);
            !lido.guardados.empty())
            produtos.push_back(std::move(lido));
    if (produtos.empty()) {
        ui::messageBox({.text = "Nenhum preço anterior guardado para os produtos da lista na "
                                "empresa " +
                                LojaAtual + ".",
                        .type = ui::MessageType::Information});
        return;
    }
    const std::string n = std::to_string(produtos.size());
    const ui::Answer resposta = ui::messageBox(
        {.text = "Restaurar os preços anteriores de " + n + " produtos e suas cópias na empresa " +
                 LojaAtual + ", guardados em " + datasGuardadas(produtos) + "?",
         .caption = "Confirmação",
         .type = ui::MessageType::Confirmation,
         .buttons = ui::MessageButtons::YesNo,
         .defaultAnswer = ui::Answer::No});
    if (resposta != ui::Answer::Yes)
        return;
    // Products are restored one after another; an exception at one leaves those after it untouched
    // and skips the closing message.
    for (RestauracaoProduto& produto : produtos)
        restaurarGuardados(tra, qry, produto);
    ui::messageBox({.text = n + " produtos restaurados", .type = ui::MessageType::Information});
}

void TFrmLote::csDadosAfterPost() {
    control("eQtd").setCaption("Qtd.: " + std::to_string(csDados.recordCount()));
}

} // namespace calc
