// One recalculation as the clerk triggers it on leaving the 30-day price: Recalcular, then
// CalcularNiveis, on a loaded sheet, for each rule set (one store of each).
#include "platform/ui/application.h"
#include "platform/ui/scripted_dialogs.h"
#include "pricing/eventos_planilha.h"
#include "pricing/motor_calculo.h"
#include "pricing/tela_minima.h"

#include <benchmark/benchmark.h>
#include <map>

namespace {

using namespace calc;

// Form, inputs and event wiring are set up once, outside the timed loop; the time covers setting
// the price, the two calculations and one read of a result. The registered runs differ only in
// loja, the text put into eLojas.
void recalcularENiveis(benchmark::State& state, const char* loja) {
    ui::ScriptedDialogs dialogs;
    // dialogs is a local, so the application's pointer is set back to null at the end, before the
    // object goes out of scope.
    ui::Application::instance().setDialogs(&dialogs);
    ui::Form form("TFormPrincipal");
    test::declararTelaMinima(form);
    test::TelaDeTeste tela;
    tela.contexto = test::produto("PNEU ARO 26 BICICLETA", "LEVORIN", "B");
    MotorCalculo motor(form, tela);
    ligarEventosPlanilha(motor);
    form.control("eLojas").setText(loja);
    form.control("eCodigo").setText("1000001");
    const std::map<std::string, double> entradas{
        {"eNF", 1000},        {"ePedido", 900},         {"eIPI_Entrada", 10}, {"eSubstituicao", 0},
        {"ePIS_Entrada", 2},  {"eCofins_Entrada", 7.6}, {"eFrete", 2},        {"eICMS_Entrada", 12},
        {"ePIS_Saida", 1.65}, {"eCofins_Saida", 7.6}};
    for (const auto& [nome, valor] : entradas)
        form.get<ui::NumericEdit>(nome).setValue(valor);
    auto& preco = form.get<ui::NumericEdit>("VlCalculado2");
    double trintaDias = 2000;
    for (auto _ : state) {
        // A new price each time, so every cell really changes.
        trintaDias = trintaDias == 2000 ? 2000.5 : 2000;
        // trintaDias starts at 2000, so the first pass sets 2000.5, the second 2000, and so on.
        preco.setValue(trintaDias);
        motor.Recalcular();
        motor.CalcularNiveis();
        benchmark::DoNotOptimize(form.control("eLucro").text());
    }
    ui::Application::instance().setDialogs(nullptr);
}

void registrar() {
    // Each store is run nine times, and just the aggregates of those runs, such as mean and
    // median, are reported.
    for (const char* loja : {"LAMBRE", "SOLVANTE", "MARUÇEDA", "VOLTERIM", "FERUNDAG", "CIRVA",
                             "PARVILOT", "KT-FERUNDA", "SIBELAN"})
        benchmark::RegisterBenchmark(("Recalcular/" + std::string(loja)).c_str(), recalcularENiveis,
                                     loja)
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(9)
            ->ReportAggregatesOnly(true);
}

} // namespace

int main(int argc, char** argv) {
    // Must come before RunSpecifiedBenchmarks, which runs only what is registered by then.
    registrar();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
