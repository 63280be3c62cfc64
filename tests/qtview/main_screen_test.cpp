// The real main screen drawn by the view inside a host window, on the demo catalogue: the
// clerk types a code, walks the sheet with Tab and clicks a promotional box; the screen's
// changes show in the widgets; a picture of the loaded screen goes to the build folder. A batch
// run shows each row's progress and product while the clerk's clicks and keys are kept away.

#include "batch/estado_lote.h"
#include "batch/form_lote.h"
#include "modulo/andares.h"
#include "platform/os/program_folder.h"
#include "platform/ui/application.h"
#include "platform/ui/check_box.h"
#include "qtview/embed.h"
#include "qtview/form_view.h"
#include "screen/abertura.h"
#include "screen/form_principal.h"
#include "shown_state.h"
#include "support/store_sql.h"
#include "support/temp_home.h"
#include "support/texto_de_arquivo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>

namespace qtview::test {
namespace {

/// Answers every message box that comes up with its escape button and keeps its text, so a
/// box the test did not expect fails the test instead of blocking it.
class MessageWatch {
public:
    MessageWatch() {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown.push_back(box->text().toStdString());
                if (QAbstractButton* chosen = yesTo(*box))
                    chosen->click();
                else
                    box->escapeButton() != nullptr ? box->escapeButton()->click() : box->reject();
            }
        });
        timer_.start();
    }
    std::vector<std::string> shown;
    /// The boxes whose text starts with this get Yes.
    QString yesToTextsStartingWith;

private:
    QAbstractButton* yesTo(QMessageBox& box) const {
        if (yesToTextsStartingWith.isEmpty() || !box.text().startsWith(yesToTextsStartingWith))
            return nullptr;
        for (QAbstractButton* button : box.buttons())
            if (box.buttonRole(button) == QMessageBox::YesRole)
                return button;
        return nullptr;
    }

    QTimer timer_;
};

class MainScreen : public ::testing::Test {
protected:
    MainScreen() : home({CALC_SOURCE_DIR "/data/demo.sql"}) {
        os::setProgramFolder(home.path());
        grantEveryRight("ANA");
        window.resize(1366, 768);
        const calc::LigacoesHost host{.SetLibOpen = {},
                                      .anexarJanela =
                                          [this](ui::Form& form, std::uintptr_t to) {
                                              view =
                                                  embedForm(form, reinterpret_cast<QWidget*>(to));
                                          },
                                      .ligarAndares = calc::ligarAndares};
        screen = calc::CallProc("Cálculos de Produtos", reinterpret_cast<std::uintptr_t>(&window),
                                1, 0, home.location("LAMBRE"), "ANA", "", {}, host);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        screen->activate();
    }
    ~MainScreen() override {
        delete view;
        screen.reset();
        os::setProgramFolder("");
    }

    void grantEveryRight(const std::string& user) {
        calc::test::insertPropriedade(home.location("SUPORTE"), 1, "PERMISSAO_CALCULO", user);
        calc::test::insertPropriedade(home.location("SUPORTE"), 2, "PERMISSAO_CALCULO_50000", user);
    }

