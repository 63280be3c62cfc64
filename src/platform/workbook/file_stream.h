#pragma once

#include "platform/workbook/byte_stream.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace workbook {

/// A plain file read forward, bounded like a zip entry (kMaxEntryBytes).
class FileStream : public ByteStream {
public:
    /// Opens `path`, named `label` in messages; throws platform::Error when it cannot.
    FileStream(const std::string& path, std::string label);
    ~FileStream() override;
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    const std::string& where() const override { return label_; }
    std::size_t read(char* buffer, std::size_t size) override;

private:
    std::FILE* file_;
    std::string label_;
    std::uint64_t done_ = 0;
};

} // namespace workbook
