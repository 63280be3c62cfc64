/*
 * Reads files whole and counts text in them, so tests can check what was written.
 */
#include "support/texto_de_arquivo.h"

#include <fstream>
#include <iterator>

namespace calc::test {

std::string conteudo(const std::string& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

int contar(const std::string& texto, const std::string& parte) {
    int vezes = 0;
    // Moving one character on counts overlaps: "aa" occurs twice in "aaa".
    for (auto at = texto.find(parte); at != std::string::npos; at = texto.find(parte, at + 1))
        ++vezes;
    return vezes;
}

} // namespace calc::test
