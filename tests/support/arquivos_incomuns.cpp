/*
 * Makes two awkward kinds of file for tests: a named pipe that carries no data and a large file
 * that is all hole. The pipe's watchdog thread runs from the constructor until the destructor sets
 * fim_, and it is joined before the pipe is removed.
 */
#include "support/arquivos_incomuns.h"

#include <chrono>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace calc::test {

PipeSemEscritor::PipeSemEscritor(std::string caminho) : caminho_(std::move(caminho)) {
    if (::mkfifo(caminho_.c_str(), 0600) != 0)
        throw std::runtime_error("mkfifo failed for " + caminho_);
    vigia_ = std::thread([this] {
        using namespace std::chrono_literals;
        // Fifty waits of 100 ms make the five seconds; fim_ is looked at between them, so the
        // destructor waits for about one of them at most.
        for (int i = 0; i < 50 && !fim_; ++i)
            std::this_thread::sleep_for(100ms);
        // Without a reader waiting the open fails at once (ENXIO): tried until the test ends.
        while (!fim_) {
            const int fd = ::open(caminho_.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            std::this_thread::sleep_for(10ms);
        }
    });
}

PipeSemEscritor::~PipeSemEscritor() {
    fim_ = true;
    vigia_.join();
    ::unlink(caminho_.c_str());
}

void arquivoEsparso(const std::string& caminho, unsigned long long bytes) {
    const int fd = ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Growing the empty file with ftruncate sets its size without writing any data.
    if (fd < 0 || ::ftruncate(fd, static_cast<off_t>(bytes)) != 0)
        throw std::runtime_error("cannot make the sparse file " + caminho);
    ::close(fd);
}

} // namespace calc::test
