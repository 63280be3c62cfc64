/*
 * Runs a private Firebird server as a child process, for tests that pause, kill or restart it. The
 * constructor builds a root folder with links to the installation, writes the configuration, has
 * isql create the security database and then starts the server; the order matters, since isql and
 * the server work from what was written before. Server and tools go through spawn, which points
 * the child's environment at that root, and waitFor turns a tool's end into a status. The methods
 * share pid_: positive once a server is started, -1 after kill().
 */
#include "own_server.h"

#include "platform/os/text_file.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <firebird/Interface.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace calc::test {
namespace {

namespace fs = std::filesystem;

bool listening(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool open = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return open;
}

/// The client's installation folder: plug-ins, messages and character sets come from there.
std::string installationRoot() {
    return Firebird::fb_get_master_interface()->getConfigManager()->getRootDirectory();
}

/// Runs `command` with the environment of a server rooted at `root`, its output and errors
/// into the file `output` when one is named; returns its pid.
pid_t spawn(const std::string& root, const std::vector<std::string>& command,
            const std::string& output = {}) {
    const pid_t pid = ::fork();
    // The parent returns here, also with -1 when the fork failed; everything below runs in the
    // child, which becomes the command or, when execv fails, exits with 127.
    if (pid != 0)
        return pid;
    if (!output.empty()) {
        const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, STDOUT_FILENO);
        ::dup2(fd, STDERR_FILENO);
    }
    ::setenv("FIREBIRD", root.c_str(), 1);
    ::setenv("FIREBIRD_LOCK", (root + "lock").c_str(), 1);
    ::setenv("FIREBIRD_TMP", (root + "tmp").c_str(), 1);
    // execv wants an array of pointers ended by a null one; they point into command, which lives
    // until the exec replaces the process.
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

int waitFor(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    // An end by a signal gives -1, which no exit status (0 to 255) can be mistaken for.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

// Binding with port 0 makes the system pick an unused one, and getsockname reads back which. The
// socket is closed before the return, so that the server can bind the port itself.
int freeLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

OwnServer::OwnServer() {
    std::string pattern = (fs::temp_directory_path() / "calc-fbserver-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make the server's folder");
    root_ = pattern + "/";
    const std::string installed = installationRoot();
    for (const char* shared : {"plugins", "UDF", "lib", "firebird.msg", "plugins.conf"})
        if (fs::exists(installed + "/" + shared))
            fs::create_symlink(installed + "/" + shared, root_ + shared);
    // The character sets' module is refused through a link: a copy of its folder.
    fs::copy(installed + "/intl", root_ + "intl", fs::copy_options::recursive);
    fs::create_directory(root_ + "lock");
    fs::create_directory(root_ + "tmp");
    port_ = freeLoopbackPort();
    const std::string security = root_ + "security3.fdb";
    os::writeTextFile(
        root_ + "firebird.conf",
        "RemoteBindAddress = 127.0.0.1\nRemoteServicePort = " + std::to_string(port_) +
            "\nServerMode = Super\nSecurityDatabase = " + security + "\n");
    os::writeTextFile(root_ + "databases.conf", "security.db = " + security + "\n");
    // The security database with its SYSDBA, made by the embedded engine of this root.
    os::writeTextFile(root_ + "security.sql",
                      "create database '" + security +
                          "' user 'SYSDBA';\n"
                          "create user SYSDBA password 'masterkey';\ncommit;\n");
    if (waitFor(spawn(root_, {"/usr/bin/isql-fb", "-q", "-i", root_ + "security.sql"})) != 0)
        throw std::runtime_error("cannot make the server's security database");
    start();
}

void OwnServer::start() {
    pid_ = spawn(root_, {"/usr/sbin/firebird", "-p", std::to_string(port_)});
    for (int i = 0; i < 200 && !listening(port_); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (!listening(port_))
        throw std::runtime_error("the test's own Firebird server does not listen");
}

OwnServer::~OwnServer() {
    // A stopped process acts on SIGTERM only once it continues, hence SIGCONT first. After kill()
    // pid_ is -1 and there is nothing to end.
    if (pid_ > 0) {
        ::kill(pid_, SIGCONT);
        ::kill(pid_, SIGTERM);
        // Its shutdown at times waits on a background thread of the engine for ten seconds
        // or more; its files go with the folder anyway, so a short wait, then SIGKILL.
        bool ended = false;
        for (int i = 0; i < 30 && !ended; ++i) {
            ended = ::waitpid(pid_, nullptr, WNOHANG) == pid_;
            if (!ended)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (!ended) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    // With an error_code remove_all reports a file system error instead of throwing it; an
    // exception leaving a destructor would end the test program.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

std::string OwnServer::location(const std::string& path) const {
    return "127.0.0.1/" + std::to_string(port_) + ":" + path;
}

void OwnServer::pause() {
    ::kill(pid_, SIGSTOP);
    paused_ = true;
}

void OwnServer::resume() {
    ::kill(pid_, SIGCONT);
    paused_ = false;
}

void OwnServer::kill() {
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    // The system may give a reaped pid to another process, so it is forgotten here. The guards on
    // pid_ matter because a signal sent to -1 goes to every process this user may signal.
    pid_ = -1;
}

void OwnServer::restart() {
    kill();
    start();
}

int OwnServer::runTool(const std::vector<std::string>& command, std::string& output) const {
    const std::string file = root_ + "tool-output.txt";
    // The tool has ended before its output is read; spawn truncates the file, so output holds this
    // run only.
    const int status = waitFor(spawn(root_, command, file));
    output = os::readFileBytes(file);
    return status;
}

} // namespace calc::test
