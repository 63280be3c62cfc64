#pragma once

#include "platform/ui/data_source.h"
#include "platform/ui/form.h"

#include <memory>
#include <string>
#include <vector>

namespace qtview::test {

/// A small form with a control of each kind the clerk types into, picks from or clicks, whose
/// handlers write every event they see into `events` ("eCodigo.KeyPress 1"). eCodigo takes
/// digits only, and Enter on it moves the focus to eValor, as the code field of the main
/// screen does; cbLocked is no Tab stop.
struct SampleForm {
    SampleForm();

    // Declared before the form, which holds a grid subscribed to it, so it outlives the grid.
    ui::MemoryDataSource rows{{"Codigo", "Preco"}};
    std::unique_ptr<ui::Form> form;
    std::vector<std::string> events;
};

} // namespace qtview::test
