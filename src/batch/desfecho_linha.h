#pragma once

#include <array>
#include <optional>
#include <string>

namespace calc {

class TFormPrincipal;

/// The six prices and the outgoing cost of a product row.
struct PrecosProduto {
    std::array<double, 6> precos{};
    double custo = 0;
    bool operator==(const PrecosProduto&) const = default;
};

/// Lambre1 … Lambre6 and Custo_Saida of the product `codigo` as the connected store holds them
/// (empty columns as 0); nothing when no product has the code. One read in a transaction of its
/// own, so that in a rehearsal it sees what the rehearsal wrote.
std::optional<PrecosProduto> lerPrecosProduto(TFormPrincipal& tela, int codigo);

/// What one row of a batch run found in the store and left there.
struct DesfechoLinha {
    /// The product just before the row and just after it; nothing when no product has the
    /// code (or the row was not reached).
    std::optional<PrecosProduto> antes;
    std::optional<PrecosProduto> depois;
    /// Why the row is "NÃO"; empty when it is "SIM".
    std::string motivo;
    /// Refused before anything of it was written: a row of another store, or the guard's.
    bool recusadaAntes = false;
    /// A calculated row whose product the load did not find.
    bool semProduto = false;
    /// The row kept its product's previous prices ("Guardar Preço Anterior").
    bool guardouAnterior = false;
    bool operator==(const DesfechoLinha&) const = default;
};

/// The change in % from `hoje` to `novo`; nothing when `hoje` is not above 0.
std::optional<double> variacaoPercentual(double hoje, double novo);

} // namespace calc
