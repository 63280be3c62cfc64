// A server named by a host name whose resolver never answers: the connect gives the name up
// within its bound and says so. The resolver is a UDP socket of a network namespace of the
// test's own that reads nothing, named by a resolv.conf mounted over the system's there.

#include "platform/db/database.h"
#include "platform/db/database_error.h"
#include "platform/db/wait_bounds.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <net/if.h>
#include <sched.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

/// In a child process: a namespace whose only resolver is silent; false when it cannot be
/// made here.
bool silentResolver() {
    if (::unshare(CLONE_NEWNS | CLONE_NEWNET) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    char conf[] = "/tmp/calc-resolv-XXXXXX";
    const int fd = ::mkstemp(conf);
    if (fd < 0)
        return false;
    const std::string text = "nameserver 127.0.0.1\noptions timeout:30 attempts:2\n";
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    const bool mounted =
        written && ::mount(conf, "/etc/resolv.conf", nullptr, MS_BIND, nullptr) == 0;
    ::unlink(conf);
    if (!mounted)
        return false;
    // The loopback up, and a socket on port 53 that reads nothing: no answer, no refusal.
    const int control = ::socket(AF_INET, SOCK_DGRAM, 0);
    ifreq loopback{};
    std::snprintf(loopback.ifr_name, IFNAMSIZ, "lo");
    loopback.ifr_flags = IFF_UP | IFF_LOOPBACK | IFF_RUNNING;
    if (::ioctl(control, SIOCSIFFLAGS, &loopback) != 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(53);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return ::bind(control, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
}

TEST(SilentResolver, AServerNameIsGivenUpWithinTheConnectBound) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "a mount and network namespace of the test's own needs root";
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ends[0]);
        std::string report = "no namespace";
        if (silentResolver()) {
            db::setWaitBounds({.connect = 1s, .statement = 30s, .cancel = 5s});
            db::Database database;
            database.setDatabaseName("calc-sem-resposta.test:/dados/loja.fdb");
            const auto start = std::chrono::steady_clock::now();
            try {
                database.connect();
                report = "connected";
            } catch (const db::DatabaseError& error) {
                report = error.what();
            }
            const auto elapsed = std::chrono::steady_clock::now() - start;
            report = std::to_string(
                         std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()) +
                     " ms\n" + report;
        }
        [[maybe_unused]] const ssize_t sent = ::write(ends[1], report.data(), report.size());
        ::_exit(0);
    }
    ::close(ends[1]);
    std::string report;
    char buffer[512];
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, static_cast<std::size_t>(n));
    ::close(ends[0]);
    ::waitpid(pid, nullptr, 0);
    if (report == "no namespace")
        GTEST_SKIP() << "no mount and network namespace here";
    const long milliseconds = std::stol(report);
    // The bound and a little: the resolver alone would take a minute.
    EXPECT_LT(milliseconds, 2500) << report;
    EXPECT_NE(report.find("O nome do servidor \"calc-sem-resposta.test\" não foi resolvido em 1 s"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("Database: \"calc-sem-resposta.test:/dados/loja.fdb\""),
              std::string::npos)
        << report;
}

} // namespace
