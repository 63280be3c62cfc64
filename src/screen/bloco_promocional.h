#pragma once

namespace calc {

class TFormPrincipal;

/// Fills the promotional-copies block from the normal product in lblCodigo and all its
/// copies, in the order the database returns them: the normal product's stock goes to
/// Label15; each copy (codes 9000000 and above count as table 90) checks or unchecks its
/// table's box by whether Tabela lists it under one of the promotions 50000 ... 90000, shows
/// its code, prices and quantities, and enables its fields exactly when listed.
/// AceitaCliquePromocao becomes false first, so the boxes' click actions do nothing; with two
/// copies in one table the last one stays on screen.
void PreencherCopiasPromocionais(TFormPrincipal& tela);

} // namespace calc