    QWidget* widget(const char* name) {
        QWidget* found = view->widgetOf(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    std::string text(const char* name) { return screen->control(name).text(); }
    QString shown(const char* name) {
        if (auto* line = qobject_cast<QLineEdit*>(widget(name)))
            return line->text();
        if (auto* label = qobject_cast<QLabel*>(widget(name)))
            return label->text();
        return {};
    }
    std::string focused() const {
        return QApplication::focusWidget() != nullptr
                   ? QApplication::focusWidget()->objectName().toStdString()
                   : std::string();
    }

    /// The clerk types a product code and presses Enter.
    void typeCode(const char* code) {
        QTest::mouseClick(widget("eCodigo"), Qt::LeftButton);
        QTest::keyClick(widget("eCodigo"), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(widget("eCodigo"), code);
        QTest::keyClick(widget("eCodigo"), Qt::Key_Return);
        // The ICMS hint of the load was a message box; the window is active again after it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    /// Every message box shown was an ICMS hint of a load.
    bool onlyHints() const {
        return std::all_of(messages.shown.begin(), messages.shown.end(), [](const std::string& m) {
            return m.starts_with("ORIGEM DO PRODUTO\n\n");
        });
    }

    calc::test::TempHome home;
    MessageWatch messages;
    QWidget window;
    FormView* view = nullptr;
    std::unique_ptr<calc::TFormPrincipal> screen;
};

TEST_F(MainScreen, TheCodeTheClerkTypesLoadsTheProductIntoTheWidgets) {
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(focused(), "eCodigo");
    typeCode("1000001");
    EXPECT_EQ(focused(), "eData");
    EXPECT_EQ(screen->activeControl()->name(), "eData");
    EXPECT_NE(text("lblProduto").find("BICICLETA ARO 29"), std::string::npos);
    for (const char* name : {"lblProduto", "lblCodigo", "lblItens", "Label57"})
        EXPECT_EQ(shown(name), QString::fromStdString(text(name))) << name;
    for (const char* name : {"vlAtual1", "vlAtual2", "VlCalculado2", "eLucro", "eCusto"})
        EXPECT_EQ(shown(name), QString::fromStdString(text(name))) << name;
    EXPECT_EQ(text("vlAtual2"), "1.499,00");
    EXPECT_TRUE(qobject_cast<QLineEdit*>(widget("vlAtual2"))->alignment() & Qt::AlignRight);
    EXPECT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(onlyHints());

    QApplication::processEvents();
    QDir().mkpath(CALC_BINARY_DIR "/screenshots");
    EXPECT_TRUE(window.grab().save(CALC_BINARY_DIR "/screenshots/main.png"));
}

TEST_F(MainScreen, TabWalksOnlyWhatTheClerkMayTypeAndTheWidgetFocusFollows) {
    typeCode("1000001");
    std::vector<std::string> walked;
    for (int i = 0; i < 80 && (walked.empty() || walked.back() != "eData"); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        const ui::Control* active = screen->activeControl();
        ASSERT_NE(active, nullptr);
        EXPECT_EQ(focused(), active->name());
        // Locked cells are grey and skipped.
        EXPECT_NE(active->color(), ui::colors::LockedGrey) << active->name();
        walked.push_back(active->name());
    }
    EXPECT_EQ(walked.back(), "eData") << "Tab never came round";
    EXPECT_NE(std::find(walked.begin(), walked.end(), "eFrete"), walked.end());
    EXPECT_EQ(std::find(walked.begin(), walked.end(), "vFrete"), walked.end());
}

TEST_F(MainScreen, ARecalculationShowsInTheWidgets) {
    typeCode("1000001");
    QTest::mouseClick(widget("eFrete"), Qt::LeftButton);
    QTest::keyClick(widget("eFrete"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(widget("eFrete"), "5");
    QTest::keyClick(widget("eFrete"), Qt::Key_Tab);
    EXPECT_NE(text("vFrete"), "0,0000");
    for (const char* name : {"eFrete", "vFrete", "eCusto", "eLucro"})
        EXPECT_EQ(shown(name), QString::fromStdString(text(name))) << name;
    EXPECT_TRUE(onlyHints());
}

TEST_F(MainScreen, AClickOnAPromotionalBoxUnlistsTheListedCopy) {
    typeCode("1000001");
    // The demo's 50 000 copy is listed: its box is checked and its quantities open.
    ASSERT_TRUE(screen->get<ui::CheckBox>("cb50000").checked());
    ASSERT_TRUE(widget("eQde501")->isEnabled());
    QTest::mouseClick(widget("cb50000"), Qt::LeftButton);
    EXPECT_FALSE(screen->get<ui::CheckBox>("cb50000").checked());
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(widget("cb50000"))->isChecked());
    // Unlisting closes the copy's quantities, in the model and on the screen alike.
    EXPECT_FALSE(screen->control("eQde501").enabled());
    EXPECT_FALSE(widget("eQde501")->isEnabled());
    EXPECT_TRUE(onlyHints());
}

TEST_F(MainScreen, TheFlagsDialogIsARealModalDialogAndClosingItCancels) {
    typeCode("1000001");
    QString title;
    QString drawn;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        if (auto* inside = dialog->findChild<FormView*>())
            drawn = inside->objectName();
        dialog->close();
    });
    QTest::mouseClick(widget("btFlags"), Qt::LeftButton);
    EXPECT_EQ(title, "Flags");
    EXPECT_EQ(drawn, "TFormFlags");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(onlyHints());
}

/// A click and a key that the clerk's window system holds until the program lets pending
/// messages run, as happens when a status text is painted.
void postStrayInput(QWidget* target) {
    const QPointF centre = QRectF(target->rect()).center();
    const QPointF global = target->mapToGlobal(centre);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(target, new QMouseEvent(type, centre, global, Qt::LeftButton,
                                                            Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(
        target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " "));
}

TEST_F(MainScreen, ABatchRunShowsEachRowAndTakesNoInputOfTheClerk) {
    // The list window is a real modal dialog: its rows are put into the model and the clerk
    // presses "Executar"; the confirmation is answered Yes; the result window is read and closed.
    messages.yesToTextsStartingWith = "Deseja calcular";
    int dialogs = 0;
    const ui::Form* listWindow = nullptr;
    std::vector<std::string> results;
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* inside = modal != nullptr ? modal->findChild<FormView*>() : nullptr;
        if (inside == nullptr || inside->objectName() != "TFrmLote")
            return;
        auto& list = dynamic_cast<calc::TFrmLote&>(inside->form());
        // The list window may still be closing at the next tick.
        if (&list == listWindow)
            return;
        if (++dialogs == 1) {
            listWindow = &list;
            std::vector<dataset::Row> rows;
            for (const std::int32_t code : {1000005, 1000006, 1000024}) {
                dataset::Row row(list.csDados.fields().size());
                row[list.csDados.fieldIndex("Codigo")] = code;
                row[list.csDados.fieldIndex("NovoPreco2")] = 100.0;
                row[list.csDados.fieldIndex("Empresa")] = std::string("LAMBRE");
                rows.push_back(std::move(row));
            }
            list.csDados.replaceRows(std::move(rows));
            // As a typed code leaves the window: a list with prices, "Executar" enabled.
            calc::estadoLote().ListaComPrecos = true;
            list.control("btCalcular").setEnabled(true);
            QTest::mouseClick(inside->widgetOf("btCalcular"), Qt::LeftButton);
            return;
        }
        if (!results.empty())
            return;
        for (int row = 0; row < list.csDados.rowCount(); ++row)
            results.push_back(list.csDados.cellText(row, "Calculado"));
        QTest::mouseClick(inside->widgetOf("btFechar"), Qt::LeftButton);
    });
    driver.start();

    // Each progress text as the widget shows it, with the product the screen shows then and
    // whether the window is busy; at the second row the clerk clicks "Exibir calculado".
    std::vector<QString> progress;
    std::vector<QString> products;
    bool busyCursor = true;
    const int listening =
        screen->subscribe([&](ui::Form&, ui::Control* control, ui::Property property) {
            if (control == nullptr || control->name() != "Label8" || property != ui::Property::Text)
                return;
            progress.push_back(shown("Label8"));
            products.push_back(shown("eCodigo"));
            if (!control->caption().empty())
                busyCursor = busyCursor && view->cursor().shape() == Qt::BusyCursor;
            if (control->caption().ends_with("2/3"))
                postStrayInput(widget("chCalculado"));
        });
    const QString before = shown("eCodigo");
    QTest::mouseClick(widget("Button5"), Qt::LeftButton);
    screen->unsubscribe(listening);
    driver.stop();

    EXPECT_EQ(dialogs, 2);
    EXPECT_EQ(results, (std::vector<std::string>{"SIM", "SIM", "SIM"}));
    EXPECT_EQ(progress, (std::vector<QString>{"Calculando o código 1000005 registro 1/3",
                                              "Calculando o código 1000006 registro 2/3",
                                              "Calculando o código 1000024 registro 3/3", ""}));
    // When a row's progress shows, the screen still shows the product before it.
    EXPECT_EQ(products, (std::vector<QString>{before, "1000005", "1000006", "1000024"}));
    EXPECT_TRUE(busyCursor);
    // The stray click reached nothing: "Exibir calculado" stays checked, in the model and on the
    // screen, and the window takes input again.
    EXPECT_TRUE(screen->get<ui::CheckBox>("chCalculado").checked());
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(widget("chCalculado"))->isChecked());
    EXPECT_FALSE(screen->busy());
    EXPECT_NE(view->cursor().shape(), Qt::BusyCursor);
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"Deseja calcular todos os 3 itens?"}));
    // The run moved the focus through the fields: none shows a selection it left behind.
    EXPECT_THAT(selectionsNotAsTheModel(*view), ::testing::IsEmpty());
    QTest::mouseClick(widget("chCalculado"), Qt::LeftButton);
    EXPECT_FALSE(screen->get<ui::CheckBox>("chCalculado").checked());
}

