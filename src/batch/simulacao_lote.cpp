/*
 * Rehearses a batch and turns each row's outcome into a line of a preview. simularLinhas copies
 * the rows into a working data set and hands it to executarLinhas, which changes that set and
 * fills a list of outcomes while the database rehearsal is open. Once the rehearsal has ended, a
 * second pass over the same set pairs row i with outcome i, so both must stay in the same order.
 * The change in price, the other writes and the alert are worked out in that pass.
 */
#include "batch/simulacao_lote.h"

#include "batch/linha_lote.h"
#include "platform/dataset/client_dataset.h"
#include "platform/db/database.h"
#include "platform/ui/application.h"
#include "saving/flags_produto.h"
#include "saving/tabelas_preco.h"
#include "screen/form_principal.h"

#include <cmath>
#include <cstdio>

namespace calc {
namespace {

/// Rolls the rehearsal back however the preview ends.
class Ensaio {
public:
    explicit Ensaio(db::Database& banco) : banco_(banco) { banco_.beginRehearsal(); }
    // Runs on the normal path too, after terminar() has ended the rehearsal, so endRehearsal must
    // accept a second call. An exception leaving a destructor would end the process, hence the
    // catch.
    ~Ensaio() {
        try {
            banco_.endRehearsal();
        } catch (const std::exception&) {
            // endRehearsal reports no errors of its own; nothing to add here.
        }
    }
    bool terminar() { return banco_.endRehearsal(); }
    Ensaio(const Ensaio&) = delete;
    Ensaio& operator=(const Ensaio&) = delete;

private:
    db::Database& banco_;
};

std::vector<std::string> outrasGravacoes(const dataset::ClientDataSet& lista,
                                         const OpcoesLote& opcoes, const DesfechoLinha& desfecho,
                                         bool feito) {
    std::vector<std::string> outras;
    // A refused row of the guard or of another store writes nothing at all.
    if (desfecho.recusadaAntes)
        return outras;
    // The flags and class of a code outside every table are refused by their write.
    const bool comFlags = temTabelaDePreco(lista.asInteger("Codigo"));
    // One filled flag is enough: the loop stops there, so "flags" is listed once.
    for (int flag = 1; flag <= 5 && comFlags; ++flag)
        if (!lista.asString("Flag" + std::to_string(flag)).empty()) {
            outras.push_back("flags");
            break;
        }
    if (comFlags && ClasseAbcGravada(lista.asString("ABC")))
        outras.push_back("ABC");
    if (lista.asString("Tabela") == "N")
        outras.push_back("sai da tabela");
    const bool comPrecos = opcoes.ListaComPrecos;
    const bool carregado = !desfecho.semProduto;
    // A calculated row's quantity goes into the quantity fields of its promotional table,
    // which only the copies of the tables 50 000 to 80 000 have.
    const int tabela = lista.asInteger("Codigo") / 1'000'000;
    const bool quantidade = !lista.asString("Quantidade").empty();
    // Without calculation a filled quantity counts for any code. Otherwise the row must be done
    // and its code in range: 6 012 345 / 1 000 000 gives 6 and counts, 1 012 345 gives 1 and does
    // not.
    if (quantidade && (opcoes.SemCalculo || (comPrecos && feito && tabela >= 5 && tabela <= 8)))
        outras.push_back("quantidade");
    // A direct price must have been written for the row to enter the table; in a calculating run
    // it is enough that the product was found.
    if (comPrecos && lista.asString("Tabela") == "S" && (opcoes.SemCalculo ? feito : carregado))
        outras.push_back("entra na tabela");
    if (desfecho.guardouAnterior)
        outras.push_back("preço anterior");
    return outras;
}

std::string alertaDa(const dataset::ClientDataSet& lista, const OpcoesLote& opcoes,
                     const LinhaSimulada& simulada) {
    const double limite = opcoes.VariacaoMaxima > 0 ? opcoes.VariacaoMaxima : kVariacaoDeAlerta;
    // Drops count like rises, and a change of exactly the limit is not flagged. This test comes
    // first, so its text hides a profit alert on the same row.
    if (simulada.variacao && std::fabs(*simulada.variacao) > limite) {
        char texto[80];
        std::snprintf(texto, sizeof texto, "variação acima de %g %%", limite);
        return texto;
    }
    const bool calculada = opcoes.ListaComPrecos && !opcoes.SemCalculo && !lista.isNull("Lucro");
    if (calculada && !(lista.asFloat("Lucro") > 0))
        return "lucro não acima de 0";
    return {};
}

} // namespace

std::string modoDoLote(const OpcoesLote& opcoes) {
    return !opcoes.ListaComPrecos ? "só ajustes" : opcoes.SemCalculo ? "preços diretos" : "cálculo";
}

Simulacao simularLinhas(TFormPrincipal& tela, const std::vector<dataset::Row>& linhas,
                        const std::string& loja, const OpcoesLote& opcoes,
                        const AoIniciarLinha& aoIniciar) {
    Simulacao simulacao;
    simulacao.modo = modoDoLote(opcoes);
    dataset::ClientDataSet trabalho(camposLinhaLote());
    trabalho.replaceRows(linhas);
    std::vector<DesfechoLinha> desfechos;
    FimDasLinhas fim;
    {
        Ensaio ensaio(tela.AIBKVL);
        fim = executarLinhas(tela, trabalho, loja, opcoes, aoIniciar, &desfechos, true);
        // Ended by hand because the destructor cannot pass on the result; if executarLinhas
        // throws, the destructor does the rollback.
        simulacao.exata = ensaio.terminar();
    }
    simulacao.interrompida = fim.interrompido;
    if (fim.erro) {
        simulacao.linhaDoErro = fim.linhaDoErro;
        simulacao.erro = desfechos.empty() ? "" : desfechos.back().motivo;
    }
    std::size_t i = 0;
    // A run that ended early leaves fewer outcomes than rows: with 10 rows and 4 outcomes the
    // preview has 4 lines.
    for (trabalho.first(); !trabalho.eof() && i < desfechos.size(); trabalho.next(), ++i) {
        LinhaSimulada& simulada = simulacao.linhas.emplace_back();
        simulada.linha = trabalho.rows()[i];
        simulada.desfecho = std::move(desfechos[i]);
        const bool feito = trabalho.asString("Calculado") == "SIM";
        const auto& antes = simulada.desfecho.antes;
        const auto& depois = simulada.desfecho.depois;
        const std::optional<double> pedido = novoPrecoTrintaDias(trabalho, opcoes);
        // An unchanged price falls through to the one asked for: 100 kept at 100 with 160 asked
        // shows 60 %, so a refused row still tells how far it would have moved.
        if (antes && depois && depois->precos[1] != antes->precos[1])
            simulada.variacao = variacaoPercentual(antes->precos[1], depois->precos[1]);
        else if (antes && pedido)
            simulada.variacao = variacaoPercentual(antes->precos[1], *pedido);
        simulada.outras = outrasGravacoes(trabalho, opcoes, simulada.desfecho, feito);
        // Reads simulada.variacao, so it must come after the change is set.
        simulada.alerta = alertaDa(trabalho, opcoes, simulada);
    }
    return simulacao;
}

} // namespace calc
