#include "batch/execucao_lote.h"

#include "batch/operacoes_lote.h"
#include "platform/dataset/client_dataset.h"
#include "platform/db/sql_text.h"
#include "platform/os/stop_signals.h"
#include "platform/ui/application.h"
#include "platform/ui/numeric_edit.h"
#include "platform/ui/script_error.h"
#include "pricing/motor_calculo.h"
#include "pricing/planilha.h"
#include "saving/conversao.h"
#include "saving/flags_produto.h"
#include "saving/gravar_calculo.h"
#include "saving/instrucoes_gravacao.h"
#include "saving/preco_anterior.h"
#include "saving/precos_diretos.h"
#include "saving/promocoes_tabela.h"
#include "saving/tabelas_preco.h"
#include "screen/form_principal.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <set>
#include <string_view>
#include <vector>

namespace calc {
namespace {

/// The price fields after the 30-day price, in the order the run enters them, with the level
/// of the row's new price that overrides each.
struct NivelDigitado {
    std::string_view campo;
    int nivel;
};
constexpr std::array<NivelDigitado, 4> kNiveisSeguintes{
    {{"VlCalculado3", 3}, {"VlCalculado4", 4}, {"VlBalcao5", 5}, {"VlBalcao6", 6}}};

std::string nomeNivel(const char* prefixo, int nivel) {
    return prefixo + std::to_string(nivel);
}

double novoPreco(const dataset::ClientDataSet& lista, int nivel) {
    return lista.asFloat(nomeNivel("NovoPreco", nivel));
}

/// The quantity fields of the promotional table of `codigo`; none for other codes.
std::vector<std::string_view> camposQuantidade(int codigo) {
    switch (codigo / 1'000'000) {
    case 5:
        return {"eQde501", "eQde502", "eQde503"};
    case 6:
        return {"eQde60"};
    case 7:
        return {"eQde701", "eQde702", "eQde703", "eQde704"};
    case 8:
        return {"eQde80"};
    default:
        return {};
    }
}

/// One row of the loop, in edit mode on the list's current row.
class Linha {
public:
    Linha(TFormPrincipal& tela, dataset::ClientDataSet& lista, const OpcoesLote& opcoes,
          int posicao, int total, const std::optional<PrecosProduto>& antes,
          std::set<int>& guardados)
        : tela_(tela), lista_(lista), opcoes_(opcoes), posicao_(posicao), total_(total),
          antes_(antes), guardados_(guardados), codigo_(lista.asInteger("Codigo")),
          codigoReferencia_(lista.asInteger("CodRef")),
          calcula_(lista.asInteger("RegraPrecoCalculo") == 0) {}

    /// Applies the row; true when something of it was written, otherwise motivo() says why.
    bool aplicar() {
        if (const auto recusa = foraDoLimite()) {
            motivo_ = *recusa;
            recusadaAntes_ = true;
            return false;
        }
        bool feito = gravarFlags();
        if (lista_.asString("Tabela") == "N")
            RetirarDaTabela(tela_, codigo_);
        const std::string quantidade = lista_.asString("Quantidade");
        if (opcoes_.SemCalculo && !quantidade.empty())
            DefinirQuantidades(tela_, codigo_, inteiroDoTexto(quantidade));
        if (!opcoes_.ListaComPrecos)
            return feito || recusar("sem flags nem ABC a gravar");
        return opcoes_.SemCalculo ? gravarPrecosDiretos() : calcular(quantidade);
    }

    const std::string& motivo() const { return motivo_; }
    bool recusadaAntes() const { return recusadaAntes_; }
    bool semProduto() const { return semProduto_; }
    bool guardouAnterior() const { return guardouAnterior_; }

private:
    /// Keeps why the row is not written; false, for the caller's return.
    bool recusar(std::string motivo) {
        motivo_ = std::move(motivo);
        return false;
    }

    /// The outlier guard's refusal, when the row's new 30-day price moves further than the
    /// limit from the product's.
    std::optional<std::string> foraDoLimite() const {
        const std::optional<double> novo = novoPrecoTrintaDias(lista_, opcoes_);
        if (!(opcoes_.VariacaoMaxima > 0) || !novo || !antes_)
            return std::nullopt;
        const std::optional<double> variacao = variacaoPercentual(antes_->precos[1], *novo);
        if (!variacao || std::fabs(*variacao) <= opcoes_.VariacaoMaxima)
            return std::nullopt;
        char texto[120];
        std::snprintf(texto, sizeof texto,
                      "variação de %+.2f %% no preço de 30 dias, acima de %g %%", *variacao,
                      opcoes_.VariacaoMaxima);
        std::string motivo = texto;
        std::replace(motivo.begin(), motivo.end(), '.', ',');
        return motivo;
    }

    bool gravarFlags() {
        std::array<std::string, 5> flags;
        for (int i = 0; i < 5; ++i)
            flags[i] = lista_.asString(nomeNivel("Flag", i + 1));
        return GravarFlagsLote(tela_, codigo_, flags, lista_.asString("ABC"));
    }

