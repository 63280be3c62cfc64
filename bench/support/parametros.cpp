/*
 * Fills a statement's parameters with plausible values chosen by name alone, so that it can be run
 * without the screen.
 */
#include "support/parametros.h"

#include "platform/db/sql_text.h"
#include "platform/os/clock.h"

namespace calc::bench {

void vincularParametros(db::Query& query, int codigo) {
    for (const std::string& nome : db::toPositional(query.sql()).parameterNames) {
        // Names are compared in upper case. DOLA_DT_PAGO matches the date prefix, whereas
        // DOLA_PAGO falls through to the number.
        if (nome == "CODIGO" || nome == "CODREF")
            query.setInt(nome, codigo);
        else if (nome == "LOJA" || nome == "SITE" || nome == "LANCADO" || nome == "USUARIO" ||
                 nome == "PROMOCAO" || nome == "CLASSE" || nome == "NOME" || nome == "FILO")
            query.setText(nome, "S");
        else if (nome == "DATA" || nome == "DT_ENTRADA" || nome.starts_with("DOLA_DT"))
            query.setDate(nome, os::today());
        else if (nome == "HORA")
            query.setTime(nome, os::now().time);
        else
            query.setDouble(nome, 12.5);
    }
}

} // namespace calc::bench
