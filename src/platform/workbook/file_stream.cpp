/*
 * Wraps a C file handle as a byte stream that throws on failure and on reading past
 * kMaxEntryBytes.
 */
#include "platform/workbook/file_stream.h"

#include "platform/workbook/limits.h"
#include "platform/workbook/workbook_error.h"

#include <algorithm>

namespace workbook {

FileStream::FileStream(const std::string& path, std::string label)
    : file_(std::fopen(path.c_str(), "rb")), label_(std::move(label)) {
    if (!file_)
        throw invalidWorkbook(label_, "arquivo não encontrado ou ilegível");
}

FileStream::~FileStream() {
    // file_ is never null here, since a constructor that throws leaves no object to destroy.
    std::fclose(file_);
}

std::size_t FileStream::read(char* buffer, std::size_t size) {
    // Asks one byte past the bound, so a file that reaches it exactly still reads.
    const std::uint64_t room = kMaxEntryBytes - done_ + 1;
    const std::size_t n = std::fread(buffer, 1, std::min<std::uint64_t>(size, room), file_);
    // fread returns 0 both at the end and on an error; ferror tells them apart.
    if (n == 0 && std::ferror(file_))
        throw invalidWorkbook(label_, "arquivo ilegível");
    done_ += n;
    if (done_ > kMaxEntryBytes)
        throw invalidWorkbook(label_, "arquivo grande demais");
    return n;
}

} // namespace workbook
