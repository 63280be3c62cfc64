// The values a list row may carry to a store database, as the list files and the import check
// them.

#include "batch/limites_lista.h"
#include "batch/linha_lote.h"
#include "batch/lista_arquivos.h"
#include "os/temp_folder.h"
#include "platform/dataset/client_dataset.h"
#include "platform/error.h"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>

namespace calc {
namespace {

// Accepted texts are an optional single sign followed by digits alone, with a value from -32768 to
// 32767, or no text at all. Leading zeros and a plus sign pass, so the value counts and not the
// way it is written.
TEST(LimitesLista, AFlagIsEmptyOrAWholeNumberTheFlagColumnHolds) {
    for (const char* aceita : {"", "0", "7", "132", "-5", "+5", "007", "32767", "-32768"})
        EXPECT_TRUE(flagCabeNaLista(aceita)) << aceita;
    // The two limits are probed one step outside, and the 23-digit text is too long for a 64-bit
    // integer as well, so an overflow while reading must end in a refusal and not in a wrapped
    // number.
    for (const char* recusada : {"S", "N", "não", "NÃO", " 5", "5 ", " ", "1,0", "1.0", "1e2", "-",
                                 "+", "+-5", "5-", "32768", "-32769", "99999999999999999999999"})
        EXPECT_FALSE(flagCabeNaLista(recusada)) << recusada;
}

TEST(LimitesLista, AnAmountIsFiniteAndHeldToTheCent) {
    // The limit itself is accepted with either sign; 1e13 here and 1e14 below place it between
    // those two.
    for (const double aceito :
         {0.0, -0.0, 1549.0, -45.5, 0.01, kMaiorValorLista, -kMaiorValorLista, 1e13})
        EXPECT_TRUE(valorCabeNaLista(aceito)) << aceito;
    // nextafter gives the smallest double above the limit, so the bound is tested with no gap. NaN
    // needs its own case because every ordered comparison with it is false.
    for (const double recusado :
         {1e300, -1e300, 1e14, -1e14, std::nextafter(kMaiorValorLista, 1e20),
          std::numeric_limits<double>::max(), HUGE_VAL, -HUGE_VAL, std::nan("")})
        EXPECT_FALSE(valorCabeNaLista(recusado)) << recusado;
}

TEST(LimitesLista, AListFileWhoseFlagOrAmountCannotReachTheStoreIsRefusedAndTheListKept) {
    struct Caso {
        const char* linha;
        const char* recusa;
    };
    // linha is the attribute text of the file's second row; recusa is a part the error message
    // must contain.
    const Caso casos[] = {
        {R"(Flag1="S")", "row 2, field Flag1: \"S\" is not a whole number the flag columns hold"},
        {R"(Flag5="NÃO")", "row 2, field Flag5: \"NÃO\""},
        {R"(NovoPreco2="1e300")",
         "row 2, field NovoPreco2: \"1e300\" is not an amount the store holds to the cent"},
        {R"(Preco6="-1e15")", "row 2, field Preco6"},
    };
    TempFolder pasta;
    dataset::ClientDataSet lista(camposLinhaLote());
    // One row is in the list beforehand, so a refused file that cleared or extended it would show.
    lista.append();
    lista.setInteger("Codigo", 1000701);
    lista.post();
    for (const Caso& caso : casos) {
        // The first row is valid, so the fault is met only after a good row has been read; rows
        // are counted from 1 in the message.
        pasta.write("lista.xml", std::string(R"(<DATAPACKET><METADATA><FIELDS>)") +
                                     R"(<FIELD attrname="Codigo" fieldtype="i4"/>)"
                                     R"(<FIELD attrname="Flag1" fieldtype="string" WIDTH="3"/>)"
                                     R"(<FIELD attrname="Flag5" fieldtype="string" WIDTH="3"/>)"
                                     R"(<FIELD attrname="NovoPreco2" fieldtype="r8"/>)"
                                     R"(<FIELD attrname="Preco6" fieldtype="r8"/>)"
                                     R"(</FIELDS></METADATA><ROWDATA>)"
                                     R"(<ROW Codigo="1" Flag1="132" NovoPreco2="1549.9"/><ROW )" +
                                     caso.linha + "/></ROWDATA></DATAPACKET>");
        try {
            abrirLista(pasta.file("lista.xml"), lista);
            ADD_FAILURE() << "read " << caso.linha;
        } catch (const platform::Error& erro) {
            EXPECT_THAT(erro.what(), ::testing::HasSubstr(caso.recusa));
            EXPECT_THAT(erro.what(), ::testing::HasSubstr(pasta.file("lista.xml")));
        }
        // The same list serves the next case too, so each refusal has to leave this row both
        // present and current.
        ASSERT_EQ(lista.recordCount(), 1);
        EXPECT_EQ(lista.asInteger("Codigo"), 1000701);
    }
}

} // namespace
} // namespace calc
