#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dataset {
class ClientDataSet;
}

namespace calc {

/// The folder of the list files: ListaCalculo/ in the program folder, ending in "/".
std::string pastaListas();
/// Creates the list folder with any missing parents unless it exists; throws platform::Error
/// ("EInOutError") naming the folder when it cannot be made.
void criarPastaListas();
/// The last list worked on: CalcTemp.xml in the list folder.
std::string caminhoCalcTemp();

/// Why a name typed into "Salvar" is refused, nothing when it is fine: an empty name, a "/" or
/// "\", "..", or a control character would leave the list folder or make no file name.
std::optional<std::string> motivoNomeRecusado(std::string_view nome);
/// The list folder, the name and ".xml"; the name must have passed motivoNomeRecusado.
std::string caminhoLista(std::string_view nome);

/// Writes every row of the list to `caminho` in the list-file format, through a temporary file
/// renamed over it, so a failed write leaves the old file whole; errors propagate.
void gravarLista(const std::string& caminho, const dataset::ClientDataSet& lista);
/// Replaces the rows of the list by those of the file; a file that cannot be read as a list, or
/// a row whose flag or amount cannot reach a store (limites_lista.h) or whose flag is wider than
/// its field (cut, it would be another number), throws platform::Error naming the file, the row
/// and the field, and the list keeps its rows.
void abrirLista(const std::string& caminho, dataset::ClientDataSet& lista);
/// Replaces the rows of the list by those of a list this program wrote after working them
/// (CalcTemp.xml after a run), as they were written: their values are not checked again, so
/// a flag the clerk typed into the grid and the run stopped at is shown with the run's marks.
/// A file that cannot be read as a list throws as abrirLista, and the list keeps its rows.
void lerListaTrabalhada(const std::string& caminho, dataset::ClientDataSet& lista);

} // namespace calc
