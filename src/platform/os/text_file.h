#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace os {

/// True when `path` names an existing file (a folder is not a file).
bool fileExists(const std::string& path);

/// Every "\n" not already preceded by "\r" becomes "\r\n"; other characters stay.
std::string toCrlf(std::string_view text);

/// What readFileBytes reads at most unless told otherwise.
inline constexpr std::uint64_t kMaxReadFileBytes = 1ull << 30;

/// The file's bytes exactly as stored. Only a regular file of at most `maxBytes` is read
/// (os::RegularFile: a folder, a named pipe or a device is refused without waiting). Throws
/// platform::Error ("EFOpenError") naming the file and the reason when it is refused or cannot
/// be read.
std::string readFileBytes(const std::string& path, std::uint64_t maxBytes = kMaxReadFileBytes);

/// A file being replaced a piece at a time: what is written goes to a temporary file in the same
/// folder, which commit() flushes to disk and renames over the path, so a failed or interrupted
/// write leaves the old file whole. Dropped before commit(), the temporary file is removed.
/// Creates no folders. Throws platform::Error ("EFCreateError") naming the file and the
/// system's reason.
class FileReplacement {
public:
    explicit FileReplacement(std::string path);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    void write(std::string_view bytes);
    void commit();

private:
    [[noreturn]] void fail(int error);

    std::string path_;
    std::string temporary_;
    int fd_ = -1;
};

/// Replaces the file with `bytes` as they stand, through a temporary file in the same folder
/// that is flushed to disk and renamed over `path`: a failed or interrupted write leaves the
/// old file whole. Creates no folders. Throws platform::Error ("EFCreateError") naming the file
/// and the system's reason; the temporary file is then removed.
void replaceFile(const std::string& path, std::string_view bytes);

/// The whole file as UTF-8, line ends as they stand. A file that is well-formed UTF-8 (with or
/// without a byte-order mark, which is dropped) is taken as UTF-8, any other as Windows-1252.
/// Throws platform::Error ("EFOpenError") naming the file when readFileBytes refuses it.
std::string readTextFile(const std::string& path);

/// Replaces the file with `text` written in Windows-1252 with CRLF line ends. Throws
/// platform::Error ("EFCreateError") naming the file when it cannot be written.
void writeTextFile(const std::string& path, std::string_view text);

/// Appends `record` to the file (created when missing), in Windows-1252 with CRLF line ends,
/// preceded by `prefixWhenEmpty` when the file was missing or empty and by `prefixOtherwise`
/// when it held something. Prefix and record go out in one write() on a file opened with
/// O_APPEND, under an exclusive lock while the prefix is chosen, so records of processes
/// appending at once never interleave. Only a regular file is written: a named pipe, a device
/// or a socket in its place is refused without waiting. Throws platform::Error
/// ("EFCreateError") naming the file.
void appendTextRecord(const std::string& path, std::string_view record,
                      std::string_view prefixWhenEmpty = {}, std::string_view prefixOtherwise = {});

} // namespace os
