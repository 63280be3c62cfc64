/*
 * Splits an expected string at whitespace into name and text pairs, and compares each text with
 * what the named control shows. Texts are compared as strings, so "5,4" does not match "5,40". The
 * names met on the way are then held against the fixed list of computed cells, so a case cannot
 * leave one out unnoticed.
 */
#pragma once

#include "platform/ui/form.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace calc::test {

/// The cells a recalculation computes, every one of which a case states.
inline const std::vector<std::string>& celulasCalculadas() {
    // A name added here makes each complete check fail until its expected string states that cell
    // too.
    static const std::vector<std::string> celulas{
        "eIPI_Entrada",  "vIPI_Entrada",    "eSubstituicao",   "vSubstituicao", "ePIS_Entrada",
        "vPIS_Entrada",  "eCofins_Entrada", "vCofins_Entrada", "eFrete",        "vFrete",
        "eICMS_Entrada", "vICMS_Entrada",   "eValorFabrica",   "eCAT",          "eIPI_Saida",
        "vIPI_Saida",    "eICMS_Saida",     "vICMS_Saida",     "ePIS_Saida",    "vPIS_Saida",
        "eCofins_Saida", "vCofins_Saida",   "eIRPJ",           "vIRPJ",         "eCSLL",
        "vCSLL",         "eDespesas",       "vDespesas",       "ePREVIDENCIA",  "vPrevidencia",
        "eCusto",        "eFilial",         "eLucro",          "eDifBalcao1",   "eDifBalcao2"};
    return celulas;
}

/// Checks "cell=text cell=text ..." against what the form shows; with `completo`, every cell
/// of celulasCalculadas must be stated.
inline void verificarTextos(const ui::Form& form, const std::string& esperado,
                            bool completo = true) {
    std::istringstream palavras(esperado);
    std::vector<std::string> vistas;
    for (std::string par; palavras >> par;) {
        const auto igual = par.find('=');
        // A word without "=" ends this helper at once, but the calling test carries on.
        ASSERT_NE(igual, std::string::npos) << par;
        const std::string nome = par.substr(0, igual);
        EXPECT_EQ(form.control(nome).text(), par.substr(igual + 1)) << nome;
        vistas.push_back(nome);
    }
    // Without `completo`, only the cells named in the string are checked.
    if (!completo)
        return;
    for (const std::string& celula : celulasCalculadas())
        EXPECT_NE(std::find(vistas.begin(), vistas.end(), celula), vistas.end())
            << "the case does not state " << celula;
}

} // namespace calc::test
