/*
 * Reads the kept prices of each normal product in the list and, outside a dry run, writes them
 * back, turning an exception into the report's error text.
 */
#include "host/lote/restore_run.h"

#include "batch/form_lote.h"

namespace lote {

RestoreReport restorePrevious(calc::TFrmLote& lista, bool dryRun) {
    RestoreReport report;
    try {
        for (const int produto :
             calc::produtosNormaisDaLista(lista.csDados.rows(), lista.LojaLote)) {
            calc::RestauracaoProduto restauracao =
                calc::lerGuardados(lista.Tra_Geral, lista.Qry_Geral, produto);
            if (!dryRun)
                calc::restaurarGuardados(lista.tra, lista.qry, restauracao);
            // Added only after the write has returned, so the product that failed is missing from
            // the report.
            report.products.push_back(std::move(restauracao));
        }
    } catch (const std::exception& error) {
        report.error = error.what();
    }
    return report;
}

} // namespace lote
