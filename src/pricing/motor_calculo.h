#pragma once

#include "pricing/memoria_calculo.h"
#include "pricing/planilha.h"
#include "pricing/tela_calculo.h"

namespace calc {

/// The price engine of one screen: the sheet, the values it remembers beside it and the
/// screen it serves. Lives as long as the screen.
class MotorCalculo {
public:
    /// Finds the sheet's cells on `form` (throws platform::Error naming a missing one).
    MotorCalculo(ui::Form& form, TelaCalculo& tela);

    /// Recomputes the sheet by the rule set of the store in eLojas. Does nothing while the
    /// product code is not above 0; an unknown store shows its message box and computes
    /// nothing; an error inside the rules (a zero 30-day price) ends it silently, the cells
    /// written so far staying.
    void Recalcular();
    /// Derives the other price levels from the 30-day price; may ask the table-70 question.
    void CalcularNiveis();
    /// Updates the counter margins from the cost and the counter prices.
    void CalcularMargemBalcao();

    Planilha& planilha() { return planilha_; }
    MemoriaCalculo& memoria() { return memoria_; }
    TelaCalculo& tela() { return tela_; }

private:
    Planilha planilha_;
    TelaCalculo& tela_;
    MemoriaCalculo memoria_;
};

} // namespace calc
