/*
 * Builds two parameterised statements on the main screen's queries and hands each to
 * executarIsolada with its transaction.
 */
#include "batch/operacoes_lote.h"

#include "saving/instrucao_isolada.h"
#include "screen/form_principal.h"

namespace calc {

void RetirarDaTabela(TFormPrincipal& tela, int codigo) {
    tela.qryGeral.setSql("Delete From Tabela Where Codigo = :codigo");
    tela.qryGeral.setInt("codigo", codigo);
    executarIsolada(tela.traGeral, tela.qryGeral);
}

void DefinirQuantidades(TFormPrincipal& tela, int codigo, int quantidade) {
    // :Quantidade stands four times in the text but is set once, so 10 puts 10 in all four
    // columns.
    tela.Qry_Geral.setSql("Update Produtos Set Quant1 = :Quantidade, Quant2 = :Quantidade, "
                          "Quant3 = :Quantidade, Quant4 = :Quantidade Where Codigo = :Codigo");
    tela.Qry_Geral.setInt("Quantidade", quantidade);
    tela.Qry_Geral.setInt("Codigo", codigo);
    executarIsolada(tela.Tra_Geral, tela.Qry_Geral);
}

} // namespace calc
