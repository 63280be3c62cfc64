#pragma once

#include "pricing/contexto_produto.h"

namespace calc {

/// What the price engine needs from the screen that holds the sheet; the main screen
/// implements it.
class TelaCalculo {
public:
    virtual ~TelaCalculo() = default;

    /// The facts the last product load left.
    virtual const ContextoProduto& produto() const = 0;
    /// True while the batch run saves a product: the table-70 question is not asked then.
    virtual bool GravandoLote() const = 0;
    /// An input of the loaded product was left (EntradasAlteradas becomes true).
    virtual void marcarEntradasAlteradas() = 0;
    /// Repaints the save buttons.
    virtual void AtualizarBotoes() = 0;
    /// Writes the four quantity limits of a product code on the store database; errors
    /// propagate.
    virtual void AtualizarQuantidades(int codigo, int q1, int q2, int q3, int q4) = 0;
};

} // namespace calc
