#pragma once

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/form.h"
#include "pricing/contexto_produto.h"
#include "store/database_locations.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

class MotorCalculo;

/// The price-calculation screen: every component of it, the state the session keeps, the
/// single connection AIBKVL with its four query/transaction pairs, the form events and the
/// screen routines the other parts of the module call. Later parts bind their handlers on the
/// components (their onClick, onEnter...) and fill the hooks below.
class TFormPrincipal : public ui::Form {
public:
    /// Binds the handlers of the floors built on the screen (the saving, the batch).
    using LigarAndares = std::function<void(TFormPrincipal&)>;

    /// Declares the components, binds the screen's handlers and then those of `ligarAndares`,
    /// and runs FormCreate (which installs the application-wide error handler). Nothing is
    /// connected yet.
    explicit TFormPrincipal(const LigarAndares& ligarAndares = {});
    /// Removes the error handler when this screen installed it.
    ~TFormPrincipal() override;

    // Screen state.
    std::int32_t IdBiblioteca = 0;
    std::string UsuarioSessao;
    /// The working database: where operations that leave the store database come back to.
    std::string BancoAtual;
    /// The store the connection was last switched to through eLojas.
    std::string LojaAtual;
    bool PermCalculo = false;
    bool PermCalculo50000 = false;
    bool PermPromocoes = false;
    bool PermNegativo = false;
    /// The numeric promotions whose products only holders of PermPromocoes may re-price.
    std::vector<std::string> PromocoesBloqueadas;
    /// A click on cb50000 ... cb90000 is acted on only while this is true.
    bool AceitaCliquePromocao = false;
    /// An input of the loaded product has been left since it was loaded; F5 saves only then.
    bool EntradasAlteradas = false;
    /// The last load found its product: false from the entry of eCodigo and the start of a
    /// load, true once the product query found it.
    bool ProdutoCarregado = false;
    /// A batch run is in progress.
    bool EmLote = false;
    /// The batch run is saving a product.
    bool GravandoLote = false;
    /// The batch run has written prices.
    bool PrecosGravados = false;
    /// Where each store's database and the support database lie; re-read at each activation.
    DatabaseLocations Locais;
    /// What the last product load left about the product.
    ContextoProduto Produto;

    // The only connection of the screen and its four query/transaction pairs.
    db::Database AIBKVL;
    db::Transaction Tra_Geral{AIBKVL};
    db::Query Qry_Geral{AIBKVL, Tra_Geral};
    db::Transaction traGeral{AIBKVL};
    db::Query qryGeral{AIBKVL, traGeral};
    db::Transaction tra3{AIBKVL};
    db::Query qry3{AIBKVL, tra3};
    /// The reads of the screen (the load, the footer, the look-ups of the save): they see what
    /// a restarted Tra_Geral would, on the attachment's kept read-only transaction, so a
    /// look-up pays no transaction start and commit.
    db::Transaction traLeitura{AIBKVL, db::Transaction::Access::ReadOnly};
    db::Query qryLeitura{AIBKVL, traLeitura};

    /// The price engine working on this screen's calculation sheet.
    MotorCalculo& motor() { return *motor_; }

    /// Saves the loaded calculation (F5 and btGravar); empty unless the saving is bound.
    std::function<void()> GravarCalculo;

    // Form events.
    /// Installs the error handler, clears the product labels, right-aligns eCodigo and locks
    /// the promotional block.
    void FormCreate();
    /// Re-reads dbconfig.ini, loads the four rights, shows the save buttons exactly when
    /// PermCalculo is true and clears PrecosGravados. An error stops it where it happens.
    void FormActivate();
    /// Disconnects AIBKVL; the form is then hidden.
    void FormClose();
    /// Backspace focuses the last Tab stop of the form, Esc focuses eCodigo, F5 saves (when
    /// allowed and an input was left), F6 clicks btRepetir when allowed. The key goes on.
    void FormKeyDown(int& key);

    // Stores.
    /// The clerk chose a store: switches the connection when it is not the current store,
    /// then LojaAtual follows the combo box and the focus goes to eCodigo. A store whose
    /// database cannot be opened stops it with the client's error, LojaAtual and BancoAtual
    /// unchanged and the connection closed.
    void eLojasClick();
    /// Points AIBKVL at the database of the store selected in eLojas and makes it BancoAtual;
    /// nothing when no store is selected.
    void TrocarLoja();

    // Permissions.
    /// Loads PermCalculo50000, PermCalculo, PermPromocoes (with PromocoesBloqueadas) and
    /// PermNegativo in this order from the support database, visited once; the connection
    /// comes back to BancoAtual, also when a load fails, and a failure leaves the later flags
    /// as they were.
    void CarregarPermissoes();
    /// Enables the prices and the promotion fields unless the numeric promotion shown in
    /// ePromoNumerica is locked (compared without letter case) and PermPromocoes is false.
    void AplicarTravaPromocao();

    // Screen routines.
    /// Shows `texto` in the status panel Panel1 (visible, at left 5) and lets pending window
    /// messages run so that it is painted at once.
    void MostrarStatus(std::string_view texto);
    /// Repaints btGravar, Button5 and btRepetir.
    void AtualizarBotoes();
    /// Blanks the footer and the promotional block: last-arrival labels empty, grid labels
    /// "0", promotional values and quantities 0, code labels empty, the five boxes unchecked.
    void LimparTela();
    /// Resets the inputs of the calculation sheet to a product without data: today's date,
    /// rates and amounts 0, credit-card rate 12, calculated prices 0,01, the exit ICMS, PIS
    /// and Cofins rates unlocked, the out-of-state prices read-only, eECommerce unchecked.
    void LimparEntradas();
    /// Unchecks each promotional box (its click handler runs), disables it and its code label,
    /// then disables every promotional value and quantity field.
    void BloquearPromocoes();
    /// Clears AceitaCliquePromocao and enables the promotional block again, except cb80000.
    void LiberarPromocoes();
    /// Writes the four quantity limits of `codigo` on the connected store database, showing
    /// the code in Label8 meanwhile; BancoAtual becomes the connected database. Database
    /// errors propagate.
    void AtualizarQuantidades(int codigo, int q1, int q2, int q3, int q4);

    /// The application-wide error handler: reconnects after a deadlock, logs the error and
    /// shows it. When the reconnection fails, its error leaves the handler instead.
    void TratarErro(const std::exception& erro);

private:
    class TelaDoMotor;

    void ligarEventos(const LigarAndares& ligarAndares);

    std::unique_ptr<TelaDoMotor> telaDoMotor_;
    std::unique_ptr<MotorCalculo> motor_;
};

} // namespace calc
