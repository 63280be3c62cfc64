/*
 * Picks the tax hints that fit a store and a product and shows them one by one. dicasIcms gathers
 * hint numbers from the product's line, flags and caption, dica turns each number into its text,
 * and mostrarDicasIcms opens a box for each text. The order in which the numbers are gathered is
 * the order on the screen, and the product is only read.
 */
#include "screen/dicas_icms.h"

#include "platform/ui/dialogs.h"
#include "pricing/contexto_produto.h"

#include <array>
#include <initializer_list>

namespace calc {

namespace {

/// The tax burden by origin of purchase, one text per hint H1 to H13. Blanks are the
/// system's own: some lines carry two blanks after the hyphen, H12 has no percent sign.
std::string dica(int numero) {
    // Built once, on the first call. Row n holds hint n + 1, so moving a row changes what
    // dicasIcms shows for a number.
    static const std::array<std::initializer_list<const char*>, 13> linhas = {{
        /* H1 */ {"Dentro UF - 1,00%", "Crédito 4/7/0 -  3,50%", "Crédito 12 -  3,00%",
                  "Imp.Direta - 3,50%", "Imp.Nacional -  3,50%"},
        /* H2 */
        {"Dentro UF - 0,00%", "N/NE - 3,00%", "S/SE - 3,50%", "Imp.Direta - 3,50%",
         "Imp.Nacional - 3,50%"},
        /* H3 */
        {"Dentro UF - 0,00%", "N/NE - 18,73%", "S/SE - 24,94%", "Imp.Direta - 0,00%",
         "Imp.Nacional - 28,67%"},
        /* H4 */
        {"Dentro UF - 0,00%", "N/NE - 21,79%", "S/SE - 28,31%", "Imp.Direta - 0,00%",
         "Imp.Nacional - 32,17%"},
        /* H5 */ {"Dentro UF - 0,00%", "N/NE - 35,41%", "S/SE - 35,41%"},
        /* H6 */
        {"Dentro UF - 0,00%", "N/NE - 18,73%", "S/SE - 24,94%", "Imp.Direta - 0,00%",
         "Imp.Nacional - 28,88%"},
        /* H7 */
        {"Dentro UF - 0,00%", "N/NE -  2,00%", "S/SE -  3,00%", "Imp.Direta - 2,50%",
         "Imp.Nacional -  3,00%"},
        /* H8 */
        {"Dentro UF - 0,00%", "N/NE - 9,22%", "S/SE - 9,74%", "Imp.Direta - 2,50%",
         "Imp.Nacional - 10,06%"},
        /* H9 */
        {"Dentro UF - 0,00%", "N/NE - 18,73%", "S/SE - 24,94%", "Imp.Direta - 2,50%",
         "Imp.Nacional - 28,88%"},
        /* H10 */
        {"Dentro UF - 0,00%", "N/NE - 21,79%", "S/SE - 28,31%", "Imp.Direta - 2,50%",
         "Imp.Nacional - 32,17%"},
        /* H11 */
        {"Dentro UF - 0,00%", "N/NE - 20,07%", "S/SE - 25,71%", "Imp.Direta - 0,00%",
         "Imp.Nacional - 28,71%"},
        /* H12 */
        {"Dentro UF - 0,00%", "N/NE - 16,74", "S/SE - 23,20%", "Imp.Direta - 0,00%",
         "Imp.Nacional - 26,88%"},
        /* H13 */
        {"Dentro UF - 0,00%", "N/NE - 19,60%", "S/SE - 26,26%", "Imp.Direta - 0,00%",
         "Imp.Nacional - 30,03%"},
    }};
    std::string texto = "ORIGEM DO PRODUTO\r\r";
    bool primeira = true;
    // Valid numbers are 1 to 13; at() throws std::out_of_range for anything else, including 0,
    // which wraps to a huge index.
    for (const char* linha : linhas.at(numero - 1)) {
        // The return goes before every line but the first, so the text has no trailing one.
        if (!primeira)
            texto += '\r';
        texto += linha;
        primeira = false;
    }
    return texto;
}

} // namespace

std::vector<std::string> dicasIcms(std::string_view loja, const ContextoProduto& produto) {
    const bool moto = produto.FiloProduto == "M";
    const bool lubrificante = produto.EhGraxaOuOleo;
    // What remains of the motorcycle line once tyres, tubes, greases and oils are taken out, since
    // those have hints of their own.
    const bool pecaMoto = moto && !produto.EhPneuOuCamara && !lubrificante;
    std::vector<int> dicas;
    const auto se = [&dicas](bool condicao, int numero) {
        if (condicao)
            dicas.push_back(numero);
    };
    // The conditions are not exclusive and several hints may follow each other: at LAMBRE a
    // motorcycle tube gets 3 and then 6.
    if (loja == "LAMBRE") {
        se(!moto && !lubrificante, 1);
        se(pecaMoto, 2);
        se(moto && produto.EhCamara, 3);
        se(moto && produto.EhPneu, 4);
        se(lubrificante, 5);
        se(moto && produto.EhCamara, 6);
    } else if (loja == "FERUNDAG") {
        // Unlike hint 1, this one does not leave out lubricants, so one outside the motorcycle
        // line gets 7 and then 5. The caption test also lets a motorcycle part in, which then gets
        // 7 and 8.
        se(!moto || produto.LegendaProduto.find("CARRO MAO") != std::string::npos, 7);
        se(pecaMoto, 8);
        se(moto && produto.EhCamara, 9);
        se(moto && produto.EhPneu, 10);
        se(lubrificante, 5);
    } else if (loja == "CIRVA") {
        // There is no hint here for other lines: a product that is neither \"M\" nor a lubricant
        // gives an empty list.
        se(pecaMoto, 11);
        se(moto && produto.EhCamara, 12);
        se(moto && produto.EhPneu, 13);
        se(lubrificante, 5);
    }
    std::vector<std::string> textos;
    for (int numero : dicas)
        textos.push_back(dica(numero));
    return textos;
}

void mostrarDicasIcms(std::string_view loja, const ContextoProduto& produto) {
    for (std::string& texto : dicasIcms(loja, produto))
        ui::messageBox({.text = std::move(texto), .type = ui::MessageType::Information});
}

} // namespace calc
