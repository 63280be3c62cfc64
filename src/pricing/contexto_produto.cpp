/*
 * Turns a product's name, manufacturer and class id into the caption and category flags that the
 * price rules read, using plain substring and prefix tests.
 */
#include "pricing/contexto_produto.h"

namespace calc {

namespace {

bool contem(const std::string& texto, const char* parte) {
    return texto.find(parte) != std::string::npos;
}

bool comecaCom(const std::string& texto, const char* inicio) {
    return texto.rfind(inicio, 0) == 0;
}

} // namespace

void ContextoProduto::definirCategorias(const std::string& nome, const std::string& fabricante,
                                        int classeId) {
    NomeProduto = nome;
    LegendaProduto = nome + " " + fabricante;
    const std::string& legenda = LegendaProduto;
    EhGraxaOuOleo = contem(legenda, "GRAXA") || contem(legenda, "OLEO");
    EhBicicletaEletrica = contem(legenda, "BICICLETA") && contem(legenda, "ELETRICA");
    EhBicicletaOuKit = contem(legenda, "BICICLETA") || contem(legenda, "KIT MONT");
    // The prefix tests read the name, not the caption, so "PNEU ARO 29" matches and "KIT PNEU"
    // does not.
    EhPneu = comecaCom(nome, "PNEU");
    EhCamara = comecaCom(nome, "CAMARA");
    EhPneuOuCamara = EhPneu || EhCamara;
    BikeUsada = classeId == 1016;
}

} // namespace calc
