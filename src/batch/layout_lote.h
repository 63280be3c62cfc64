#pragma once

#include "platform/ui/form_layout.h"
#include "platform/ui/grid.h"

#include <vector>

namespace calc {

/// The controls of the list window: the top strip with "Importar Excel", "Tirar Tabela" and the
/// three red options, the grid DBGrid1, the bottom strip and the hidden entry panel Panel2.
std::vector<ui::ControlSpec> layoutLote();

/// The columns of DBGrid1 in their order (ABC twice), titles, read-only marks and alignment.
std::vector<ui::GridColumn> colunasLote();

} // namespace calc
