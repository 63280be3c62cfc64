// Typing a long text key by key into an edit: the time per key must not grow with the text.

#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/form_layout.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

void BM_DigitarTexto(benchmark::State& state) {
    const std::string texto(static_cast<std::size_t>(state.range(0)), 'a');
    for (auto _ : state) {
        ui::Form form("TFormDigitacao");
        const std::vector<ui::ControlSpec> layout = {{.kind = ui::Kind::Edit, .name = "eNome"}};
        ui::declare(form, layout);
        form.control("eNome").setFocus();
        form.typeText(texto);
        benchmark::DoNotOptimize(form.control("eNome").text().size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DigitarTexto)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity();

} // namespace

BENCHMARK_MAIN();
