#pragma once

#include <string>

namespace calc::test {

/// The whole text of a file; empty when there is none.
std::string conteudo(const std::string& path);

/// How many times `parte` occurs in `texto`.
int contar(const std::string& texto, const std::string& parte);

} // namespace calc::test
