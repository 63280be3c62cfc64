#pragma once

#include <cstddef>
#include <string>

namespace workbook {

/// Bytes read forward a chunk at a time: an entry of a zip package, or a plain file.
class ByteStream {
public:
    virtual ~ByteStream() = default;
    /// "file, entry" or "file", for messages.
    virtual const std::string& where() const = 0;
    /// Up to `size` more bytes into `buffer`; 0 at the end. Throws platform::Error when the
    /// bytes cannot be read or pass their bound.
    virtual std::size_t read(char* buffer, std::size_t size) = 0;
};

} // namespace workbook
