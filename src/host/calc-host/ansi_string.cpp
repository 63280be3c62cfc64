/*
 * Lays out header, converted text and zero byte in one buffer, so the header lies directly before
 * the text pointer that get returns.
 */
#include "ansi_string.h"

#include "platform/os/cp1252.h"

#include <cstring>

namespace host {

AnsiString::AnsiString(std::string_view utf8) {
    std::string ansi = os::utf8ToCp1252(utf8);
    const CalcAnsiHeader header{1, static_cast<int32_t>(ansi.size())};
    // For "abc" this is the header plus 4 bytes; the length in the header stays 3.
    buffer_.resize(sizeof header + ansi.size() + 1, '\0');
    std::memcpy(buffer_.data(), &header, sizeof header);
    std::memcpy(buffer_.data() + sizeof header, ansi.data(), ansi.size());
    std::fill(ansi.begin(), ansi.end(), '\0');
}

AnsiString::~AnsiString() {
    // Through a volatile pointer, so that the wipe is not optimised away.
    volatile char* bytes = buffer_.data();
    for (std::size_t i = 0; i < buffer_.size(); ++i)
        bytes[i] = '\0';
}

int AnsiString::refCount() const {
    CalcAnsiHeader header;
    // Copied out because a char buffer need not be aligned for the header type.
    std::memcpy(&header, buffer_.data(), sizeof header);
    return header.refCount;
}

} // namespace host
