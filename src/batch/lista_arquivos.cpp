/*
 * Names the list files and moves rows between them and a dataset. Every path starts from
 * pastaListas, and a typed name goes through motivoNomeRecusado before caminhoLista joins it. Of
 * the two readers, abrirLista checks the values and lerListaTrabalhada takes them as written.
 */
#include "batch/lista_arquivos.h"

#include "batch/limites_lista.h"
#include "platform/dataset/client_dataset.h"
#include "platform/dataset/data_packet.h"
#include "platform/error.h"
#include "platform/os/program_folder.h"

#include <filesystem>
#include <system_error>

namespace calc {

std::string pastaListas() {
    return os::programFolder() + "ListaCalculo/";
}

void criarPastaListas() {
    const std::string pasta = pastaListas();
    std::error_code erro;
    // With an error_code the call does not throw, and a folder that already exists leaves the code
    // clear, so only `erro` decides.
    std::filesystem::create_directories(pasta, erro);
    if (erro)
        throw platform::Error("EInOutError",
                              "Não foi possível criar a pasta " + pasta + ": " + erro.message());
}

std::string caminhoCalcTemp() {
    return pastaListas() + "CalcTemp.xml";
}

std::optional<std::string> motivoNomeRecusado(std::string_view nome) {
    if (nome.empty())
        return "o nome do arquivo está vazio.";
    if (nome.find_first_of("/\\") != std::string_view::npos)
        return "o nome do arquivo não pode ter barras (/ ou \\).";
    // Two dots are refused anywhere in the name, so "a..b" is turned down too.
    if (nome.find("..") != std::string_view::npos)
        return "o nome do arquivo não pode ter \"..\".";
    // The cast matters where char is signed: the bytes of "ç" in UTF-8 would be negative, count as
    // below 32 and be refused.
    for (const char c : nome)
        if (static_cast<unsigned char>(c) < 32 || c == 127)
            return "o nome do arquivo não pode ter caracteres de controle.";
    return std::nullopt;
}

std::string caminhoLista(std::string_view nome) {
    return pastaListas() + std::string(nome) + ".xml";
}

void gravarLista(const std::string& caminho, const dataset::ClientDataSet& lista) {
    dataset::writeDataPacket(caminho, lista.fields(), lista.rows());
}

namespace {

// The fields as a list file is read: the flags whole, so that they are checked as the file
// gives them; a flag cut to its field would be another number ("1234a" would read as 123).
std::vector<dataset::FieldDef> camposLidos(const std::vector<dataset::FieldDef>& campos) {
    std::vector<dataset::FieldDef> lidos = campos;
    for (dataset::FieldDef& campo : lidos)
        if (ehCampoFlag(campo))
            campo.size = 0;
    return lidos;
}

} // namespace

void abrirLista(const std::string& caminho, dataset::ClientDataSet& lista) {
    // The check gets the list's own fields, not the widened copy: with size 0 every flag that is
    // not empty would count as too wide. The file is read in full before replaceRows is entered,
    // so a throw leaves the rows alone.
    lista.replaceRows(dataset::readDataPacket(caminho, camposLidos(lista.fields()),
                                              valoresDaLista(lista.fields())));
}

void lerListaTrabalhada(const std::string& caminho, dataset::ClientDataSet& lista) {
    lista.replaceRows(dataset::readDataPacket(caminho, lista.fields()));
}

} // namespace calc
