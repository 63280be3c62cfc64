#pragma once

#include <string>

namespace calc {

/// What the product load leaves about the loaded product for the price rules and the saving.
/// A load of a code that does not exist leaves the previous values in place.
struct ContextoProduto {
    int OrigemProduto = 0;   ///< Origem of the normal product; 1 means imported
    std::string FiloProduto; ///< product line; "M" is the motorcycle line
    std::string CstIcms;
    std::string CstPis;
    std::string ClasseProduto;
    std::string NomeProduto;
    /// Caption of lblProduto: Nome, a blank and Fabricante. The category tests read it.
    std::string LegendaProduto;

    bool EhGraxaOuOleo = false;
    bool EhBicicletaEletrica = false;
    bool EhBicicletaOuKit = false;
    bool EhPneu = false;
    bool EhCamara = false;
    bool EhPneuOuCamara = false;
    bool BikeUsada = false;

    double CustoFilial = 0;
    double IpiSaidaProduto = 0; ///< IPI-on-exit rate stored on the normal product
    double Preco1NR = 0;        ///< cash price of the normal product

    std::string Cod50, Cod60, Cod70, Cod80, Cod90; ///< codes of the copies; empty when none

    int Flag1 = 0, Flag2 = 0, Flag3 = 0, Flag4 = 0, Flag5 = 0;
    std::string FlagAbc;
    int ComissaoCarregada = 0;
    int NumericaCarregada = 0;

    double IcmsEntradaPadrao = 0; ///< entry ICMS given to a product never calculated
    bool ProdutoNovo = false;     ///< the product has no calculation record yet

    /// Sets LegendaProduto and NomeProduto and derives the category flags and BikeUsada from
    /// the name, the manufacturer and the class id (1016 is a used bicycle); tests are
    /// case-sensitive.
    void definirCategorias(const std::string& nome, const std::string& fabricante, int classeId);
};

} // namespace calc
