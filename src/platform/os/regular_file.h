#pragma once

#include <cstdint>
#include <string>

namespace os {

/// A file opened for reading only when it is a regular file within a size bound: the gate of
/// every file a clerk or a command picks to be read. Opening never waits: the file is opened
/// with O_NONBLOCK, so a named pipe without a writer or a device returns at once, and the
/// opened descriptor is checked (fstat) before a byte is read, so what is checked is what is
/// read.
class RegularFile {
public:
    enum class Refusal {
        None,
        /// The system refused the open (missing, no permission): systemError() tells.
        CannotOpen,
        Folder,
        /// A named pipe, a device or a socket.
        NotRegular,
        /// Larger than the bound given.
        TooLarge,
    };

    /// Opens `path` for reading when it is a regular file of at most `maxBytes`; otherwise the
    /// file is left closed and refusal() says why.
    RegularFile(const std::string& path, std::uint64_t maxBytes);
    ~RegularFile();
    RegularFile(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    RegularFile& operator=(RegularFile&&) = delete;

    bool isOpen() const { return refusal_ == Refusal::None; }
    Refusal refusal() const { return refusal_; }
    /// The errno of a CannotOpen refusal; 0 otherwise.
    int systemError() const { return systemError_; }
    /// The open descriptor (blocking reads again); -1 when refused or released.
    int descriptor() const { return fd_; }
    /// The file's size when it was opened (also for a TooLarge refusal).
    std::uint64_t size() const { return size_; }
    std::uint64_t maxBytes() const { return maxBytes_; }
    /// Hands the descriptor over to the caller, who closes it from then on; -1 when refused.
    int release();
    /// Why the file was refused, in the system's words ("No such file or directory", "Is a
    /// directory", "Not a regular file (a named pipe, a device or a socket)", "File too large
    /// (N bytes, at most M)"); empty when it is open.
    std::string reason() const;
    /// Throws platform::Error ("EFOpenError") "Cannot open file "PATH". REASON" when refused.
    void throwIfRefused() const;

private:
    std::string path_;
    std::uint64_t maxBytes_;
    int fd_ = -1;
    Refusal refusal_ = Refusal::None;
    int systemError_ = 0;
    std::uint64_t size_ = 0;
};

} // namespace os
