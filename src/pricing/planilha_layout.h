#pragma once

#include <string>

namespace ui {
class Form;
}

namespace calc {

/// Declares the calculation sheet inside the container `pai` of `form`: the purchase inputs,
/// the entry and exit taxes with their values, the results, the six price levels in their
/// four columns, the dollar quotes (group eDolar, hidden) with their dates, and btCalcular
/// (hidden: "Exibir calculado" starts ticked). The cells start as after clearing a product.
/// It takes the top 390 pixels of `pai`, 1350 wide; the first row leaves x < 170 free for
/// eData. Controls follow in Tab order whatever `pai` held before. Throws platform::Error on a
/// name that is taken or an unknown `pai`.
void declararPlanilha(ui::Form& form, const std::string& pai);

} // namespace calc
