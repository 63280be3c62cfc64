// calc-lote on a list file whose row cannot reach the store as it stands: a flag that is no
// whole number and a price no column holds to the cent are refused when the list is read, with
// the row and field, and nothing is written to the store.

#include "batch/linha_lote.h"
#include "batch/lista_arquivos.h"
#include "platform/dataset/client_dataset.h"
#include "platform/db/database.h"
#include "support/store_sql.h"
#include "support/temp_home.h"
#include "support/texto_de_arquivo.h"

#include <cstdlib>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace calc::test {
namespace {

TEST(ListaRecusada, AFlagOrPriceTheStoreCannotHoldStopsCalcLoteBeforeAnythingIsWritten) {
    struct Caso {
        const char* campo;
        dataset::Value valor;
        const char* recusa;
    };
    const Caso casos[] = {
        {"Flag1", std::string("S"), "row 2, field Flag1: \"S\" is not a whole number"},
        {"NovoPreco2", 1e300, "row 2, field NovoPreco2: \"1e+300\" is not an amount"},
    };
    for (const Caso& caso : casos) {
        TempHome home({CALC_SOURCE_DIR "/data/demo.sql"});
        insertPropriedade(home.location("SUPORTE"), 1, "PERMISSAO_CALCULO", "SYSDBA");
        std::ofstream(home.path() + "senha") << "masterkey\n";
        dataset::ClientDataSet lista(camposLinhaLote());
        for (const int codigo : {1000002, 1000006}) {
            lista.append();
            lista.setInteger("Codigo", codigo);
            lista.setInteger("CodRef", codigo);
            lista.setFloat("NovoPreco2", 99.9);
            lista.setString("Empresa", "LAMBRE");
            lista.setString("Flag1", "7");
            lista.post();
        }
        lista.edit();
        lista.setValue(caso.campo, caso.valor);
        lista.post();
        gravarLista(home.path() + "lista.xml", lista);

        const std::string comando = "cd '" + home.path() + "' && " + CALC_BINARY_DIR +
                                    "/bin/calc-lote --home . --user SYSDBA --password-file senha "
                                    "--store LAMBRE --list lista.xml > saida.txt 2>&1";
        const int status = std::system(comando.c_str());
        const std::string saida = conteudo(home.path() + "saida.txt");
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << saida;
        EXPECT_THAT(saida, ::testing::HasSubstr(caso.recusa));

        db::Database lambre;
        connectAsSysdba(lambre, home.location("LAMBRE"));
        // The demo's prices, untouched.
        EXPECT_EQ(rowsOf(lambre, "Select Lambre2 From Produtos Where Codigo In (1000002, 1000006) "
                                 "Order By Codigo"),
                  "6190;23,9")
            << caso.campo;
        EXPECT_EQ(rowsOf(lambre, "Select Count(*) From N_Promocao Where Flag1 = 7"), "0")
            << caso.campo;
    }
}

} // namespace
} // namespace calc::test
