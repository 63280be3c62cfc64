#pragma once

#include <array>

namespace calc {

/// The values a rate cell held when the clerk last entered it and last left it.
struct ValorDigitado {
    double entrada = 0;
    double saida = 0;

    /// True when the clerk changed the cell by hand: the leave value differs from the enter one.
    bool digitado() const { return saida != entrada; }
    void limpar() { entrada = saida = 0; }
};

/// The values typed by the clerk that protect three rates from the store rules.
struct MemoriaDigitada {
    ValorDigitado eICMS_Entrada;
    ValorDigitado eIPI_Entrada;
    ValorDigitado eSubstituicao;
};

/// The four dollar quotes, in the order Negociado, Calculado, Pago, Recalculado.
enum class Cotacao { Negociado, Calculado, Pago, Recalculado };

/// What the engine remembers beside the sheet while the screen is open; nothing of it is stored.
struct MemoriaCalculo {
    MemoriaDigitada digitada;
    double UltimoICMSSaida = 0;           ///< eICMS_Saida as the clerk last left it
    std::array<double, 4> dolarEntrada{}; ///< each quote as it was when its cell was last entered
    bool ForaEstadoFeito = false;         ///< the out-of-state pass was made for this entry

    /// A new product code is entered: the typed rates and the exit ICMS memory are forgotten.
    void aoEntrarCodigo() {
        digitada = {};
        UltimoICMSSaida = 0;
    }
    /// A product has been loaded: it carries no typed entry ICMS or substitution rate.
    void aoCarregarProduto() {
        digitada.eICMS_Entrada.limpar();
        digitada.eSubstituicao.limpar();
    }
};

} // namespace calc
