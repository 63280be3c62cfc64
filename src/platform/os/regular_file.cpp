/*
 * The constructor does all the deciding: it opens the path, judges the descriptor it got, and
 * keeps either that descriptor or one refusal with its details. The other methods report this
 * result or pass the descriptor on. Ownership rests on fd_ alone, where -1 means nothing to close.
 */
#include "platform/os/regular_file.h"

#include "platform/error.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

RegularFile::RegularFile(const std::string& path, std::uint64_t maxBytes)
    : path_(path), maxBytes_(maxBytes) {
    // O_NOCTTY keeps a terminal opened here from becoming the process's controlling one.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0) {
        refusal_ = Refusal::CannotOpen;
        systemError_ = errno;
        return;
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
        refusal_ = Refusal::CannotOpen;
        systemError_ = errno;
    } else if (S_ISDIR(info.st_mode)) {
        refusal_ = Refusal::Folder;
    } else if (!S_ISREG(info.st_mode)) {
        refusal_ = Refusal::NotRegular;
    } else {
        size_ = static_cast<std::uint64_t>(info.st_size);
        // The bound itself passes: with 65536, a file of 65536 bytes opens and one of 65537 is
        // refused.
        if (size_ > maxBytes_)
            refusal_ = Refusal::TooLarge;
    }
    // Reads of a regular file never wait anyway; the flag only kept the open from waiting.
    if (refusal_ == Refusal::None && ::fcntl(fd_, F_SETFL, 0) != 0) {
        refusal_ = Refusal::CannotOpen;
        systemError_ = errno;
    }
    // errno was saved above because this close may change it.
    if (refusal_ != Refusal::None) {
        ::close(fd_);
        fd_ = -1;
    }
}

RegularFile::~RegularFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : path_(std::move(other.path_)), maxBytes_(other.maxBytes_), fd_(other.fd_),
      refusal_(other.refusal_), systemError_(other.systemError_), size_(other.size_) {
    // Otherwise both destructors would close the same descriptor number.
    other.fd_ = -1;
}

// isOpen() goes by refusal_, so it stays true after a release.
int RegularFile::release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

std::string RegularFile::reason() const {
    switch (refusal_) {
    case Refusal::None:
        return {};
    case Refusal::CannotOpen:
        return std::strerror(systemError_);
    case Refusal::Folder:
        return std::strerror(EISDIR);
    case Refusal::NotRegular:
        return "Not a regular file (a named pipe, a device or a socket)";
    case Refusal::TooLarge:
        return "File too large (" + std::to_string(size_) + " bytes, at most " +
               std::to_string(maxBytes_) + ")";
    }
    return {};
}

void RegularFile::throwIfRefused() const {
    if (!isOpen())
        throw platform::Error("EFOpenError", "Cannot open file \"" + path_ + "\". " + reason());
}

} // namespace os
