/*
 * Builds the window that shows a rehearsed batch run, together with the dataset behind its grid.
 * The constructor gives csSimulacao its fields, declares the controls, fills the rows from the
 * Simulacao and only then ties the grid to the dataset. The Simulacao is read during construction
 * and not kept. Names such as "Hoje1" and "Novo6" are put together from text in the field list,
 * the grid columns and the filling code, so all three have to change together.
 */
#include "batch/form_simulacao.h"

#include "batch/linha_lote.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/grid.h"

#include <string>

namespace calc {
namespace {

using dataset::FieldDef;
using dataset::FieldType;

// Shared by the window, the grid and the place of "Fechar": 1012 - 102 = 910, plus its width of
// 94, ends at 1004 and leaves 8 at the right edge.
constexpr int kLargura = 1012;

// The order here is not the order on screen: all six Hoje fields come before the Novo fields,
// while colunasSimulacao pairs them by level. The grid finds fields by name, so the two orders may
// differ.
std::vector<FieldDef> montarCampos() {
    std::vector<FieldDef> campos{{"Codigo", FieldType::Integer, 0},
                                 {"Produto", FieldType::Text, 60},
                                 {"Modo", FieldType::Text, 16}};
    for (const char* prefixo : {"Hoje", "Novo"})
        for (int nivel = 1; nivel <= 6; ++nivel)
            campos.push_back({prefixo + std::to_string(nivel), FieldType::Float, 0});
    for (const char* nome : {"Variacao", "Lucro", "Custo"})
        campos.push_back({nome, FieldType::Float, 0});
    campos.push_back({"Outras", FieldType::Text, 80});
    campos.push_back({"Simulado", FieldType::Text, 3});
    campos.push_back({"Motivo", FieldType::Text, 200});
    campos.push_back({"Alerta", FieldType::Text, 40});
    return campos;
}

// The separator goes in front of a part once there is text, so {"a", "b"} gives "a, b" and an
// empty list gives "".
std::string juntar(const std::vector<std::string>& partes) {
    std::string texto;
    for (const std::string& parte : partes)
        texto += (texto.empty() ? "" : ", ") + parte;
    return texto;
}

ui::GridColumn coluna(std::string campo, int largura, std::string titulo,
                      ui::Alignment alinhamento = ui::Alignment::Right) {
    return {.field = std::move(campo),
            .title = std::move(titulo),
            .readOnly = true,
            .width = largura,
            .alignment = alinhamento};
}

// The widths add up to 2034, about twice the window's, so the columns from level 4 onwards begin
// at or beyond the right edge. Each "Hoje" stands beside its "Novo" so that one level can be
// compared at a glance.
std::vector<ui::GridColumn> colunasSimulacao() {
    std::vector<ui::GridColumn> colunas{
        coluna("Codigo", 64, "Código"), coluna("Produto", 220, "Produto", ui::Alignment::Left),
        coluna("Simulado", 60, "Simulado", ui::Alignment::Center),
        coluna("Alerta", 150, "Alerta", ui::Alignment::Left), coluna("Variacao", 64, "Var. 30d %")};
    for (int nivel = 1; nivel <= 6; ++nivel) {
        const std::string n = std::to_string(nivel);
        colunas.push_back(coluna("Hoje" + n, 70, "Hoje " + n));
        colunas.push_back(coluna("Novo" + n, 70, "Novo " + n));
    }
    colunas.push_back(coluna("Lucro", 56, "Lucro"));
    colunas.push_back(coluna("Custo", 70, "Custo"));
    colunas.push_back(coluna("Outras", 160, "Também grava", ui::Alignment::Left));
    colunas.push_back(coluna("Motivo", 260, "Motivo", ui::Alignment::Left));
    colunas.push_back(coluna("Modo", 90, "Modo", ui::Alignment::Left));
    return colunas;
}

// A row counts as written when its motivo is empty, and alerts are counted independently, so one
// row can be in both numbers. Three rows, one with a motivo and one with an alert, give "2 de 3
// linhas seriam gravadas, 1 com alerta".
std::string resumo(const Simulacao& simulacao) {
    int gravadas = 0;
    int alertas = 0;
    for (const LinhaSimulada& linha : simulacao.linhas) {
        gravadas += linha.desfecho.motivo.empty() ? 1 : 0;
        alertas += linha.alerta.empty() ? 0 : 1;
    }
    std::string texto = "SIMULAÇÃO (" + simulacao.modo + "): " + std::to_string(gravadas) + " de " +
                        std::to_string(simulacao.linhas.size()) + " linhas seriam gravadas, " +
                        std::to_string(alertas) + " com alerta. Nada foi gravado.";
    // linhaDoErro 0 means that no row stopped the rehearsal, and the sentence is left out.
    if (simulacao.linhaDoErro != 0)
        texto += " A linha " + std::to_string(simulacao.linhaDoErro) +
                 " pararia o lote: " + simulacao.erro;
    return texto;
}

} // namespace

// Built on the first call and kept until the program ends, so callers may hold on to the
// reference.
const std::vector<FieldDef>& camposSimulacao() {
    static const std::vector<FieldDef> campos = montarCampos();
    return campos;
}

// `lista` serves as a reader: each raw row is loaded into it alone so that its values can be
// fetched by field name. `dados` must have the fields of camposSimulacao, and the rows it held
// before are dropped.
void preencherSimulacao(const Simulacao& simulacao, dataset::ClientDataSet& dados) {
    dataset::ClientDataSet lista(camposLinhaLote());
    lista.replaceRows({});
    dados.emptyDataSet();
    for (const LinhaSimulada& simulada : simulacao.linhas) {
        lista.replaceRows({simulada.linha});
        lista.first();
        dados.append();
        dados.setInteger("Codigo", lista.asInteger("Codigo"));
        dados.setString("Produto", lista.asString("Produto"));
        dados.setString("Modo", simulacao.modo);
        const DesfechoLinha& desfecho = simulada.desfecho;
        // A row that would not be written has no new prices to show.
        const bool sim = lista.asString("Calculado") == "SIM";
        // Emptied unless Calculado is "SIM", even if the outcome carries prices; Novo1 to Novo6
        // and Custo all depend on it.
        const std::optional<PrecosProduto> depois = sim ? desfecho.depois : std::nullopt;
        for (int nivel = 1; nivel <= 6; ++nivel) {
            const std::string n = std::to_string(nivel);
            // Levels run from 1 to 6 and the array from 0 to 5. Where there are no prices the
            // field is left unset, and no 0 is written that could pass for a price.
            if (desfecho.antes)
                dados.setFloat("Hoje" + n, desfecho.antes->precos[nivel - 1]);
            if (depois)
                dados.setFloat("Novo" + n, depois->precos[nivel - 1]);
        }
        if (simulada.variacao)
            dados.setFloat("Variacao", *simulada.variacao);
        // Copied whatever Calculado says, unlike Custo; skipping null keeps a missing profit apart
        // from a profit of 0.
        if (!lista.isNull("Lucro"))
            dados.setFloat("Lucro", lista.asFloat("Lucro"));
        if (depois)
            dados.setFloat("Custo", depois->custo);
        dados.setString("Outras", juntar(simulada.outras));
        dados.setString("Simulado", lista.asString("Calculado"));
        dados.setString("Motivo", desfecho.motivo);
        dados.setString("Alerta", simulada.alerta);
        dados.post();
    }
    // Appending leaves the last row current; this makes the window open on the first.
    dados.first();
}

TFrmSimulacao::TFrmSimulacao(const Simulacao& simulacao)
    : ui::Form("TFrmSimulacao"), csSimulacao(camposSimulacao()) {
    setCaption("Calculo em Lote - Simulação (nada foi gravado)");
    setGeometry({0, 0, kLargura, 522});
    const std::vector<ui::ControlSpec> specs{
        {.kind = ui::Kind::Label,
         .name = "lblResumo",
         .text = resumo(simulacao),
         .geometry = {8, 12, 880, 17},
         .fontColor = ui::colors::Red,
         .fontBold = true},
        {.kind = ui::Kind::Button,
         .name = "btFechar",
         .text = "Fechar",
         .geometry = {kLargura - 102, 8, 94, 25}},
        {.kind = ui::Kind::Grid, .name = "DBGrid1", .geometry = {0, 41, kLargura, 481}}};
    // The look-ups of "DBGrid1" and "btFechar" by name further down need the controls declared
    // here.
    ui::declare(*this, specs);
    // Goes by type, so a Float field added to montarCampos gets two decimals and thousands
    // grouping without a change here.
    for (const FieldDef& campo : csSimulacao.fields())
        if (campo.type == FieldType::Float)
            csSimulacao.setDisplayFormat(campo.name, "#,##0.00");
    preencherSimulacao(simulacao, csSimulacao);
    auto& grade = get<ui::Grid>("DBGrid1");
    grade.setColumns(colunasSimulacao());
    grade.setDataSource(&csSimulacao);
    control("btFechar").onClick = [this] { close(); };
    create();
}

// csSimulacao is a member and is destroyed before the ui::Form base, through which the grid is
// reached. Without this the grid would still point to a destroyed dataset.
TFrmSimulacao::~TFrmSimulacao() {
    get<ui::Grid>("DBGrid1").setDataSource(nullptr);
}

} // namespace calc
