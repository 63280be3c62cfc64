// Every rule set on one set of purchase inputs: store × kind of product -> the sheet's cells.
// Figures by hand from the inputs below; each case's line says how the less obvious ones come.
#include "planilha_fixture.h"
#include "verificacao.h"

namespace calc::test {
namespace {

// Invoice and order 1000, IPI 10 %, no substitution, PIS 2 %, Cofins 7,6 %, freight 2 %,
// entry ICMS 12 %, the product's stored PIS/Cofins on exit 1,65/7,6, 30-day price 2000,
// counter prices 2100 and 2205, a normal product code.
const std::map<std::string, double> entradas{
    {"eNF", 1000},        {"ePedido", 1000},        {"eIPI_Entrada", 10},   {"eSubstituicao", 0},
    {"ePIS_Entrada", 2},  {"eCofins_Entrada", 7.6}, {"eFrete", 2},          {"eICMS_Entrada", 12},
    {"ePIS_Saida", 1.65}, {"eCofins_Saida", 7.6},   {"VlCalculado2", 2000}, {"VlBalcao5", 2100},
    {"VlBalcao6", 2205}};
constexpr int codigoNormal = 1'000'001;

// IPI 1000 × 10 % = 100; PIS and Cofins on 1000 + 100 = 1100; freight 2 % of 1000 + 100.
const std::string entradaComum = "eIPI_Entrada=10,00 vIPI_Entrada=100,0000 "
                                 "eSubstituicao=0,00 vSubstituicao=0,0000 "
                                 "ePIS_Entrada=2,00 vPIS_Entrada=22,0000 "
                                 "eCofins_Entrada=7,60 vCofins_Entrada=83,6000 "
                                 "eFrete=2,00 vFrete=22,0000 ";
// Entry ICMS 12 % of 1100 = 132; standard factory value 1000 + 100 + 132 + 0 + 22.
const std::string icms12 = "eICMS_Entrada=12,00 vICMS_Entrada=132,0000 ";
const std::string semCat = "eCAT=100,00 eIPI_Saida=0,00 vIPI_Saida=0,0000 ";
const std::string semPisCofins =
    "ePIS_Saida=0,00 vPIS_Saida=0,0000 eCofins_Saida=0,00 vCofins_Saida=0,0000 ";
const std::string semIrpjCsllPrev = "eIRPJ=0,00 vIRPJ=0,0000 eCSLL=0,00 vCSLL=0,0000 "
                                    "ePREVIDENCIA=0,00 vPrevidencia=0,0000 ";
// The net PIS and Cofins at the stored 1,65/7,6: 20 × 1,65 − 22 and 20 × 7,6 − 83,6.
const std::string pisCofinsCarregados =
    "ePIS_Saida=1,65 vPIS_Saida=11,0000 eCofins_Saida=7,60 vCofins_Saida=68,4000 ";
const std::string despesas17 = "eDespesas=17,00 vDespesas=340,0000 ";
const std::string despesas15 = "eDespesas=15,00 vDespesas=300,0000 ";

ContextoProduto selim() {
    return produto("SELIM GEL", "ROYAL", "B");
}

struct Caso {
    std::string nome;
    std::string loja;
    ContextoProduto produto;
    std::string esperado;
};

class RegrasDasLojas : public PlanilhaFixture, public ::testing::WithParamInterface<Caso> {};

TEST_P(RegrasDasLojas, RecalcularDeixaAPlanilhaComoAsRegrasDaLoja) {
    const Caso& caso = GetParam();
    carregar(caso.loja, codigoNormal, caso.produto, entradas);
    motor->Recalcular();
    verificarTextos(form, caso.esperado);
}

ContextoProduto importadoComIpi(ContextoProduto contexto, double ipi) {
    contexto.OrigemProduto = 1;
    contexto.IpiSaidaProduto = ipi;
    return contexto;
}

// Exit ICMS 10,7 % plain = 214; cost 1254 + 340 + 214; branch 1254 + 214 / 2.
const std::string icms107 = entradaComum + icms12 + "eValorFabrica=1254,000 " + semCat +
                            "eICMS_Saida=10,70 vICMS_Saida=214,0000 " + semPisCofins +
                            semIrpjCsllPrev + despesas17 +
                            "eCusto=1.808,00 eFilial=1.361,00 eLucro=9,60 "
                            "eDifBalcao1=13,90 eDifBalcao2=18,00";

// LAMBRE, entry ICMS 12 kept outside the factory value (1227,6): no exit ICMS, PIS or
// Cofins, IRPJ and CSLL as loaded (0), Prev 20,4.
const std::string lambreSemIcmsNaFabrica = entradaComum + icms12 + "eValorFabrica=1227,600 " +
                                           semCat + "eICMS_Saida=0,00 vICMS_Saida=0,0000 " +
                                           semPisCofins +
                                           "eIRPJ=0,00 vIRPJ=0,0000 eCSLL=0,00 vCSLL=0,0000 "
                                           "ePREVIDENCIA=1,02 vPrevidencia=20,4000 ";
// A motorcycle tyre or oil on top of that: expenses 15 %; cost 1227,6 + 300 + 20,4; branch
// 1227,6 + 20,4 / 2.
const std::string custoPneuOuOleoDeMoto =
    despesas15 + "eCusto=1.548,00 eFilial=1.237,80 eLucro=22,60 eDifBalcao1=26,29 "
                 "eDifBalcao2=29,80";

// A used bicycle: no entry tax, no exit tax, expenses 10 % in the normal table; factory value
// 1000, cost 1000 + 200, profit 100 − 1200 / 20.
const std::string bicicletaUsada =
    "eIPI_Entrada=0,00 vIPI_Entrada=0,0000 eSubstituicao=0,00 vSubstituicao=0,0000 "
    "ePIS_Entrada=0,00 vPIS_Entrada=0,0000 eCofins_Entrada=0,00 vCofins_Entrada=0,0000 "
    "eFrete=0,00 vFrete=0,0000 eICMS_Entrada=0,00 vICMS_Entrada=0,0000 "
    "eValorFabrica=1000,000 eICMS_Saida=0,00 vICMS_Saida=0,0000 " +
    semPisCofins + semIrpjCsllPrev + "eDespesas=10,00 vDespesas=200,0000 ";
const std::string bicicletaUsadaResultado = bicicletaUsada +
                                            "eIPI_Saida=0,00 vIPI_Saida=0,0000 "
                                            "eCusto=1.200,00 eFilial=1.000,00 eLucro=40,00 "
                                            "eDifBalcao1=42,86 eDifBalcao2=45,58 ";
ContextoProduto usada() {
    return produto("BICICLETA ARO 26", "CALOI", "B", 0, 1016);
}

std::vector<Caso> casos() {
    std::vector<Caso> lista{
        // Exit ICMS 9 % plain, never locked; cost 1254 + 340 + 180; branch 1254 + 180 / 2.
        {"SolvanteComum", "SOLVANTE", selim(),
         entradaComum + icms12 + "eValorFabrica=1254,000 " + semCat +
             "eICMS_Saida=9,00 vICMS_Saida=180,0000 " + semPisCofins + semIrpjCsllPrev +
             despesas17 +
             "eCusto=1.774,00 eFilial=1.344,00 eLucro=11,30 eDifBalcao1=15,52 "
             "eDifBalcao2=19,55"},
        // Entry ICMS 3,5 % of 1100 = 38,5; factory 1000 + 100 + 22 + 83,6 + 22, then + 38,5;
        // exit ICMS net 20 × 6,1 − 38,5; PIS 13 − 22; Cofins 60 − 83,6; IRPJ 36, CSLL 24,
        // Prev 20,4; cost 1266,1 + 340 + 20,4 + 36 + 24 + 83,5 − 9 − 23,6; branch adds 131,3 / 2.
        {"LambreComum", "LAMBRE", selim(),
         entradaComum + "eICMS_Entrada=3,50 vICMS_Entrada=38,5000 eValorFabrica=1266,100 " +
             semCat +
             "eICMS_Saida=6,10 vICMS_Saida=83,5000 ePIS_Saida=0,65 vPIS_Saida=-9,0000 "
             "eCofins_Saida=3,00 vCofins_Saida=-23,6000 eIRPJ=1,80 vIRPJ=36,0000 "
             "eCSLL=1,20 vCSLL=24,0000 ePREVIDENCIA=1,02 vPrevidencia=20,4000 " +
             despesas17 +
             "eCusto=1.737,40 eFilial=1.331,75 eLucro=13,13 eDifBalcao1=17,27 "
             "eDifBalcao2=21,21"},
        // Whether LAMBRE's factory value takes the entry ICMS: motorcycle tyres and lubricants
        // of any line leave it out, tyres of other lines keep it.
        {"LambrePneuDeMoto", "LAMBRE", produto("PNEU 80/100-18", "PIRELLI", "M"),
         lambreSemIcmsNaFabrica + custoPneuOuOleoDeMoto},
        // Bicycle-line grease is no tyre, so entry ICMS 12 stays, and is left out all the same;
        // "GRAXA" is of the full kind, expenses 17 %; cost 1227,6 + 340 + 20,4; branch 1227,6 +
        // 20,4 / 2.
        {"LambreGraxaDeBicicleta", "LAMBRE", produto("GRAXA ROLAMENTO", "ROYAL", "B"),
         lambreSemIcmsNaFabrica + despesas17 +
             "eCusto=1.588,00 eFilial=1.237,80 eLucro=20,60 eDifBalcao1=24,38 "
             "eDifBalcao2=27,98"},
        // Motorcycle oil: as the motorcycle tyre, since a caption beginning with "OLEO" also
        // gets expenses 15 %.
        {"LambreOleoDeMoto", "LAMBRE", produto("OLEO MOTOR 4T", "MOBIL", "M"),
         lambreSemIcmsNaFabrica + custoPneuOuOleoDeMoto},
        // A bicycle tyre keeps the entry ICMS, turned into 3,5 % (38,5): factory 1227,6 + 38,5;
        // exit ICMS net 122 − 38,5; PIS/Cofins 0 for a tyre; IRPJ 36, CSLL 24, Prev 20,4;
        // expenses 15 %; cost 1266,1 + 300 + 20,4 + 36 + 24 + 83,5; branch adds 163,9 / 2.
        {"LambrePneuDeBicicleta", "LAMBRE", produto("PNEU ARO 26", "LEVORIN", "B"),
         entradaComum + "eICMS_Entrada=3,50 vICMS_Entrada=38,5000 eValorFabrica=1266,100 " +
             semCat + "eICMS_Saida=6,10 vICMS_Saida=83,5000 " + semPisCofins +
             "eIRPJ=1,80 vIRPJ=36,0000 eCSLL=1,20 vCSLL=24,0000 "
             "ePREVIDENCIA=1,02 vPrevidencia=20,4000 " +
             despesas15 +
             "eCusto=1.730,00 eFilial=1.348,05 eLucro=13,50 eDifBalcao1=17,62 "
             "eDifBalcao2=21,54"},
        // Imported motorcycle part: factory adds PIS and Cofins (1359,6); exit ICMS 18,91 %
        // plain = 378,2, left out of the branch value; PIS/Cofins 1,65/7,6 net; IRPJ 1,3 % = 26,
        // CSLL 1,03 % = 20,6; cost 2224,2 gives a loss of 11,21 (red).
        {"FerundagMotoImportada", "FERUNDAG", produto("RETROVISOR ESQ", "METAGAL", "M", 1),
         entradaComum + icms12 + "eValorFabrica=1359,600 " + semCat +
             "eICMS_Saida=18,91 vICMS_Saida=378,2000 " + pisCofinsCarregados +
             "eIRPJ=1,30 vIRPJ=26,0000 eCSLL=1,03 vCSLL=20,6000 "
             "ePREVIDENCIA=1,02 vPrevidencia=20,4000 " +
             despesas17 +
             "eCusto=2.224,20 eFilial=1.432,80 eLucro=-11,21 eDifBalcao1=-5,91 "
             "eDifBalcao2=-0,87"},
        // A bicycle tyre outside the motorcycle line: PIS/Cofins 1,65/7,6 (the "BICICLETA"
        // rule beats the tyre rule); exit ICMS 4 % = 80; cost 1254 + 300 + 20,4 + 26 + 20,6 +
        // 80 + 11 + 68,4; branch adds 226,4 / 2.
        {"FerundagPneuDeBicicleta", "FERUNDAG", produto("PNEU ARO 26 BICICLETA", "LEVORIN", "B"),
         entradaComum + icms12 + "eValorFabrica=1254,000 " + semCat +
             "eICMS_Saida=4,00 vICMS_Saida=80,0000 " + pisCofinsCarregados +
             "eIRPJ=1,30 vIRPJ=26,0000 eCSLL=1,03 vCSLL=20,6000 "
             "ePREVIDENCIA=1,02 vPrevidencia=20,4000 " +
             despesas15 +
             "eCusto=1.780,40 eFilial=1.367,20 eLucro=10,98 eDifBalcao1=15,22 "
             "eDifBalcao2=19,26"},
        {"KtFerundaComum", "KT-FERUNDA", selim(), icms107},
        {"Ktw1Comum", "KTW-1", selim(), icms107},
        {"ParvilotComum", "PARVILOT", selim(), icms107},
        {"KtOsvelComum", "KT-OSVEL", selim(), icms107},
        // KTV-1 sells at 9,5 %: 190; cost 1254 + 340 + 190; branch 1254 + 95.
        {"Ktv1Comum", "KTV-1", selim(),
         entradaComum + icms12 + "eValorFabrica=1254,000 " + semCat +
             "eICMS_Saida=9,50 vICMS_Saida=190,0000 " + semPisCofins + semIrpjCsllPrev +
             despesas17 +
             "eCusto=1.784,00 eFilial=1.349,00 eLucro=10,80 eDifBalcao1=15,05 "
             "eDifBalcao2=19,09"},
        // No exit ICMS; the stored PIS/Cofins net; IRPJ 1,8 % = 36, CSLL 1,2 % = 24, Prev 20,4;
        // cost 1254 + 340 + 20,4 + 36 + 24 + 11 + 68,4; branch adds 159,8 / 2.
        {"MarucedaComum", "MARUÇEDA", selim(),
         entradaComum + icms12 + "eValorFabrica=1254,000 " + semCat +
             "eICMS_Saida=0,00 vICMS_Saida=0,0000 " + pisCofinsCarregados +
             "eIRPJ=1,80 vIRPJ=36,0000 eCSLL=1,20 vCSLL=24,0000 "
             "ePREVIDENCIA=1,02 vPrevidencia=20,4000 " +
             despesas17 +
             "eCusto=1.753,80 eFilial=1.333,90 eLucro=12,31 eDifBalcao1=16,49 "
             "eDifBalcao2=20,46"},
        // A motorcycle tyre that is also a lubricant ("OLEO" in the maker): no PIS/Cofins, IRPJ
        // 1,8 and CSLL 1,2 by the third rule; cost 1254 + 300 + 20,4 + 36 + 24.
        {"VolterimPneuLubrificanteDeMoto", "VOLTERIM", produto("PNEU 90/90-18", "OLEOTEC", "M"),
         entradaComum + icms12 + "eValorFabrica=1254,000 " + semCat +
             "eICMS_Saida=0,00 vICMS_Saida=0,0000 " + semPisCofins +
             "eIRPJ=1,80 vIRPJ=36,0000 eCSLL=1,20 vCSLL=24,0000 "
             "ePREVIDENCIA=1,02 vPrevidencia=20,4000 " +
             despesas15 +
             "eCusto=1.634,40 eFilial=1.294,20 eLucro=18,28 eDifBalcao1=22,17 "
             "eDifBalcao2=25,88"},
        // Imported, stored IPI 10, invoice = order: CAT 50; IPI on exit 5 % of 2000 − 100 = 0;
        // ICMS 0,5 × 2000 × 19 % − 132 = 58, halved to 29; CST "00": IRPJ and CSLL 0,54 % = 10,8
        // and Prev 4,6 % = 92, all halved; PIS −9 and Cofins −23,6 stay (not above 0).
        {"CirvaImportado", "CIRVA", importadoComIpi(selim(), 10),
         entradaComum + icms12 +
             "eValorFabrica=1254,000 eCAT=50,00 "
             "eIPI_Saida=5,00 vIPI_Saida=0,0000 "
             "eICMS_Saida=19,00 vICMS_Saida=29,0000 "
             "ePIS_Saida=0,65 vPIS_Saida=-9,0000 "
             "eCofins_Saida=3,00 vCofins_Saida=-23,6000 "
             "eIRPJ=0,54 vIRPJ=5,4000 eCSLL=0,54 vCSLL=5,4000 "
             "ePREVIDENCIA=4,60 vPrevidencia=46,0000 " +
             despesas17 +
             "eCusto=1.647,20 eFilial=1.280,60 eLucro=17,64 eDifBalcao1=21,56 "
             "eDifBalcao2=25,30"},
        // Exit ICMS 7,3 % = 146, PIS/Cofins 0 for what is no tyre, tube or lubricant.
        {"SibelanComum", "SIBELAN", selim(),
         entradaComum + icms12 + "eValorFabrica=1254,000 " + semCat +
             "eICMS_Saida=7,30 vICMS_Saida=146,0000 " + semPisCofins + semIrpjCsllPrev +
             despesas17 +
             "eCusto=1.740,00 eFilial=1.327,00 eLucro=13,00 eDifBalcao1=17,14 "
             "eDifBalcao2=21,09"},
        // A tyre with CST "10" and no "BICICLETA" keeps its stored PIS/Cofins; cost 1254 + 300
        // + 146 + 11 + 68,4; branch adds 225,4 / 2.
        {"SibelanPneu", "SIBELAN", produto("PNEU 2.75-18", "LEVORIN", "M", 0, 0, "10"),
         entradaComum + icms12 + "eValorFabrica=1254,000 " + semCat +
             "eICMS_Saida=7,30 vICMS_Saida=146,0000 " + pisCofinsCarregados + semIrpjCsllPrev +
             despesas15 +
             "eCusto=1.779,40 eFilial=1.366,70 eLucro=11,03 eDifBalcao1=15,27 "
             "eDifBalcao2=19,30"},
        // Imported used bicycle at CIRVA: only the IPI on exit stays, 5 % of 2000 = 100 halved by
        // CAT 50; cost 1000 + 200 + 50; branch 1000 + 25.
        {"CirvaBicicletaUsadaImportada", "CIRVA", importadoComIpi(usada(), 10),
         bicicletaUsada + "eCAT=50,00 eIPI_Saida=5,00 vIPI_Saida=50,0000 "
                          "eCusto=1.250,00 eFilial=1.025,00 eLucro=37,50 "
                          "eDifBalcao1=40,48 eDifBalcao2=43,31"},
    };
    for (const std::string& loja : lojas()) {
        std::string nome = "BicicletaUsada" + loja;
        std::erase_if(nome, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
        lista.push_back(
            {nome, loja, usada(),
             bicicletaUsadaResultado + (loja == "CIRVA" ? "eCAT=50,00" : "eCAT=100,00")});
    }
    return lista;
}

INSTANTIATE_TEST_SUITE_P(CadaLoja, RegrasDasLojas, ::testing::ValuesIn(casos()),
                         [](const auto& info) { return info.param.nome; });

} // namespace
} // namespace calc::test
