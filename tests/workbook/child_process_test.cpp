// The child process that readers of outside files run a fragile library in: whatever the child
// does, the caller gets its output or a message, and the child is gone.
#include "platform/error.h"
#include "platform/workbook/child_process.h"

#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

using workbook::ChildLimits;
using workbook::ChildWork;

namespace {

constexpr ChildLimits kRoomy{10, 10, 256u << 20, 1u << 20};

std::string outcome(ChildWork work, const ChildLimits& limits = kRoomy) {
    try {
        return workbook::runInChild(work, nullptr, limits, "f.xls");
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.className(), "EOleException");
        return error.what();
    }
}

int writesHello(int fd, const void*) {
    return ::write(fd, "hello", 5) == 5 ? 0 : 9;
}

} // namespace

TEST(ChildProcess, GivesWhatTheChildWrote) {
    EXPECT_EQ(outcome(writesHello), "hello");
    EXPECT_EQ(outcome([](int, const void*) { return 0; }), "");
    // Nothing is left behind: every child was reaped.
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
}

TEST(ChildProcess, ACrashingFailingOrRunawayChildIsAMessage) {
    const ChildLimits quick{1, 10, 256u << 20, 1u << 20};
    const ChildLimits shortOfCpu{10, 1, 256u << 20, 1u << 20};
    const ChildLimits shortOfMemory{10, 10, 64u << 20, 1u << 20};
    struct Case {
        ChildWork work;
        ChildLimits limits;
        const char* message;
    } cases[] = {
        {[](int, const void*) { return std::raise(SIGSEGV); }, kRoomy,
         "o leitor caiu (sinal 11 SIGSEGV)"},
        {[](int, const void*) -> int { std::abort(); }, kRoomy, "o leitor caiu (sinal 6 SIGABRT)"},
        {[](int fd, const void*) { return writesHello(fd, nullptr) + 3; }, kRoomy,
         "o leitor falhou (código 3)"},
        {[](int, const void*) -> int {
             for (;;)
                 ::pause();
         },
         quick, "a leitura passou de 1 s"},
        // Closing its output does not let a child outlive its time.
        {[](int fd, const void*) -> int {
             ::close(fd);
             for (;;)
                 ::pause();
         },
         quick, "a leitura passou de 1 s"},
        {[](int, const void*) -> int {
             for (;;)
                 asm volatile(""); // kept by the optimizer
         },
         shortOfCpu, "o leitor caiu (sinal 24 SIGXCPU)"},
        {[](int fd, const void*) -> int {
             static const char block[4096] = {};
             while (::write(fd, block, sizeof block) > 0) {
             }
             return 0;
         },
         kRoomy, "a leitura passou de 1 MiB"},
        // The memory it may add is counted from what it inherited.
        {[](int, const void*) {
             void* big = ::mmap(nullptr, 128u << 20, PROT_READ | PROT_WRITE,
                                MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
             void* small = ::mmap(nullptr, 16u << 20, PROT_READ | PROT_WRITE,
                                  MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
             return big == MAP_FAILED && small != MAP_FAILED ? 7 : 0;
         },
         shortOfMemory, "o leitor falhou (código 7)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(outcome(c.work, c.limits), std::string("Planilha inválida: f.xls: ") + c.message);
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
}