TEST_F(MainScreen, TheBatchListIsAModalDialogOverTheScreenFilledByKeyboard) {
    QString title;
    bool centred = false;
    int rows = -1;
    QString produto;
    QString preco;
    bool codigoGrey = false;
    bool novoPrecoWhite = false;
    bool panelHidden = false;
    std::vector<QString> frame;
    std::string afterTab;
    int statusNeeds = 0;
    int statusHas = -1;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        // A failed check leaves the lambda below early; the dialog closes all the same.
        [&] {
            ASSERT_NE(dialog, nullptr);
            // The dialog takes the keys as it comes up.
            ASSERT_TRUE(QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }));
            title = dialog->windowTitle();
            // Over the screen, centred as far as the (small offscreen) desktop lets it.
            centred =
                dialog->parentWidget() == &window &&
                std::abs(dialog->geometry().center().y() - window.geometry().center().y()) < 20;
            auto* lote = dialog->findChild<FormView*>();
            ASSERT_NE(lote, nullptr);
            auto* grid = qobject_cast<QTableView*>(lote->widgetOf("DBGrid1"));
            ASSERT_NE(grid, nullptr);
            // Tab reaches "Inserir Item", Space clicks it, two codes typed with Enter, Esc hides
            // the panel.
            QWidget* button8 = lote->widgetOf("Button8");
            for (int i = 0; i < 20 && QApplication::focusWidget() != button8; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), button8);
            QTest::keyClick(button8, Qt::Key_Space);
            ASSERT_EQ(QApplication::focusWidget(), lote->widgetOf("eCodigo"));
            // The entry panel's 3-pixel frame in the highlight colour, its face inside.
            const QImage panel = lote->widgetOf("Panel2")->grab().toImage();
            for (const QPoint& at :
                 {QPoint(0, 0), QPoint(2, 45), QPoint(397, 45), QPoint(200, 87), QPoint(399, 89)})
                frame.push_back(panel.pixelColor(at).name());
            frame.push_back(panel.pixelColor(3, 84).name());
            for (const char* code : {"1000001", "1000027"}) {
                QTest::keyClicks(QApplication::focusWidget(), code);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            panelHidden = !lote->widgetOf("Panel2")->isVisible();
            rows = grid->model()->rowCount();
            produto = grid->model()->index(1, 2).data().toString();
            // The clerk types a new 30-day price into its cell.
            const int novo2 = 22;
            grid->setCurrentIndex(grid->model()->index(0, novo2));
            for (const char c : std::string("1550,5"))
                QTest::keyClicks(QApplication::focusWidget(), QString(QChar(c)));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            // The cell's editor hands its text over once the Enter has gone through.
            QApplication::processEvents();
            preco = grid->model()->index(0, novo2).data().toString();
            codigoGrey = grid->model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>() ==
                         QColor(221, 221, 221);
            novoPrecoWhite = !grid->model()->index(0, novo2).data(Qt::BackgroundRole).isValid();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            afterTab = QApplication::focusWidget()->objectName().toStdString();
            grid->scrollTo(grid->model()->index(0, 0));
            QApplication::processEvents();
            QDir().mkpath(CALC_BINARY_DIR "/screenshots");
            EXPECT_TRUE(dialog->grab().save(CALC_BINARY_DIR "/screenshots/lote.png"));
            // The import's status at the last line a sheet may have is shown whole.
            lote->form().control("lblStatus").setCaption("Importando linha 1048576");
            auto* status = qobject_cast<QLabel*>(lote->widgetOf("lblStatus"));
            ASSERT_NE(status, nullptr);
            statusNeeds = status->fontMetrics().horizontalAdvance(status->text());
            statusHas = status->contentsRect().width();
            lote->form().control("lblStatus").setCaption("");
            QTest::mouseClick(lote->widgetOf("btFechar"), Qt::LeftButton);
        }();
        if (dialog != nullptr && dialog->isVisible())
            dialog->close();
    });
    QTest::mouseClick(widget("Button5"), Qt::LeftButton);
    EXPECT_EQ(title, "Calculo em Lote");
    EXPECT_TRUE(centred);
    EXPECT_TRUE(panelHidden);
    const QString highlight = QColor(0, 120, 215).name();
    EXPECT_EQ(frame, (std::vector<QString>{highlight, highlight, highlight, highlight, highlight,
                                           QColor(240, 240, 240).name()}));
    EXPECT_EQ(rows, 2);
    // Tipo and Cor are empty: the blanks between the parts stay.
    EXPECT_EQ(produto, "PEDAL PLATAFORMA ALUMINIO  ");
    EXPECT_EQ(preco, "1550,50");
    EXPECT_TRUE(codigoGrey);
    EXPECT_TRUE(novoPrecoWhite);
    EXPECT_EQ(afterTab, "eValor");
    EXPECT_LE(statusNeeds, statusHas);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(QDir().exists(QString::fromStdString(home.path()) + "ListaCalculo/CalcTemp.xml"));
    EXPECT_TRUE(messages.shown.empty());
}