    void mostrarProgresso(const std::string& inicio) {
        tela_.control("Label8").setCaption(inicio + lista_.asString("Codigo") + " registro " +
                                           std::to_string(posicao_) + "/" + std::to_string(total_));
        ui::Application::instance().processEvents();
    }

    bool calcular(const std::string& quantidade) {
        Planilha& p = tela_.motor().planilha();
        mostrarProgresso("Calculando o código ");
        const double novo2 = novoPreco(lista_, 2);
        const double v = novo2 > 0 ? novo2 : lista_.asFloat("Preco2");

        // The field events load and recalculate the product, as the clerk's moves would.
        p.eCodigo.setText(lista_.asString("Codigo"));
        for (const char* campo : {"eCodigo", "eData", "eDataEntrada", "eNF", "ePedido"})
            tela_.control(campo).setFocus();
        // Saving a code no product has would write a calculation record for nothing.
        if (!tela_.ProdutoCarregado) {
            semProduto_ = true;
            return recusar("produto não encontrado");
        }
        if (!quantidade.empty())
            for (std::string_view campo : camposQuantidade(codigo_))
                tela_.control(campo).setText(quantidade);

        p.VlCalculado2.setFocus();
        p.VlCalculado2.setValue(v);
        p.VlCalculado1.setFocus();
        if (!calcula_ && novoPreco(lista_, 1) > 0)
            p.VlCalculado1.setValue(novoPreco(lista_, 1));
        for (const NivelDigitado& nivel : kNiveisSeguintes) {
            auto& campo = tela_.get<ui::NumericEdit>(nivel.campo);
            campo.setFocus();
            if (!calcula_ && novoPreco(lista_, nivel.nivel) > 0)
                campo.setValue(novoPreco(lista_, nivel.nivel));
        }
        lista_.setFloat("Lucro", p.eLucro.value());
        lista_.setFloat("CustoSaida", p.eCusto.value());
        if (lista_.asString("Tabela") == "S")
            IndicarPromocao(tela_, codigo_, codigoReferencia_);

        if (!(v > 0))
            return recusar("sem preço de 30 dias");
        if (!opcoes_.LucroNegativo && !(p.eLucro.value() > 0))
            return recusar("lucro não acima de 0");
        guardarAnterior();
        tela_.control("btGravar").setEnabled(true);
        return GravarCalculo(tela_) || recusar("gravação recusada");
    }

    /// Keeps the prices of a normal product just before its row's prices replace them: a row
    /// that writes none would overwrite what an earlier run kept with the unchanged prices.
    /// Once per product and run: a second row of it would keep what the first one wrote, and
    /// undoing the run would then bring back those instead of the prices it had before.
    void guardarAnterior() {
        if (opcoes_.GuardarAnterior && codigo_ == codigoReferencia_ &&
            guardados_.insert(codigo_).second) {
            guardouAnterior_ = true;
            SalvarPrecoAnterior(tela_, codigo_);
        }
    }

    bool gravarPrecosDiretos() {
        tela_.PrecosGravados = false;
        mostrarProgresso("Definindo preços para o código ");
        if (calcula_) {
            const double novo2 = novoPreco(lista_, 2);
            if (!(novo2 > 0))
                return recusar("sem novo preço de 30 dias");
            // No table's ratios give the other five prices of such a code.
            if (!temTabelaDePreco(codigo_))
                return recusar("código sem tabela de preços");
            guardarAnterior();
            tela_.PrecosGravados = DefinirPrecosPor30Dias(tela_, codigo_, novo2);
        } else {
            std::array<double, 6> precos{};
            for (int nivel = 1; nivel <= 6; ++nivel) {
                const double novo = novoPreco(lista_, nivel);
                precos[nivel - 1] = novo > 0 ? novo : lista_.asFloat(nomeNivel("Preco", nivel));
            }
            if (!std::all_of(precos.begin(), precos.end(), [](double preco) { return preco > 0; }))
                return recusar("falta um dos seis preços");
            guardarAnterior();
            tela_.PrecosGravados = DefinirSeisPrecos(tela_, codigo_, precos);
        }
        if (!tela_.PrecosGravados)
            return recusar("produto não encontrado");
        if (lista_.asString("Tabela") == "S")
            IndicarPromocao(tela_, codigo_, codigoReferencia_);
        return true;
    }

