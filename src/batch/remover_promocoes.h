#pragma once

#include <string_view>

namespace calc {

class TFrmLote;

/// "Tirar Tabela": opens its menu with the top left corner at the button's bottom left corner.
void btnPromoClick(TFrmLote& lista);

/// Takes every product of the list out of the promotional table `tabela` ("TODAS", "50.000",
/// "60.000", "70.000", "80.000" or "90.000") on the main screen's store, after the clerk's
/// Yes: one delete of the Tabela rows of each row's code as reference (TODAS: every copy, never
/// the product's own row), each committed at once. Reports the number of list rows handled, or
/// "Nenhum produto para ser removido da tabela"; an error stops it at its row with "Ocorreu
/// algum erro ao tenter remover os produtos da tabela", the earlier rows' deletes staying. The
/// list is not changed.
void RemoverPromocoes(TFrmLote& lista, std::string_view tabela);

/// The entries of the menu: RemoverPromocoes with "TODAS", "50.000", "60.000", "70.000",
/// "80.000" and "90.000".
void ODAS1Click(TFrmLote& lista);
void N500001Click(TFrmLote& lista);
void N600001Click(TFrmLote& lista);
void N700001Click(TFrmLote& lista);
void N801Click(TFrmLote& lista);
void N900001Click(TFrmLote& lista);

/// Binds btnPromo and the six entries of its menu (ODAS1Click … N900001Click).
void ligarRemocaoPromocoes(TFrmLote& lista);

} // namespace calc
