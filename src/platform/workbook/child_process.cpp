#include "platform/workbook/child_process.h"

#include "platform/workbook/workbook_error.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Set by a sanitizer runtime when one is linked in; a fuzzer hooks it to keep the input of
// a crash.
extern "C" __attribute__((weak)) void __sanitizer_set_death_callback(void (*)(void));

namespace workbook {

namespace {

using Clock = std::chrono::steady_clock;

// Exit status of a child whose limits could not be set.
constexpr int kSetupFailed = 125;

// The address space this process maps now, from /proc/self/statm; 0 when unknown. Plain
// system calls only: it runs in the child.
std::uint64_t mappedBytes() {
    const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    char text[64];
    const ssize_t n = ::read(fd, text, sizeof text);
    ::close(fd);
    std::uint64_t pages = 0;
    for (ssize_t i = 0; i < n && text[i] >= '0' && text[i] <= '9'; ++i)
        pages = pages * 10 + static_cast<std::uint64_t>(text[i] - '0');
    return pages * static_cast<std::uint64_t>(::getpagesize());
}

bool lowerLimit(int resource, rlim_t soft, rlim_t hard) {
    rlimit now{};
    if (::getrlimit(resource, &now) != 0)
        return false;
    const rlimit limit{std::min(soft, now.rlim_max), std::min(hard, now.rlim_max)};
    return ::setrlimit(resource, &limit) == 0;
}

// In the child, before its work: default signal handlers (a crash ends the child, not a
// handler of the host or of a fuzzer that would report it as its own), no blocked signals,
// no crash dump, and its limits. The memory limit counts from what the child inherited,
// which is large under a sanitizer; it is left off when /proc cannot tell it.
bool prepareChild(const ChildLimits& limits) {
    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(nullptr);
    struct sigaction defaults {};
    defaults.sa_handler = SIG_DFL;
    sigemptyset(&defaults.sa_mask);
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGXCPU, SIGPIPE})
        ::sigaction(signal, &defaults, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    const auto cpu = static_cast<rlim_t>(limits.cpuSeconds);
    if (!lowerLimit(RLIMIT_CORE, 0, 0) || !lowerLimit(RLIMIT_CPU, cpu, cpu + 1))
        return false;
    if (const std::uint64_t mapped = mappedBytes(); mapped > 0) {
        const auto memory = static_cast<rlim_t>(mapped + limits.extraMemory);
        if (!lowerLimit(RLIMIT_AS, memory, memory))
            return false;
    }
    return true;
}

// "SIGSEGV"; empty for a number that names no signal.
std::string signalName(int signal) {
    const char* name = ::sigabbrev_np(signal);
    return name ? "SIG" + std::string(name) : std::string();
}

std::string withErrno(std::string_view what) {
    return std::string(what) + " (" + std::strerror(errno) + ")";
}

// The child until it is reaped: killed when the parent leaves early, an error or not.
class Child {
public:
    Child(pid_t pid, int fd) : pid_(pid), fd_(fd) {}
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        closeOutput();
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            int status = 0;
            while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
            }
        }
    }

    int output() const { return fd_; }
    void closeOutput() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

    // Waits until `deadline` for the child to end and returns its wait status; throws when it
    // runs past it (it is then killed) or cannot be waited for.
    int reap(Clock::time_point deadline, std::string_view where, const std::string& late) {
        for (;;) {
            int status = 0;
            const pid_t done = ::waitpid(pid_, &status, WNOHANG);
            if (done == pid_) {
                pid_ = -1;
                return status;
            }
            if (done < 0 && errno != EINTR) {
                pid_ = -1; // not ours to wait for (reaped by someone else): never to be killed
                throw invalidWorkbook(where, withErrno("não foi possível esperar a leitura"));
            }
            if (Clock::now() >= deadline)
                throw invalidWorkbook(where, late);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

private:
    pid_t pid_;
    int fd_;
};

} // namespace

std::string runInChild(ChildWork work, const void* context, const ChildLimits& limits,
                       std::string_view where) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        throw invalidWorkbook(where, withErrno("não foi possível iniciar a leitura"));
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        ::_exit(prepareChild(limits) ? work(fds[1], context) : kSetupFailed);
    }
    if (pid < 0) {
        const std::string why = withErrno("não foi possível iniciar a leitura");
        ::close(fds[0]);
        ::close(fds[1]);
        throw invalidWorkbook(where, why);
    }
    ::close(fds[1]);
    Child child(pid, fds[0]);
    const auto deadline = Clock::now() + std::chrono::seconds(limits.seconds);
    const std::string late = "a leitura passou de " + std::to_string(limits.seconds) + " s";

    std::string output;
    char buffer[65536];
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            throw invalidWorkbook(where, late);
        pollfd ready{child.output(), POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0)
            continue; // a signal, or the time is up: checked above
        const ssize_t n = ::read(child.output(), buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            throw invalidWorkbook(where, withErrno("falha ao receber a leitura"));
        }
        if (output.size() + static_cast<size_t>(n) > limits.outputBytes)
            throw invalidWorkbook(where, "a leitura passou de " +
                                             std::to_string(limits.outputBytes >> 20) + " MiB");
        output.append(buffer, static_cast<size_t>(n));
    }
    child.closeOutput();

    const int status = child.reap(deadline, where, late);
    if (WIFSIGNALED(status))
        throw invalidWorkbook(where, "o leitor caiu (sinal " + std::to_string(WTERMSIG(status)) +
                                         " " + signalName(WTERMSIG(status)) + ")");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw invalidWorkbook(where, "o leitor falhou (código " +
                                         std::to_string(WEXITSTATUS(status)) + ")");
    return output;
}

} // namespace workbook
