#pragma once

#include "batch/simulacao_lote.h"
#include "platform/dataset/client_dataset.h"
#include "platform/ui/form.h"

namespace calc {

/// The fields of a preview row in the window: Codigo, Produto, Modo, Hoje1 … Hoje6 (the
/// product's prices before the row), Novo1 … Novo6 (after it), Variacao (% of the 30-day
/// price), Lucro, Custo, Outras (what else it writes), Simulado ("SIM"/"NÃO"), Motivo, Alerta.
const std::vector<dataset::FieldDef>& camposSimulacao();

/// The rows of `simulacao` in the fields of camposSimulacao.
void preencherSimulacao(const Simulacao& simulacao, dataset::ClientDataSet& dados);

/// The window that shows a preview of the batch run ("Simular"): one row per list row with the
/// prices before and as the run would save them, the change of the 30-day price, profit and
/// cost, what else it would write, "SIM"/"NÃO" under "Simulado" and why, and the rows the
/// preview flags. It writes nothing, not even CalcTemp.xml; "Fechar" closes it.
class TFrmSimulacao : public ui::Form {
public:
    explicit TFrmSimulacao(const Simulacao& simulacao);
    ~TFrmSimulacao() override;

    dataset::ClientDataSet csSimulacao;
};

} // namespace calc
