#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace calc {

/// The spreadsheet columns of one price table (NORMAL, 50000 … 90000), as config_columns.ini
/// keeps them. Column letters are used as stored ("B" and line 12 give B12).
struct TTabela {
    /// Column letters of the new prices of levels 1 to 6; empty: not in the sheet.
    std::array<std::string, 6> Preco{};
    /// Column letters of the table mark ("S" enter, "N" leave); always empty for NORMAL.
    std::string EntraSaiTabela{};
    /// At least one of Preco is not empty after trimming blanks.
    bool TemPrecos = false;
    /// 0 "Cálculo", 1 "Individual", 2 "Preço Anterior".
    int RegraPrecoCalculo = 0;
    /// Column letters of the quantity; always empty for NORMAL and 90000.
    std::string Quantidade{};
};

/// The tables of the column configuration, in the order of the file's sections.
enum class TabelaColunas { Normal, T50000, T60000, T70000, T80000, T90000 };

/// The spreadsheet column map of the batch list window. A new window has everything empty and
/// both numbers 0.
struct ConfiguracaoColunas {
    /// Number of the header line; data start on the next line.
    int Cabecalho = 0;
    /// Number of the worksheet, counted from 1.
    int Aba = 0;
    std::string Codigo{};
    std::string Empresa{};
    std::array<std::string, 5> Flag{};
    std::string ABC{};
    /// Indexed by TabelaColunas.
    std::array<TTabela, 6> Tabelas{};

    TTabela& tabela(TabelaColunas t) { return Tabelas[static_cast<int>(t)]; }
    const TTabela& tabela(TabelaColunas t) const { return Tabelas[static_cast<int>(t)]; }
};

/// True when the text holds nothing but blanks and control characters (the platform's Trim
/// leaves it empty); true for an empty text.
bool vazioAposAparar(std::string_view texto);

/// The section of the table in config_columns.ini: "NORMAL", "50000" … "90000".
std::string_view secaoTabela(TabelaColunas tabela);
/// Whether the table has a "Quantidade" key: every promotional table but 90000.
bool temQuantidade(TabelaColunas tabela);
/// Whether the table has an "EntraSaiTabela" key: every promotional table.
bool temEntraSaiTabela(TabelaColunas tabela);
/// The table of a product code's range: 1 000 000 to 4 999 999 NORMAL, 5 000 000 to 5 999 999
/// the table 50000 and so on up to 9 999 999; nothing for any other code.
std::optional<TabelaColunas> tabelaDoCodigo(int codigo);

/// The file's path: config_columns.ini in the program folder.
std::string caminhoConfiguracaoColunas();

/// Reads config_columns.ini into `config`, each key with its default (1 for both numbers, empty
/// letters, rule 0); NORMAL's EntraSaiTabela is emptied and every TemPrecos computed. When the
/// file does not exist nothing is read and `config` keeps what it had.
void LerConfiguracao(ConfiguracaoColunas& config);

} // namespace calc
