#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace calc::test {

/// A named pipe at `caminho` that no one writes. Should a reader wait on it for good (the fault
/// a test looks for), a watchdog opens it for writing after five seconds and closes it again,
/// so the reader sees an empty file and the test fails instead of hanging.
class PipeSemEscritor {
public:
    explicit PipeSemEscritor(std::string caminho);
    ~PipeSemEscritor();
    PipeSemEscritor(const PipeSemEscritor&) = delete;
    PipeSemEscritor& operator=(const PipeSemEscritor&) = delete;

    const std::string& caminho() const { return caminho_; }

private:
    std::string caminho_;
    std::atomic<bool> fim_{false};
    std::thread vigia_;
};

/// Makes `caminho` a sparse file of `bytes` bytes (no disk is taken).
void arquivoEsparso(const std::string& caminho, unsigned long long bytes);

} // namespace calc::test