    TFormPrincipal& tela_;
    dataset::ClientDataSet& lista_;
    const OpcoesLote& opcoes_;
    const int posicao_;
    const int total_;
    const std::optional<PrecosProduto>& antes_;
    std::set<int>& guardados_;
    const int codigo_;
    const int codigoReferencia_;
    const bool calcula_;
    bool recusadaAntes_ = false;
    bool semProduto_ = false;
    bool guardouAnterior_ = false;
    std::string motivo_;
};

/// SQL names compare in any letter case.
bool mesmoNome(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

/// Whether a journaled write is one of the two statements that write a product's prices (the
/// save's and the direct one's); other writes of Produtos (flags, quantities) are not.
bool gravaPrecos(const db::Write& escrita) {
    static const std::string salvar = db::firstLine(kAtualizarProduto);
    static const std::string diretos = db::firstLine(kDefinirSeisPrecos);
    return escrita.statement == salvar || escrita.statement == diretos;
}

/// Whether the writes a row committed before its error make it written, as the row's end
/// would have marked it: its product's prices when the list carries prices, its flags when
/// only settings are applied.
bool gravadaAntesDoErro(const std::vector<db::Write>& gravadas, int codigo,
                        const OpcoesLote& opcoes) {
    return std::ranges::any_of(gravadas, [&](const db::Write& escrita) {
        if (escrita.code != codigo)
            return false;
        return opcoes.ListaComPrecos ? gravaPrecos(escrita)
                                     : mesmoNome(escrita.table, "n_promocao");
    });
}

void marcar(dataset::ClientDataSet& lista, bool feito) {
    lista.setString("Calculado", feito ? "SIM" : "NÃO");
    lista.post();
}

/// The current row and those after it lose the marks of an earlier run (a result list opened
/// again), which this run never reached.
void desmarcarRestantes(dataset::ClientDataSet& lista) {
    for (; !lista.eof(); lista.next()) {
        lista.edit();
        lista.clear("Calculado");
        lista.post();
    }
}

} // namespace

std::optional<double> novoPrecoTrintaDias(const dataset::ClientDataSet& lista,
                                          const OpcoesLote& opcoes) {
    if (!opcoes.ListaComPrecos)
        return std::nullopt;
    const double novo2 = novoPreco(lista, 2);
    if (opcoes.SemCalculo && lista.asInteger("RegraPrecoCalculo") == 0)
        return novo2 > 0 ? std::optional(novo2) : std::nullopt;
    const double v = novo2 > 0 ? novo2 : lista.asFloat("Preco2");
    return v > 0 ? std::optional(v) : std::nullopt;
}

FimDasLinhas executarLinhas(TFormPrincipal& tela, dataset::ClientDataSet& lista,
                            const std::string& loja, const OpcoesLote& opcoes,
                            const AoIniciarLinha& aoIniciar, std::vector<DesfechoLinha>* desfechos,
                            bool lerPrecos) {
    const int total = lista.recordCount();
    int posicao = 0;
    std::set<int> guardados; // products whose previous prices this run has kept
    for (lista.first(); !lista.eof(); lista.next()) {
        // Asked to stop (a program ended by SIGTERM): the rows so far keep their results.
        if (os::stopSignal() != 0) {
            desmarcarRestantes(lista);
            return {.interrompido = true};
        }
        ++posicao;
        if (aoIniciar)
            aoIniciar(posicao, total);
        lista.edit();
        DesfechoLinha desfecho;
        const int codigo = lista.asInteger("Codigo");
        const db::CommitJournal diario;
        try {
            // A row of another store (a list file edited by hand) would be priced in this
            // store's database.
            const bool daLoja = lista.asString("Empresa") == loja;
            if (lerPrecos || opcoes.VariacaoMaxima > 0)
                desfecho.antes = lerPrecosProduto(tela, codigo);
            bool feito = false;
            if (!daLoja) {
                desfecho.motivo = "linha de outra loja";
                desfecho.recusadaAntes = true;
            } else {
                Linha linha(tela, lista, opcoes, posicao, total, desfecho.antes, guardados);
                feito = linha.aplicar();
                desfecho.motivo = feito ? "" : linha.motivo();
                desfecho.recusadaAntes = linha.recusadaAntes();
                desfecho.semProduto = linha.semProduto();
                desfecho.guardouAnterior = linha.guardouAnterior();
            }
            // Read before the row is posted: a read that fails is that row's error.
            if (desfechos != nullptr && lerPrecos)
                desfecho.depois = lerPrecosProduto(tela, codigo);
            marcar(lista, feito);
            if (desfechos != nullptr)
                desfechos->push_back(std::move(desfecho));
        } catch (const ui::ScriptError&) {
            throw;
        } catch (const std::exception& falha) {
            marcar(lista, gravadaAntesDoErro(diario.committed(), codigo, opcoes));
            if (desfechos != nullptr) {
                desfecho.motivo = falha.what();
                desfechos->push_back(std::move(desfecho));
            }
            const std::exception_ptr erro = std::current_exception();
            lista.next();
            desmarcarRestantes(lista);
            return {.linhaDoErro = posicao,
                    .erro = erro,
                    .gravadasAntesDoErro = diario.committed(),
                    .naoConfirmadas = diario.unconfirmed()};
        }
    }
    return {};
}

} // namespace calc
