#include "batch/linha_planilha.h"

#include "batch/celula_planilha.h"
#include "batch/form_lote.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spin_edit.h"
#include "platform/workbook/workbook.h"

#include <array>
#include <optional>

namespace calc {
namespace {

/// The Tabela value of each promotional table's copies, in the order of TabelaColunas.
constexpr std::array<const char*, 6> kTabelas = {"NR", "50", "60", "70", "80", "90"};

std::string endereco(const std::string& letras, int linha) {
    return letras + std::to_string(linha);
}

/// A table with no columns and rule 0, for a code outside every range.
const TTabela& tabelaVazia() {
    static const TTabela vazia;
    return vazia;
}

/// What one product row of a line gives the list.
struct Novidades {
    // A cell that is not blank always gives a text that is not empty, so empty means not given.
    std::array<double, 6> precos{};
    std::array<std::string, 5> flags{};
    std::string abc;
    std::string tabela;
    std::string quantidade;

    // The quantity does not count: a line whose one filled cell is a quantity adds no row. A price
    // of 0 counts as no price.
    bool nada() const {
        for (double preco : precos)
            if (preco != 0)
                return false;
        for (const std::string& flag : flags)
            if (!flag.empty())
                return false;
        return abc.empty() && tabela.empty();
    }
};

} // namespace

std::string sqlProdutosDaLinha(const ConfiguracaoColunas& config) {
    std::string filtro = "p.Tabela = 'NR'";
    // Starts at 1 because NR, at index 0, is already in the filter. If just table 2 qualifies, the
    // filter becomes p.Tabela = 'NR' or p.Tabela = '60'; the parentheses in the query keep that
    // "or" from bypassing the match on the code.
    for (int t = 1; t < 6; ++t) {
        const TTabela& tabela = config.Tabelas[t];
        if (tabela.TemPrecos || !tabela.EntraSaiTabela.empty() || tabela.RegraPrecoCalculo == 2)
            filtro += std::string(" or p.Tabela = '") + kTabelas[t] + "'";
    }
    // "+ 0" lets the engine sort the few rows of one code instead of walking the whole primary
    // key in order, which costs more the larger the store (2,5 times on 24 000 products).
    return "Select p.Codigo, p.Nome, p.Tipo, p.Cor, p.Fabricante, p.Lambre1, p.Lambre2, "
           "p.Lambre3, p.Lambre4, p.Lambre5, p.Lambre6, a.Preco1 as p_ant1, a.Preco2 as p_ant2, "
           "a.Preco3 as p_ant3, a.Preco4 as p_ant4, a.Preco5 as p_ant5, a.Preco6 as p_ant6 "
           "From Produtos p Left Join Preco_Anterior a On a.Codigo_Promocional = p.Codigo "
           "Where p.Codigo_Referencia = :Codigo and (" +
           filtro + ") Order By p.Codigo + 0";
}

LinhasPlanilha::LinhasPlanilha(TFrmLote& lista, workbook::Sheet& aba, bool algumPrecoAnterior)
    : lista_(lista), aba_(aba), config_(lista.Configuracao),
      algumPrecoAnterior_(algumPrecoAnterior),
      percentual_(lista.get<ui::SpinEdit>("eValor").value()),
      larguraFlag_(static_cast<std::size_t>(
          lista.csDados.fields()[static_cast<std::size_t>(lista.csDados.fieldIndex("Flag1"))]
              .size)),
      sql_(sqlProdutosDaLinha(lista.Configuracao)) {}

bool LinhasPlanilha::processar(int linha) {
    const std::string celulaCodigo = endereco(config_.Codigo, linha);
    const workbook::Cell codigo = aba_.cell(config_.Codigo, linha);
    LinhaPlanilhaLida lida{.linha = linha, .codigo = codigoDaCelula(codigo, celulaCodigo)};
    // Noted now but returned at the end: the line with the empty code is still processed like the
    // others.
    lida.ultima = vazioAposAparar(textoDaCelula(codigo));
    lida.loja = aparadoMaiusculo(textoDaCelula(aba_.cell(config_.Empresa, linha)));
    const int antes = lista_.csDados.recordCount();
    lida.desfecho = lerLinha(lida);
    lida.linhasAdicionadas = lista_.csDados.recordCount() - antes;
    if (lista_.AoLerLinha)
        lista_.AoLerLinha(lida);
    return lida.ultima;
}

DesfechoLinhaPlanilha LinhasPlanilha::lerLinha(LinhaPlanilhaLida& lida) {
    // Checked before the database is touched, so a line of another store costs no query.
    if (lida.loja != lista_.LojaLote)
        return DesfechoLinhaPlanilha::OutraLoja;
    lista_.Tra_Geral.restart();
    db::Query& q = lista_.Qry_Geral;
    q.setSql(sql_);
    q.setInt("Codigo", lida.codigo);
    q.open();
    if (q.eof()) {
        ui::messageBox({.text = "Código " + std::to_string(lida.codigo) + " não encontrado",
                        .type = ui::MessageType::Error});
        return DesfechoLinhaPlanilha::NaoEncontrado;
    }
    bool algum = false;
    // The call has to stand before the ||: the other way round, the first row added would keep the
    // remaining products from being processed.
    for (; !q.eof(); q.next())
        algum = adicionarProduto(lida.linha, lida.codigo, lida.loja) || algum;
    return algum ? DesfechoLinhaPlanilha::Adicionada : DesfechoLinhaPlanilha::SemNovidades;
}

bool LinhasPlanilha::adicionarProduto(int linha, int codigoLinha, const std::string& loja) {
    const db::Query& q = lista_.Qry_Geral;
    const auto p = static_cast<std::int32_t>(q.asInt("Codigo"));
    const bool copia = p != codigoLinha;
    const auto qual = tabelaDoCodigo(p);
    const TTabela& t = qual ? config_.tabela(*qual) : tabelaVazia();
    // A cell of a configured column on this line, nothing when it counts as blank.
    const auto celula = [&](const std::string& letras) -> std::optional<workbook::Cell> {
        workbook::Cell valor = aba_.cell(letras, linha);
        if (CelulaVazia(valor))
            return std::nullopt;
        return valor;
    };

    Novidades n;
    if (t.TemPrecos && !algumPrecoAnterior_) {
        for (int k = 0; k < 6; ++k)
            if (!t.Preco[k].empty())
                if (const auto valor = celula(t.Preco[k]))
                    n.precos[k] = precoDaCelula(*valor, endereco(t.Preco[k], linha));
    }
    if (!t.TemPrecos && algumPrecoAnterior_) {
        for (int k = 0; k < 6; ++k)
            if (const double anterior = q.asDouble("p_ant" + std::to_string(k + 1)); anterior > 0)
                n.precos[k] = anterior;
    }
    if (copia && !t.EntraSaiTabela.empty())
        if (const auto valor = celula(t.EntraSaiTabela))
            n.tabela = aparadoMaiusculo(textoDaCelula(*valor));
    if (!copia) {
        for (int f = 0; f < 5; ++f)
            if (!config_.Flag[f].empty())
                if (const auto valor = celula(config_.Flag[f]))
                    n.flags[f] =
                        flagDaCelula(*valor, endereco(config_.Flag[f], linha), larguraFlag_);
        if (!config_.ABC.empty())
            if (const auto valor = celula(config_.ABC))
                n.abc = textoDaCelula(*valor);
    }
    if (n.nada())
        return false;
    if (copia && !t.Quantidade.empty())
        if (const auto valor = celula(t.Quantidade))
            n.quantidade = textoDaCelula(*valor); // the field keeps its first 6 characters

    // A failing cell or value has stopped the row before it was begun; below, only a store
    // price no list holds (1e300 in Lambre1) throws, refused by the list, and the row is dropped.
    dataset::ClientDataSet& d = lista_.csDados;
    d.append();
    d.setInteger("CodRef", codigoLinha);
    d.setInteger("Codigo", p);
    d.setString("Produto", q.asString("Nome") + " " + q.asString("Tipo") + " " + q.asString("Cor"));
    for (int k = 0; k < 6; ++k) {
        const std::string nivel = std::to_string(k + 1);
        if (!q.isNull("Lambre" + nivel))
            d.setFloat("Preco" + nivel, q.asDouble("Lambre" + nivel));
        d.setFloat("NovoPreco" + nivel, n.precos[k]);
    }
    d.setInteger("Perc", percentual_);
    d.setString("Empresa", loja);
    for (int f = 0; f < 5; ++f)
        if (!n.flags[f].empty())
            d.setString("Flag" + std::to_string(f + 1), n.flags[f]);
    d.setString("ABC", n.abc.empty() ? "-" : n.abc);
    if (!n.tabela.empty())
        d.setString("Tabela", n.tabela);
    d.setInteger("RegraPrecoCalculo", t.RegraPrecoCalculo);
    if (!n.quantidade.empty())
        d.setString("Quantidade", n.quantidade);
    d.post();
    return true;
}

} // namespace calc
