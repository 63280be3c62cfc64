#pragma once

#include <functional>
#include <string>

namespace db {
class Database;
class Query;
class Transaction;
} // namespace db

namespace ui {
class Form;
}

namespace calc {

class MotorCalculo;
class Planilha;
struct ContextoProduto;
struct MemoriaCalculo;

/// The main screen as the saving sees it: its form and engine, the product context, the
/// connection with its two query pairs, the screen state it reads and sets, and the screen
/// routines it calls. The main screen fills it once; everything it names outlives it.
struct TelaGravacao {
    ui::Form& form;
    MotorCalculo& motor;
    ContextoProduto& produto;
    db::Database& AIBKVL;
    db::Transaction& Tra_Geral;
    db::Query& Qry_Geral;
    db::Transaction& traGeral;
    db::Query& qryGeral;

    const std::string& UsuarioSessao;
    const bool& PermCalculo50000;
    const bool& PermNegativo;
    const bool& EmLote;
    bool& GravandoLote;
    bool& AceitaCliquePromocao;

    std::function<void(const std::string& texto)> MostrarStatus;
    std::function<void()> BloquearPromocoes;
    std::function<void()> LiberarPromocoes;
    /// The main store's database location as dbconfig.ini gives it.
    std::function<std::string()> localLojaPrincipal;

    Planilha& planilha() const;
    MemoriaCalculo& memoria() const;
};

} // namespace calc
