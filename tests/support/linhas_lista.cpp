/*
 * Builds rows for the batch list and reads the mark back by field name, so tests do not depend on
 * column order.
 */
#include "support/linhas_lista.h"

#include <variant>

namespace calc::test {

dataset::Row linhaDaLista(const TFrmLote& lista, std::int32_t codigo, double novoPreco2,
                          const std::string& empresa) {
    dataset::Row row(lista.csDados.fields().size());
    row[lista.csDados.fieldIndex("Codigo")] = codigo;
    row[lista.csDados.fieldIndex("NovoPreco2")] = novoPreco2;
    row[lista.csDados.fieldIndex("Empresa")] = empresa;
    return row;
}

std::string calculado(const TFrmLote& lista, const dataset::Row& row) {
    // get_if gives null for a cell that holds no string, so an unset cell needs no special case.
    const auto* texto = std::get_if<std::string>(&row[lista.csDados.fieldIndex("Calculado")]);
    return texto != nullptr ? *texto : "";
}

} // namespace calc::test
