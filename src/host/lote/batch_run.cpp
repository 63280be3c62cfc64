#include "host/lote/batch_run.h"

#include "batch/estado_lote.h"
#include "batch/form_config.h"
#include "batch/form_lote.h"
#include "batch/form_simulacao.h"
#include "batch/ligar_lote.h"
#include "batch/linha_lote.h"
#include "host/lote/restore_run.h"
#include "host/lote/unattended_dialogs.h"
#include "host/shared/script_host.h"
#include "platform/dataset/client_dataset.h"
#include "platform/db/database_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/os/password_file.h"
#include "platform/os/program_folder.h"
#include "platform/os/stop_signals.h"
#include "platform/ui/application.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/keys.h"
#include "screen/form_principal.h"
#include "store/database_locations.h"

#include <chrono>
#include <filesystem>
#include <memory>

namespace lote {
namespace {

using Clock = std::chrono::steady_clock;

/// The dialogs in use for the life of the run.
class DialogsInUse {
public:
    explicit DialogsInUse(UnattendedDialogs& dialogs) {
        ui::Application::instance().setDialogs(&dialogs);
    }
    // Clears the pointer before the dialogs object dies, which holds as long as this guard is
    // declared after it.
    ~DialogsInUse() { ui::Application::instance().setDialogs(nullptr); }
    DialogsInUse(const DialogsInUse&) = delete;
    DialogsInUse& operator=(const DialogsInUse&) = delete;
};

/// One event as the clerk's input arrives; an error goes to the screen's handler, which shows
/// it. False when the event ended in an error.
bool clerkEvent(const std::function<void()>& event) {
    bool failed = false;
    ui::Application::instance().dispatch([&] {
        try {
            event();
        } catch (...) {
            // Only notes the failure; without the rethrow the handler would not see the error and
            // no message would be collected.
            failed = true;
            throw;
        }
    });
    return !failed;
}

void append(std::vector<std::string>& to, std::vector<std::string> from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

// One number above zero in NovoPreco1 to NovoPreco6 of some row is enough; nulls and zeros do not
// count.
bool carriesPrices(const dataset::ClientDataSet& lista) {
    for (const dataset::Row& row : lista.rows())
        for (int nivel = 1; nivel <= 6; ++nivel) {
            const auto* preco =
                std::get_if<double>(&row[lista.fieldIndex("NovoPreco" + std::to_string(nivel))]);
            if (preco != nullptr && *preco > 0)
                return true;
        }
    return false;
}

// home serves only the error text; the locations come from readDatabaseLocations. An empty one is
// refused before the screen tries to connect.
std::string lambreLocation(const std::string& home) {
    calc::DatabaseLocations locations;
    calc::readDatabaseLocations(locations);
    const std::string& location = locations.ofKey("LAMBRE");
    if (location.empty())
        throw BadArguments("dbconfig.ini of " + home + " has no LAMBRE location");
    return location;
}

/// The item of eLojas for `store`: itself, or the store whose list code it is (MARUCEDA).
int storeIndex(const ui::ComboBox& lojas, const std::string& store) {
    // An exact name wins over a list code, so the whole list is searched for it before a code is
    // compared.
    if (const int exact = lojas.indexOf(store); exact >= 0)
        return exact;
    // Gathered on the way for the error text, as in "A, B"; unused when a store matches.
    std::string names;
    for (std::size_t i = 0; i < lojas.items().size(); ++i) {
        if (calc::lojaDoLote(lojas.items()[i]) == store)
            return static_cast<int>(i);
        names += (names.empty() ? "" : ", ") + lojas.items()[i];
    }
    throw BadArguments("eLojas lists no store " + store + " (stores: " + names + ")");
}

/// Closes the main screen, as its close box would, however the run ends.
class ScreenClosed {
public:
    explicit ScreenClosed(script::ScriptHost& host) : host_(host) {}
    // An exception leaving a destructor would end the program, so it is caught here.
    ~ScreenClosed() {
        try {
            ui::Application::instance().dispatch([this] { host_.closeIfOpen(); });
        } catch (const std::exception&) {
            // Closing only disconnects; a failure there changes nothing that was written.
        }
    }
    ScreenClosed(const ScreenClosed&) = delete;
    ScreenClosed& operator=(const ScreenClosed&) = delete;

private:
    script::ScriptHost& host_;
};

/// The windows of the batch command, driven as the clerk would.
class WindowDriver {
public:
    WindowDriver(const LoteOptions& options, UnattendedDialogs& dialogs, BatchReport& report)
        : options_(options), dialogs_(dialogs), report_(report) {}

    void operator()(ui::Form& form) {
        if (auto* lista = dynamic_cast<calc::TFrmLote*>(&form)) {
            if (listShown_++ == 0)
                fill(*lista);
            else // the result window, or the list shown again after the preview
                lista->btFecharClick();
        } else if (dynamic_cast<calc::TFrmSimulacao*>(&form) != nullptr) {
            form.control("btFechar").clerkClick(); // the preview is printed instead
        } else if (dynamic_cast<calc::TFormConfig*>(&form) != nullptr) {
            form.control("btOk").clerkClick(); // confirmed as config_columns.ini has it
        } else {
            report_.general.push_back("the window " + form.name() + " was closed unanswered");
            form.setModalResult(ui::ModalResult::Cancel);
        }
    }

    /// The list or the import failed; nothing ran.
    bool failed() const { return failed_; }

private:
    void fill(calc::TFrmLote& lista) {
        report_.listStore = lista.LojaLote;
        lista.AoLerLinha = [this](const calc::LinhaPlanilhaLida& lida) { heard(lida); };
        const bool workbook = !options_.workbook.empty();
        if (workbook)
            dialogs_.queueAnswer(options_.keepPrevious ? ui::Answer::Yes : ui::Answer::No);
        dialogs_.queueFile(std::filesystem::absolute(workbook ? options_.workbook : options_.list));
        const bool filled =
            clerkEvent([&] { lista.control(workbook ? "Button1" : "Button4").clerkClick(); });
        lista.AoLerLinha = {};
        append(report_.general, dialogs_.take());
        if (!filled) {
            failed_ = true;
            // The rows an import added before its error stay in the list: printed, they show
            // how far it got.
            if (workbook) {
                report_.importFailed = true;
                report_.rows = lista.csDados.rows();
            }
            lista.btFecharClick();
            return;
        }
        if (options_.onlyStoreRows)
            leaveOutOtherStores(lista);
        // A key in the code field makes an opened list one with prices, as the clerk does.
        if (!workbook && carriesPrices(lista.csDados)) {
            lista.control("Button8").clerkClick();
            lista.key(ui::keys::Escape);
        }
        check(lista, "eSalvarPrecos", options_.keepPrevious);
        check(lista, "eNaoCalcular", options_.noCalc);
        check(lista, "eLucroNegativo", options_.allowNegative);

        const bool precos = calc::estadoLote().ListaComPrecos;
        report_.mode = !precos           ? "settings only"
                       : options_.noCalc ? "direct prices"
                                         : "calculation";
        report_.rows = lista.csDados.rows();
        if (options_.restorePrevious) {
            report_.restored = restorePrevious(lista, options_.dryRun);
            lista.btFecharClick();
            return;
        }
        if (os::stopSignal() != 0) {
            lista.btFecharClick();
            return;
        }
        if (options_.dryRun) {
            if (lista.csDados.isEmpty())
                lista.btFecharClick(); // nothing to preview
            else
                lista.control("btSimular").clerkClick();
            return;
        }
        dialogs_.queueAnswer(ui::Answer::Yes);
        lista.btCalcularClick();
    }

    /// A run of many stores: the list's rows of the other stores are theirs to run.
    static void leaveOutOtherStores(calc::TFrmLote& lista) {
        dataset::ClientDataSet& rows = lista.csDados;
        for (rows.first(); !rows.eof();)
            if (rows.asString("Empresa") != lista.LojaLote)
                rows.deleteRecord();
            else
                rows.next();
    }

    /// Checks a box as the option asks, its click action running; an option not given leaves
    /// the box as the window left it.
    static void check(calc::TFrmLote& lista, const char* box, bool option) {
        if (option)
            lista.get<ui::CheckBox>(box).setChecked(true);
    }

    void heard(const calc::LinhaPlanilhaLida& lida) {
        // Taken for every reported row, even if dropped below, so that one row's messages do not
        // mix with the next one's.
        std::vector<std::string> messages = dialogs_.take();
        if (lida.desfecho != calc::DesfechoLinhaPlanilha::Adicionada && !lida.ultima)
            report_.skipped.push_back({lida.linha, lida.codigo, lida.loja, lida.desfecho});
        // The message for a code not found is dropped because the skipped entry already tells it.
        // A report marked ultima makes no such entry, so its message is kept.
        if (lida.desfecho != calc::DesfechoLinhaPlanilha::NaoEncontrado || lida.ultima)
            append(report_.general, std::move(messages));
    }

    const LoteOptions& options_;
    UnattendedDialogs& dialogs_;
    BatchReport& report_;
    // While this is 0, the next list window is the one to fill.
    int listShown_ = 0;
    bool failed_ = false;
};

/// The first line of an error's message, for a row's note.
std::string firstLineOf(const std::exception& error) {
    const std::string text = error.what();
    return text.substr(0, text.find_first_of("\r\n"));
}

/// How long prices are still read back once a stop signal came: the program is to end within
/// a second.
constexpr auto kReadingAfterStop = std::chrono::milliseconds(300);

/// Why no price can be read back now, the reading having begun at `begun`; empty when they can
/// be tried.
std::string whyPricesCannotBeRead(const calc::TFormPrincipal& tela, Clock::time_point begun) {
    if (os::stopSignal() != 0 && Clock::now() - begun >= kReadingAfterStop)
        return "stopped by a signal";
    if (!tela.AIBKVL.connected())
        return "the connection to the database was lost";
    return "";
}

/// The six prices of the products whose rows wrote prices, as the store now has them. Never
/// attaches again and never throws: a row whose prices cannot be read says why, and after
/// the first failure no more is tried, so a server that stopped answering costs one bounded
/// wait at most.
void readPrices(calc::TFormPrincipal& tela, BatchReport& report) {
    dataset::ClientDataSet rows(calc::camposLinhaLote());
    rows.replaceRows(report.rows);
    report.prices.assign(report.rows.size(), std::nullopt);
    report.unreadPrices.assign(report.rows.size(), "");
    if (report.mode == "settings only")
        return;
    const Clock::time_point begun = Clock::now();
    std::string unread = whyPricesCannotBeRead(tela, begun);
    try {
        db::Transaction leitura(tela.AIBKVL);
        db::Query precos(tela.AIBKVL, leitura);
        precos.setSql("Select Lambre1, Lambre2, Lambre3, Lambre4, Lambre5, Lambre6 From Produtos "
                      "Where Codigo = :Codigo");
        std::size_t i = 0;
        for (rows.first(); !rows.eof(); rows.next(), ++i) {
            if (rows.asString("Calculado") != "SIM")
                continue;
            if (unread.empty())
                unread = whyPricesCannotBeRead(tela, begun);
            if (!unread.empty()) {
                report.unreadPrices[i] = unread;
                continue;
            }
            try {
                precos.setInt("Codigo", rows.asInteger("Codigo"));
                precos.open();
            } catch (const std::exception& error) {
                unread = firstLineOf(error);
                report.unreadPrices[i] = unread;
                // As the error handler does: closing the screen then waits on nothing.
                if (db::isConnectionLost(error))
                    tela.AIBKVL.dropConnection();
                continue;
            }
            if (precos.eof())
                continue;
            std::array<double, 6> seis{};
            for (int nivel = 0; nivel < 6; ++nivel)
                seis[nivel] = precos.asDouble("Lambre" + std::to_string(nivel + 1));
            report.prices[i] = seis;
        }
        if (leitura.active())
            leitura.rollback(); // it only read
    } catch (const std::exception&) {
        // The end of a read-only transaction: whatever was read stands.
    }
}

/// runBatch but for the stop signal.
BatchReport runOnScreen(const LoteOptions& options, const Progress& progress) {
    BatchReport report;
    report.maxChange = options.maxChange;
    calc::estadoLote().VariacaoMaxima = options.maxChange;
    // The report file shows each row's prices before and after it.
    calc::estadoLote().PrecosPorLinha = !options.report.empty();
    UnattendedDialogs dialogs;
    const DialogsInUse inUse(dialogs);
    const std::string password =
        options.passwordFile.empty() ? "" : os::readPasswordFile(options.passwordFile);
    const std::unique_ptr<script::ScriptHost> host = script::makeScriptHost();
    const ScreenClosed closed(*host);
    host->open({options.user, lambreLocation(options.home), password, "Cálculos de Produtos"});
    auto* tela =
        dynamic_cast<calc::TFormPrincipal*>(ui::Application::instance().findForm("TFormPrincipal"));
    append(report.general, dialogs.take());
    if (tela == nullptr) {
        report.general.push_back("the screen did not open");
        return report;
    }
    auto& lojas = tela->get<ui::ComboBox>("eLojas");
    const int loja = storeIndex(lojas, options.store);
    const bool picked = clerkEvent([&] {
        tela->focusByMouse(lojas);
        lojas.clerkPick(loja);
    });
    append(report.general, dialogs.take());
    if (!picked || tela->LojaAtual != lojas.items()[loja]) {
        report.general.push_back("the store " + lojas.items()[loja] + " could not be opened");
        return report;
    }
    if (!tela->control("Button5").acceptsInput()) {
        report.general.push_back("\"Automático\" is hidden: " + options.user +
                                 " has no calculation right");
        return report;
    }

    WindowDriver driver(options, dialogs, report);
    dialogs.setModalDriver(std::ref(driver));
    int started = 0;
    // What a row showed is taken when the next one starts, and after the last.
    const auto belongs = [&] {
        append(started == 0 ? report.general : report.messages[started - 1], dialogs.take());
    };
    calc::ResultadoLote resultado;
    const Clock::time_point inicio = Clock::now();
    clerkEvent([&] {
        resultado = calc::CalcularLote(*tela, [&](int posicao, int total) {
            report.messages.resize(total);
            belongs();
            started = posicao;
            if (progress)
                progress(posicao, total);
        });
    });
    belongs();
    report.seconds = std::chrono::duration<double>(Clock::now() - inicio).count();
    dialogs.setModalDriver({});

    if (report.restored) {
        report.outcome = driver.failed()                   ? Outcome::NotRun
                         : !report.restored->error.empty() ? Outcome::Error
                                                           : Outcome::Completed;
        return report;
    }
    if (options.dryRun) {
        report.preview = std::move(resultado.simulacao);
        const bool empty = report.rows.empty();
        report.noRows = empty && !driver.failed();
        report.outcome = driver.failed() || (!report.preview && !empty) ? Outcome::NotRun
                         : empty                                        ? Outcome::Completed
                         : report.preview->linhaDoErro != 0             ? Outcome::Error
                         : report.preview->interrompida                 ? Outcome::Stopped
                                                                        : Outcome::Completed;
        report.messages.resize(report.rows.size());
        report.prices.assign(report.rows.size(), std::nullopt);
        report.unreadPrices.assign(report.rows.size(), "");
        return report;
    }
    if (!resultado.executado) {
        report.noRows = report.rows.empty() && !driver.failed();
        if (report.noRows)
            report.general.push_back("the list has no rows");
        if (!report.importFailed)
            report.rows.clear(); // none of them ran
        report.messages.clear();
        return report;
    }
    report.rows = resultado.linhas;
    report.outcomes = std::move(resultado.desfechos);
    report.messages.resize(report.rows.size());
    // Why a row was not written, after what it showed; the error of an error row is there.
    for (std::size_t i = 0; i < report.outcomes.size(); ++i)
        if (const std::string& why = report.outcomes[i].motivo;
            !why.empty() && static_cast<int>(i) + 1 != resultado.linhaDoErro)
            report.messages[i].push_back(why);
    report.errorRow = resultado.linhaDoErro;
    report.outcome = resultado.linhaDoErro != 0 ? Outcome::Error
                     : resultado.interrompido   ? Outcome::Stopped
                                                : Outcome::Completed;
    readPrices(*tela, report);
    return report;
}

} // namespace

BatchReport runBatch(const LoteOptions& options, const Progress& progress) {
    BatchReport report = runOnScreen(options, progress);
    report.signalled = os::stopSignal() != 0;
    return report;
}

} // namespace lote
