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
    if (nome.find("..") != std::string_view::npos)
        return "o nome do arquivo não pode ter \"..\".";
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

bool ehFlag(const dataset::FieldDef& campo) {
    // Flag1 … Flag5 are the only fields so named.
    return campo.name.starts_with("Flag");
}

// The fields as a list file is read: the flags whole, so that they are checked as the file
// gives them; a flag cut to its field would be another number ("1234a" would read as 123).
std::vector<dataset::FieldDef> camposLidos(const std::vector<dataset::FieldDef>& campos) {
    std::vector<dataset::FieldDef> lidos = campos;
    for (dataset::FieldDef& campo : lidos)
        if (ehFlag(campo))
            campo.size = 0;
    return lidos;
}

// Why a value of a list file may not reach a store, as the batch run would hand it on: a flag
// the flag columns cannot take or the list's field cannot hold, an amount no column holds to
// the cent.
dataset::ValueCheck valoresDaLista(const std::vector<dataset::FieldDef>& campos) {
    return [&campos](std::size_t campo, const dataset::Value& valor) -> const char* {
        if (const auto* numero = std::get_if<double>(&valor); numero && !valorCabeNaLista(*numero))
            return "is not an amount the store holds to the cent";
        const auto* texto = std::get_if<std::string>(&valor);
        if (texto == nullptr || !ehFlag(campos[campo]))
            return nullptr;
        if (!flagCabeNaLista(*texto))
            return "is not a whole number the flag columns hold";
        // A flag is digits and a sign: its bytes are its characters.
        if (texto->size() > static_cast<std::size_t>(campos[campo].size))
            return "is wider than its field";
        return nullptr;
    };
}

} // namespace

void abrirLista(const std::string& caminho, dataset::ClientDataSet& lista) {
    lista.replaceRows(dataset::readDataPacket(caminho, camposLidos(lista.fields()),
                                              valoresDaLista(lista.fields())));
}

void lerListaTrabalhada(const std::string& caminho, dataset::ClientDataSet& lista) {
    lista.replaceRows(dataset::readDataPacket(caminho, lista.fields()));
}

} // namespace calc
