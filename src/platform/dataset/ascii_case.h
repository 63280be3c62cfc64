#pragma once

#include <algorithm>
#include <string_view>

namespace dataset {

/// True when `a` and `b` differ at most in the case of ASCII letters, as field names of a
/// dataset ("CODIGO" is "Codigo") and names of encodings compare.
inline bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace dataset
