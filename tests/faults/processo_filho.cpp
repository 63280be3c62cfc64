/*
 * Runs a program as a child process, waits for its end with a deadline, and writes the list file a
 * batch run reads. A pid from iniciar is reaped once, by esperarFim when it returns a status or
 * else by matar; after that the number may belong to another process and must not be signalled.
 */
#include "processo_filho.h"

#include "batch/linha_lote.h"
#include "batch/lista_arquivos.h"
#include "platform/dataset/client_dataset.h"

#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace calc::test {

pid_t iniciar(const std::string& folder, const std::string& command, const std::string& output) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The exec puts the command in the shell's place, so the returned pid is the command's own
        // and a signal sent to it arrives directly.
        const std::string line =
            "cd '" + folder + "' && exec " + command + " > '" + output + "' 2>&1";
        ::execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

std::optional<int> esperarFim(pid_t pid, std::chrono::milliseconds limite) {
    const auto fim = std::chrono::steady_clock::now() + limite;
    for (;;) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (std::chrono::steady_clock::now() >= fim)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

void matar(pid_t pid) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

void gravarListaLonga(const std::string& path, int linhas, const std::string& marca) {
    dataset::ClientDataSet lista(camposLinhaLote());
    for (int i = 0; i < linhas; ++i) {
        lista.append();
        lista.setInteger("Codigo", 1000005);
        lista.setInteger("CodRef", 1000005);
        // Prices cycle from 90 to 109: at i = 25 the row gets 90 + 5 = 95.
        lista.setFloat("NovoPreco2", 90 + i % 20);
        lista.setString("Empresa", "LAMBRE");
        if (!marca.empty())
            lista.setString("Calculado", marca);
        lista.post();
    }
    gravarLista(path, lista);
}

} // namespace calc::test
