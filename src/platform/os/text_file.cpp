#include "platform/os/text_file.h"

#include "platform/error.h"
#include "platform/os/cp1252.h"
#include "platform/os/regular_file.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace os {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Takes the error number as an argument, because errno may change while the message is being
// built.
[[noreturn]] void fail(const char* className, const char* what, const std::string& path,
                       int error) {
    throw platform::Error(className,
                          std::string(what) + " \"" + path + "\". " + std::strerror(error));
}

// Closes the descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    // A copy would close the same descriptor a second time.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

// Writes all of `bytes`; returns false with errno set when the system refuses or stops short.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A result of 0 sets no errno, so EIO gives the caller a reason to report.
            if (written == 0)
                errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Creates a file beside `path` under a name that no other writer uses (O_EXCL never takes over
// a stray file); returns its descriptor, or -1 with errno set.
int createBeside(const std::string& path, std::string& temporary) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The process id keeps processes apart and the counter keeps threads apart. In process
        // 4711 "a.ini" gives "a.ini.4711-0.tmp"; if that exists, the next try ends in "-1.tmp".
        temporary =
            path + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

std::string toDiskBytes(std::string_view text) {
    return utf8ToCp1252(toCrlf(text));
}

} // namespace

bool fileExists(const std::string& path) {
    struct stat info {};
    // Folders and devices do not count, nor does a path that stat cannot reach; a symbolic link
    // counts by its target.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string toCrlf(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (size_t i = 0; i < text.size(); ++i) {
        // An LF that already has its CR is left alone: "a\r\nb\n" becomes "a\r\nb\r\n", and a
        // second pass would change nothing.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

std::string readFileBytes(const std::string& path, std::uint64_t maxBytes) {
    RegularFile file(path, maxBytes);
    file.throwIfRefused();
    std::string bytes;
    bytes.reserve(static_cast<size_t>(file.size()));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(file.descriptor(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            fail("EFOpenError", "Cannot read file", path, errno);
        if (got == 0)
            break;
        // A file that grows while it is read stops at the bound all the same.
        if (bytes.size() + static_cast<size_t>(got) > maxBytes)
            fail("EFOpenError", "Cannot read file", path, EFBIG);
        bytes.append(buffer, static_cast<size_t>(got));
    }
    return bytes;
}

FileReplacement::FileReplacement(std::string path) : path_(std::move(path)) {
    fd_ = createBeside(path_, temporary_);
    if (fd_ < 0)
        os::fail("EFCreateError", "Cannot create file", path_, errno);
}

FileReplacement::~FileReplacement() {
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(temporary_.c_str());
    }
}

void FileReplacement::fail(int error) {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    ::unlink(temporary_.c_str());
    os::fail("EFCreateError", "Cannot write file", path_, error);
}

void FileReplacement::write(std::string_view bytes) {
    if (!writeAll(fd_, bytes))
        fail(errno);
}

void FileReplacement::commit() {
    if (::fsync(fd_) != 0)
        fail(errno);
    if (::close(std::exchange(fd_, -1)) != 0 || ::rename(temporary_.c_str(), path_.c_str()) != 0)
        fail(errno);
    // The rename reaches the disk with the folder; where a folder cannot be synced the file has
    // been replaced all the same.
    const auto slash = path_.find_last_of('/');
    FileDescriptor folder(
        ::open(slash == std::string::npos ? "." : path_.substr(0, slash + 1).c_str(),
               O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0)
        ::fsync(folder.get());
}

void replaceFile(const std::string& path, std::string_view bytes) {
    FileReplacement file(path);
    file.write(bytes);
    file.commit();
}

std::string readTextFile(const std::string& path) {
    std::string bytes = readFileBytes(path);
    // The mark goes before decoding, or it would become part of the first line.
    if (bytes.starts_with(kUtf8Bom))
        bytes.erase(0, kUtf8Bom.size());
    // Accented 1252 text rarely passes as UTF-8: in "ção" the byte 0xE7 calls for a continuation
    // byte, which the following 0xE3 is not.
    return isValidUtf8(bytes) ? bytes : cp1252ToUtf8(bytes);
}

void writeTextFile(const std::string& path, std::string_view text) {
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (fd.get() < 0 || !writeAll(fd.get(), toDiskBytes(text)))
        fail("EFCreateError", "Cannot create file", path, errno);
}

void appendTextRecord(const std::string& path, std::string_view record,
                      std::string_view prefixWhenEmpty, std::string_view prefixOtherwise) {
    // Without O_NONBLOCK a named pipe in the file's place would hold the caller until someone
    // read it; a regular file is written the same either way.
    FileDescriptor fd(::open(
        path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666));
    if (fd.get() < 0)
        fail("EFCreateError", "Cannot create file", path, errno);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        fail("EFCreateError", "Cannot create file", path, errno);
    if (!S_ISREG(info.st_mode))
        throw platform::Error("EFCreateError", "Cannot write file \"" + path +
                                                   "\". Not a regular file (a named pipe, a "
                                                   "device or a socket)");
    // The lock only orders the choice of prefix between processes; without it (a file system
    // that has no locks) the single append still keeps records whole.
    ::flock(fd.get(), LOCK_EX);
    if (::fstat(fd.get(), &info) != 0)
        fail("EFCreateError", "Cannot create file", path, errno);
    std::string text(info.st_size == 0 ? prefixWhenEmpty : prefixOtherwise);
    text += record;
    const std::string bytes = toDiskBytes(text);
    const ssize_t written = ::write(fd.get(), bytes.data(), bytes.size());
    if (written < 0)
        fail("EFCreateError", "Cannot write file", path, errno);
    if (static_cast<size_t>(written) != bytes.size())
        fail("EFCreateError", "Cannot write file", path, ENOSPC);
}

} // namespace os
