#pragma once

#include "support/texto_de_arquivo.h"

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>

namespace calc::test {

/// Starts `command` through the shell in `folder`, its output and errors into `output`; its
/// pid.
pid_t iniciar(const std::string& folder, const std::string& command, const std::string& output);

/// The exit status of `pid` once it has ended (-1 when a signal ended it), waiting at most
/// `limite`; nothing when it still runs then.
std::optional<int> esperarFim(pid_t pid, std::chrono::milliseconds limite);

/// Kills `pid` (SIGKILL) and reaps it.
void matar(pid_t pid);

/// A list file at `path` of `linhas` rows of LAMBRE, all of the product 1000005, each with a
/// new 30-day price: a run long enough to be stopped in its middle. A `marca` ("SIM") is the
/// Calculado an earlier run left on every row.
void gravarListaLonga(const std::string& path, int linhas, const std::string& marca = "");

} // namespace calc::test
