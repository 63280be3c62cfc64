#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace calc::test {

/// A Firebird server of the test's own, on a free port of 127.0.0.1, with its own
/// configuration, lock folder and security database (SYSDBA / masterkey), started by the
/// constructor and stopped by the destructor. The installation's server is never touched.
class OwnServer {
public:
    /// Throws std::runtime_error when the server cannot be made or does not listen in 20 s.
    OwnServer();
    /// Resumes the server if paused, stops it (SIGTERM, SIGKILL when it has not ended in 3 s)
    /// and removes its folder.
    ~OwnServer();
    OwnServer(const OwnServer&) = delete;
    OwnServer& operator=(const OwnServer&) = delete;

    int port() const { return port_; }
    /// The location of the database file `path` through this server.
    std::string location(const std::string& path) const;
    /// SIGSTOP: the server stops answering, its connections stay open.
    void pause();
    /// SIGCONT.
    void resume();
    /// SIGKILL, as a crash or a power cut would end it; returns once it has ended. Its
    /// clients' connections are broken, its files stay as it left them.
    void kill();
    /// Starts the server again on the same port, configuration and files (killing it first
    /// when it runs); throws as the constructor.
    void restart();
    /// Runs a Firebird tool (`command` from the program's path) in this server's environment,
    /// its output and errors into `output`; the tool's exit status.
    int runTool(const std::vector<std::string>& command, std::string& output) const;

private:
    void start();

    std::string root_;
    int port_ = 0;
    pid_t pid_ = -1;
    bool paused_ = false;
};

/// A port of 127.0.0.1 on which nothing listens right now.
int freeLoopbackPort();

} // namespace calc::test
