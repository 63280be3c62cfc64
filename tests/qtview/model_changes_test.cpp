// What the program changes in the model shows at once in the widgets.

#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/grid.h"
#include "platform/ui/numeric_edit.h"
#include "platform/ui/popup_menu.h"
#include "view_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <gmock/gmock.h>

namespace qtview::test {
namespace {

using ::testing::ElementsAre;

// The tests change the model through form() and read the widgets straight afterwards, without
// letting the event loop run in between. A view that put its updates off until later would
// therefore fail them.
class ModelChanges : public ViewFixture {};

TEST_F(ModelChanges, TextsCaptionsAndValuesShow) {
    form().control("eNF").setText("4711");
    // The value is formatted for display with a dot for thousands, a comma for decimals and two
    // decimal places, so 1234.5 reads 1.234,50.
    form().get<ui::NumericEdit>("eValor").setValue(1234.5);
    form().control("lblCodigo").setCaption("Produto");
    form().control("Grupo").setCaption("Cópias");
    form().setCaption("Cálculos de Produtos");

    EXPECT_EQ(widgetAs<QLineEdit>("eNF")->text(), "4711");
    EXPECT_EQ(widgetAs<QLineEdit>("eValor")->text(), "1.234,50");
    EXPECT_EQ(widgetAs<QLabel>("lblCodigo")->text(), "Produto");
    EXPECT_EQ(widgetAs<QGroupBox>("Grupo")->title(), "Cópias");
    EXPECT_EQ(view->windowTitle(), "Cálculos de Produtos");
}

TEST_F(ModelChanges, NumbersAreRightAligned) {
    // The sample sets no alignment on either field: eValor goes to the right because it is a
    // NumericEdit, eNF to the left as a plain Edit. The change to eCodigo below shows that an
    // alignment set later reaches an existing widget too.
    EXPECT_TRUE(widgetAs<QLineEdit>("eValor")->alignment() & Qt::AlignRight);
    EXPECT_TRUE(widgetAs<QLineEdit>("eNF")->alignment() & Qt::AlignLeft);
    form().control("eCodigo").setAlignment(ui::Alignment::Right);
    EXPECT_TRUE(widgetAs<QLineEdit>("eCodigo")->alignment() & Qt::AlignRight);
}

TEST_F(ModelChanges, StateAndColoursShow) {
    ui::Control& cell = form().control("eValor");
    cell.setColor(ui::colors::LockedGrey);
    cell.setFontColor(ui::colors::Red);
    cell.setReadOnly(true);
    form().control("eNF").setEnabled(false);
    form().control("eCodigo").setVisible(false);
    cell.setGeometry({200, 10, 70, 21});

    auto* line = widgetAs<QLineEdit>("eValor");
    // Base is the palette role a line edit paints behind its text. The text colour is asked for in
    // the Active group by name, because a lookup without a group depends on the state the widget
    // is in.
    EXPECT_EQ(line->palette().color(QPalette::Base), QColor(221, 221, 221));
    EXPECT_EQ(line->palette().color(QPalette::Active, QPalette::Text), QColor(255, 0, 0));
    EXPECT_TRUE(line->isReadOnly());
    EXPECT_EQ(line->geometry(), QRect(200, 10, 70, 21));
    EXPECT_FALSE(widget("eNF")->isEnabled());
    // isHidden() holds only for a widget that was itself hidden, whereas isVisible() would also be
    // false because of a hidden parent.
    EXPECT_TRUE(widget("eCodigo")->isHidden());
}

TEST_F(ModelChanges, LabelsInTheButtonFaceTakeTheFormsColour) {
    form().setColor(ui::colors::White);
    // A label without a colour of its own must not paint a background, or it would stand out as a
    // patch on the white form. Filling starts once the label gets its own colour.
    EXPECT_FALSE(widget("lblCodigo")->autoFillBackground());
    form().control("lblCodigo").setColor(ui::colors::Blue);
    EXPECT_TRUE(widget("lblCodigo")->autoFillBackground());
    EXPECT_EQ(widget("lblCodigo")->palette().color(QPalette::Window), QColor(0, 0, 255));
}

TEST_F(ModelChanges, CheckedStateSetByTheProgramShowsAndClicksInTheModel) {
    form().get<ui::CheckBox>("cb50000").setChecked(true);
    form().get<ui::RadioButton>("cSolvante").setChecked(true);
    EXPECT_TRUE(widgetAs<QCheckBox>("cb50000")->isChecked());
    EXPECT_TRUE(widgetAs<QAbstractButton>("cSolvante")->isChecked());
    EXPECT_FALSE(widgetAs<QAbstractButton>("cLambre")->isChecked());
    // Setting the state from the program raises Click just as a user's click would. cLambre starts
    // checked and loses its mark to cSolvante in the same group, but that raises no event, so the
    // list holds two entries.
    EXPECT_THAT(sample.events, ElementsAre("cb50000.Click", "cSolvante.Click"));
}

TEST_F(ModelChanges, ComboItemsAndSelectionShow) {
    auto& combo = form().get<ui::ComboBox>("eLojas");
    combo.setItemIndex(2);
    EXPECT_EQ(widgetAs<QComboBox>("eLojas")->currentText(), "MARUÇEDA");
    // Index 2 was selected, and the new list only has indexes 0 and 1. Replacing the items leaves
    // nothing selected, which Qt reports as -1.
    combo.setItems({"KTV-1", "KTV-2"});
    EXPECT_EQ(widgetAs<QComboBox>("eLojas")->count(), 2);
    EXPECT_EQ(widgetAs<QComboBox>("eLojas")->currentIndex(), -1);
}

TEST_F(ModelChanges, GridRowsAndColumnsFollowTheSource) {
    auto* table = widgetAs<QTableView>("grdLista");
    // The sample starts with two rows, so the appended one has index 2, and Preco is column 1.
    sample.rows.appendRow({"103", "7,00"});
    EXPECT_EQ(table->model()->rowCount(), 3);
    EXPECT_EQ(table->model()->index(2, 1).data().toString(), "7,00");
    sample.rows.editCell(0, "Preco", "11,00");
    EXPECT_EQ(table->model()->index(0, 1).data().toString(), "11,00");
    sample.rows.setCurrentRow(2);
    EXPECT_EQ(table->currentIndex().row(), 2);
    // A hidden column is taken out of the table's model, not merely hidden in the table, so the
    // later columns move up: Preço goes from index 1 to 0.
    form().get<ui::Grid>("grdLista").setColumnVisible("Codigo", false);
    EXPECT_EQ(table->model()->columnCount(), 1);
    EXPECT_EQ(table->model()->headerData(0, Qt::Horizontal).toString(), "Preço");
}

TEST_F(ModelChanges, FocusMovedByTheProgramMovesTheWidgetFocus) {
    form().focus(form().control("eNF"));
    EXPECT_EQ(QApplication::focusWidget(), widget("eNF"));
    form().focus(form().control("eLojas"));
    EXPECT_EQ(QApplication::focusWidget(), widget("eLojas"));
}

TEST_F(ModelChanges, HidingTheFormHidesTheView) {
    form().hide();
    EXPECT_FALSE(view->isVisible());
    form().show();
    EXPECT_TRUE(view->isVisible());
}

TEST_F(ModelChanges, APopupMenuOpensWhereTheModelSaysAndItsItemsClick) {
    auto& menu = form().get<ui::PopupMenu>("mnLista");
    menu.popup(20, 30);
    auto* shown = view->findChild<QMenu*>("mnLista");
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    // The position given to popup() counts from the form's top left corner, so it has to be mapped
    // through the view to compare it with the menu's screen position.
    EXPECT_EQ(shown->pos(), view->mapToGlobal(QPoint(20, 30)));
    auto* remove = shown->findChild<QAction*>("miRemover");
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(remove->text(), "Remover");
    remove->trigger();
    // Triggering the action has no real mouse behind it, yet the item gets the whole sequence,
    // with Click between press and release.
    EXPECT_THAT(sample.events,
                ElementsAre("miRemover.MouseDown", "miRemover.Click", "miRemover.MouseUp"));
    shown->close();
}

} // namespace
} // namespace qtview::test
