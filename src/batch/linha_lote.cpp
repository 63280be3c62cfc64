/*
 * Defines once which fields a batch row has, so that the datasets in memory and the list files
 * agree on names, types and order. montarCampos builds the list, camposLinhaLote hands it out, and
 * formatarLinhasLote works from the fields a dataset already has.
 */
#include "batch/linha_lote.h"

#include "platform/dataset/client_dataset.h"

#include <string>

namespace calc {
namespace {

using dataset::FieldDef;
using dataset::FieldType;

FieldDef inteiro(std::string nome) {
    return {std::move(nome), FieldType::Integer, 0};
}

FieldDef real(std::string nome) {
    return {std::move(nome), FieldType::Float, 0};
}

FieldDef texto(std::string nome, int tamanho) {
    return {std::move(nome), FieldType::Text, tamanho};
}

std::vector<FieldDef> montarCampos() {
    std::vector<FieldDef> campos{inteiro("Codigo"), inteiro("CodRef"), texto("Produto", 60),
                                 real("Valor"), inteiro("Perc")};
    for (int nivel = 1; nivel <= 6; ++nivel)
        campos.push_back(real("NovoPreco" + std::to_string(nivel)));
    campos.push_back(real("Lucro"));
    campos.push_back(texto("Empresa", 60));
    for (const char* nome : {"CustoSaida", "CustoFilial", "ValorFabrica"})
        campos.push_back(real(nome));
    for (int nivel = 1; nivel <= 6; ++nivel)
        campos.push_back(real("Preco" + std::to_string(nivel)));
    // Steps of 10 from 50 to 90 give five fields, Custo50 to Custo90.
    for (int tabela = 50; tabela <= 90; tabela += 10)
        campos.push_back(real("Custo" + std::to_string(tabela)));
    campos.push_back(texto("Calculado", 3));
    for (int flag = 1; flag <= 5; ++flag)
        campos.push_back(texto("Flag" + std::to_string(flag), 3));
    campos.push_back(texto("ABC", 1));
    campos.push_back(texto("Tabela", 1));
    campos.push_back(texto("Quantidade", 6));
    campos.push_back(inteiro("RegraPrecoCalculo"));
    return campos;
}

} // namespace

const std::vector<FieldDef>& camposLinhaLote() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const std::vector<FieldDef> campos = montarCampos();
    return campos;
}

void formatarLinhasLote(dataset::ClientDataSet& lista) {
    // The choice goes by type, so a new Float field gets the format with no change here, while
    // Perc and the other integers are left alone.
    for (const FieldDef& campo : lista.fields())
        if (campo.type == FieldType::Float)
            lista.setDisplayFormat(campo.name, "0.00");
}

} // namespace calc