/// Runs `act` once the active modal widget satisfies `ready` (checked every 20 ms), on a timer of
/// its own, so that it runs inside the event loop of a dialog an earlier step is blocked in.
void whenModal(std::function<bool(QWidget&)> ready, std::function<void(QWidget&)> act) {
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout,
                     [timer, ready = std::move(ready), act = std::move(act)] {
                         QWidget* modal = QApplication::activeModalWidget();
                         if (modal == nullptr || !ready(*modal))
                             return;
                         timer->stop();
                         timer->deleteLater();
                         act(*modal);
                     });
    timer->start();
}

/// The form a modal dialog of the module draws; null for Qt's own dialogs.
const ui::Form* formOf(QWidget& modal) {
    // By dynamic_cast: findChild<FormView*> would take any widget, FormView having no meta
    // object of its own.
    for (QObject* child : modal.children())
        if (const auto* view = dynamic_cast<const FormView*>(child))
            return &view->form();
    return nullptr;
}

/// The clerk presses Tab until `target` has the focus (at most 80 times), then Space; when the
/// focus never comes, the dialog is closed so that the test fails instead of waiting.
void tabToAndPress(QWidget* target) {
    // The keys go where the focus is once the window has taken it.
    const auto focusInWindow = [target] {
        return QApplication::focusWidget() != nullptr &&
               QApplication::focusWidget()->window() == target->window();
    };
    std::string walked;
    for (int i = 0;
         i < 80 && QTest::qWaitFor(focusInWindow) && QApplication::focusWidget() != target; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked += " " + QApplication::focusWidget()->objectName().toStdString();
    }
    if (QApplication::focusWidget() != target) {
        ADD_FAILURE() << target->objectName().toStdString() << " never had the focus:" << walked;
        QApplication::activeModalWidget()->close();
        return;
    }
    QTest::keyClick(target, Qt::Key_Space);
}

TEST_F(MainScreen, FecharDuringAnImportStopsItAtOnceWithTheLinesReadKept) {
    constexpr int kLinhas = 20000;
    std::ofstream(home.path() + "config_columns.ini")
        << "[LINHA]\nCabecalho=1\n[ABA]\nAba=1\n[COLUNA]\nCodigo=A\nEmpresa=B\n"
           "[NORMAL]\nPreco2=C\nRegraPrecoCalculo=0\n";
    const std::string planilha = home.path() + "longa.csv";
    {
        std::ofstream csv(planilha);
        csv << "Código;Loja;Preço\n";
        for (int i = 0; i < kLinhas; ++i)
            csv << "1000001;LAMBRE;19,90\n";
    }
    const auto lista = [](QWidget& modal) {
        const ui::Form* form = formOf(modal);
        return form != nullptr && form->name() == "TFrmLote";
    };
    std::string status;
    QString statusShown;
    // The list window: "Importar Excel" by the keyboard.
    whenModal(lista, [&](QWidget& dialog) {
        auto* lote = dialog.findChild<FormView*>();
        // The column dialog as the file has it: Tab to "Ok".
        whenModal(
            [](QWidget& modal) {
                const ui::Form* form = formOf(modal);
                return form != nullptr && form->name() == "TFormConfig";
            },
            [&](QWidget& config) {
                // The question is answered No by the message watch; then the file is typed.
                whenModal([](QWidget& modal) { return modal.inherits("QFileDialog"); },
                          [&](QWidget& arquivo) {
                              // The name field has the keys once the dialog is up.
                              if (!QTest::qWaitFor([&] {
                                      return QApplication::focusWidget() != nullptr &&
                                             QApplication::focusWidget()->window() == &arquivo;
                                  })) {
                                  ADD_FAILURE() << "the file dialog never took the keys";
                                  arquivo.close();
                                  return;
                              }
                              QTest::keyClicks(QApplication::focusWidget(),
                                               QString::fromStdString(planilha));
                              QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                          });
                tabToAndPress(config.findChild<FormView*>()->widgetOf("btOk"));
            });
        // Under way, past its first lines: the status shows the line; "Fechar" by the keyboard
        // stops it.
        whenModal(
            [lista](QWidget& modal) {
                if (!lista(modal))
                    return false;
                const std::string& status = formOf(modal)->control("lblStatus").caption();
                return status.starts_with("Importando") && status != "Importando linha 2";
            },
            [&](QWidget& modal) {
                auto* view = modal.findChild<FormView*>();
                status = view->form().control("lblStatus").caption();
                statusShown = qobject_cast<QLabel*>(view->widgetOf("lblStatus"))->text();
                QDir().mkpath(CALC_BINARY_DIR "/screenshots");
                EXPECT_TRUE(modal.grab().save(CALC_BINARY_DIR "/screenshots/lote-importando.png"));
                tabToAndPress(view->widgetOf("btFechar"));
            });
        tabToAndPress(lote->widgetOf("Button1"));
    });
    // Should a step never come, every dialog is closed after a while: the test fails, not hangs.
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "still open: " << modal->windowTitle().toStdString();
            modal->close();
        }
    });
    watchdog.start(30000);
    QTest::mouseClick(widget("Button5"), Qt::LeftButton);

    EXPECT_TRUE(status.starts_with("Importando linha ")) << status;
    EXPECT_EQ(statusShown.toStdString(), status);
    ASSERT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(messages.shown[0], "Gostaria de salvar os preços anteriores?");
    EXPECT_TRUE(messages.shown[1].starts_with("Importação interrompida antes da linha "))
        << messages.shown[1];
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The window closed with the lines read before the stop, far fewer than the sheet's.
    const int linhas = calc::test::contar(
        calc::test::conteudo(home.path() + "ListaCalculo/CalcTemp.xml"), "<ROW ");
    EXPECT_GE(linhas, 250); // the status shows every 250th line
    EXPECT_LT(linhas, kLinhas / 2);
}

TEST_F(MainScreen, TheCodeShowsItsSelectionWhenTheStoreIsChosenAndWhenTabComesBack) {
    auto* codigo = qobject_cast<QLineEdit*>(widget("eCodigo"));
    ASSERT_NE(codigo, nullptr);
    EXPECT_EQ(codigo->selectedText(), "0");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(screen->activeControl()->name(), "eLojas");
    EXPECT_EQ(codigo->selectedText(), "");
    // The next store, picked in the closed list: its handler puts the focus on the code.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(text("eLojas"), "SOLVANTE");
    EXPECT_EQ(focused(), "eCodigo");
    EXPECT_EQ(codigo->selectedText(), "0");
    EXPECT_THAT(selectionsNotAsTheModel(*view), ::testing::IsEmpty());
    // Back to the store and on with Tab: the model's selection of the code did not change.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focused(), "eCodigo");
    EXPECT_EQ(codigo->selectedText(), "0");
    EXPECT_THAT(selectionsNotAsTheModel(*view), ::testing::IsEmpty());
    QTest::keyClicks(QApplication::focusWidget(), "5");
    EXPECT_EQ(text("eCodigo"), "5");
    EXPECT_EQ(codigo->text(), "5");
}

} // namespace
} // namespace qtview::test
