// The in-memory client dataset: rows in insertion order, the edit cycle, empty values that are
// not 0, texts cut to their fields, the cursor, and the grid's display texts and cell edits.

#include "platform/dataset/client_dataset.h"
#include "platform/error.h"

#include <gtest/gtest.h>

namespace dataset {
namespace {

// This order matters below: rows given to replaceRows list their values in it, and the value check
// receives the position, so Preco is 2. The 4 is the width of Produto in characters.
const std::vector<FieldDef> kFields = {
    {"Codigo", FieldType::Integer, 0},
    {"Produto", FieldType::Text, 4},
    {"Preco", FieldType::Float, 0},
};

class ClientDataSetTest : public ::testing::Test {
protected:
    ClientDataSetTest() {
        // Counts the posts from here on, so a test can tell a posted row from one that was
        // dropped, deleted or replaced.
        lista.subscribePost([this] { ++posts; });
    }

    // Preco is left unset, so it stays empty in the new row, and that row is the current one after
    // the post.
    void acrescentar(std::int32_t codigo, std::string produto) {
        lista.append();
        lista.setInteger("Codigo", codigo);
        lista.setString("Produto", std::move(produto));
        lista.post();
    }

    ClientDataSet lista{kFields};
    int posts = 0;
};

// Turns a platform error into "class: message" so that both are compared at once. Exceptions of
// other types pass through and fail the test.
std::string classe(const std::function<void()>& acao) {
    try {
        acao();
    } catch (const platform::Error& erro) {
        return erro.className() + ": " + erro.what();
    }
    return "no error";
}

TEST_F(ClientDataSetTest, RowsKeepTheirOrderDuplicatesAndEmptyValues) {
    acrescentar(7, "B");
    acrescentar(3, "A");
    acrescentar(7, "B");
    ASSERT_EQ(lista.recordCount(), 3);
    EXPECT_EQ(posts, 3);
    EXPECT_EQ(lista.rows()[0], lista.rows()[2]);
    // Record numbers start at 0, so the third row is 2.
    EXPECT_EQ(lista.recNo(), 2);
    // A field never set is empty, which is not 0, and shows nothing.
    EXPECT_TRUE(lista.isNull("Preco"));
    // Reading an empty number gives 0; only isNull or the cell's text tells it from a stored 0.
    EXPECT_EQ(lista.asFloat("Preco"), 0);
    EXPECT_EQ(lista.cellText(0, "Preco"), "");
    // The field is declared as Codigo: names are matched without regard to case.
    EXPECT_EQ(lista.cellText(1, "codigo"), "3");
}

TEST_F(ClientDataSetTest, TextIsCutToItsFieldInCharacters) {
    // "AÇÃO" is 4 characters but 6 bytes in UTF-8; a cut after 4 bytes would split the Ã.
    acrescentar(1, "AÇÃOXYZ");
    EXPECT_EQ(lista.asString("Produto"), "AÇÃO");
    // The cut also applies to rows replaced whole and to text typed into a cell, not just to
    // setString.
    lista.replaceRows({{1, std::string("ABCDEFG"), 2.5}});
    EXPECT_EQ(lista.cellText(0, "Produto"), "ABCD");
    lista.editCell(0, "Produto", "WXYZW");
    EXPECT_EQ(lista.cellText(0, "Produto"), "WXYZ");
}

TEST_F(ClientDataSetTest, TheCursorWalksFromFirstToEofAndEditPostsInPlace) {
    for (int i = 1; i <= 3; ++i)
        acrescentar(i, "P");
    std::vector<int> vistos;
    lista.first();
    while (!lista.eof()) {
        lista.edit();
        lista.setFloat("Preco", lista.asInteger("Codigo") * 10.0);
        // Posting an edit keeps the cursor on the same row, which is why the loop can read Codigo
        // again and must call next itself.
        lista.post();
        vistos.push_back(lista.asInteger("Codigo"));
        lista.next();
    }
    EXPECT_EQ(vistos, (std::vector<int>{1, 2, 3}));
    // Past the last row the last row stays current.
    EXPECT_EQ(lista.recNo(), 2);
    EXPECT_EQ(lista.asFloat("Preco"), 30.0);
    EXPECT_EQ(lista.recordCount(), 3);
    // The format is written with a point but the text is shown with a comma: 20.0 becomes "20,00".
    lista.setDisplayFormat("Preco", "0.00");
    EXPECT_EQ(lista.cellText(1, "Preco"), "20,00");
    // The loop ended at eof, yet edit works, because the last row is still current; it is the one
    // cleared here.
    lista.edit();
    lista.clear("Preco");
    lista.post();
    EXPECT_EQ(lista.cellText(2, "Preco"), "");
}

TEST_F(ClientDataSetTest, DeletingTakesTheCurrentRowAndAnEmptyListRefuses) {
    acrescentar(1, "A");
    acrescentar(2, "B");
    acrescentar(3, "C");
    // Row 1 is the second row, Codigo 2. Once it is deleted, Codigo 3 moves up into its place and
    // becomes current.
    lista.setCurrentRow(1);
    lista.deleteRecord();
    ASSERT_EQ(lista.recordCount(), 2);
    EXPECT_EQ(lista.asInteger("Codigo"), 3);
    // This removes the last row in the list, so the cursor has to step back to Codigo 1 for the
    // next call to delete it.
    lista.deleteRecord();
    lista.deleteRecord();
    EXPECT_EQ(classe([&] { lista.deleteRecord(); }),
              "EDatabaseError: Cannot perform this operation on an empty dataset");
    EXPECT_EQ(classe([&] { lista.edit(); }),
              "EDatabaseError: Cannot perform this operation on an empty dataset");
    // Deleting and emptying are no posts.
    EXPECT_EQ(posts, 3);
}

TEST_F(ClientDataSetTest, MisuseIsRefusedWithThePlatformsMessages) {
    acrescentar(1, "A");
    // The post in acrescentar ended the insert, so a setter now needs edit or append first.
    EXPECT_EQ(classe([&] { lista.setInteger("Codigo", 2); }),
              "EDatabaseError: Dataset not in edit or insert mode");
    lista.edit();
    // Setters do not convert: a float is refused by an integer field even before its fraction
    // could matter.
    EXPECT_EQ(classe([&] { lista.setFloat("Codigo", 2.5); }),
              "EDatabaseError: Field 'Codigo': a value of another type");
    EXPECT_EQ(classe([&] { lista.setString("Nada", "x"); }),
              "EDatabaseError: Field 'Nada' not found");
    lista.cancel();
    EXPECT_EQ(lista.asInteger("Codigo"), 1);
    // A row that does not fit leaves the rows as they were.
    EXPECT_EQ(classe([&] {
                  // The integer 2 stands where Produto needs a text. The message counts rows from
                  // 1, unlike recNo and cellText.
                  lista.replaceRows({{1, 2, 3.0}});
              }),
              "EDatabaseError: Row 1: Field 'Produto': a value of another type");
    EXPECT_EQ(lista.recordCount(), 1);
}

TEST_F(ClientDataSetTest, TheClerksCellTextIsReadByTheFieldsType) {
    acrescentar(1, "A");
    struct Caso {
        const char* campo;
        const char* texto;
        const char* mostrado;
    };
    // An empty text empties the field whatever its type, and a number is shown from its value, so
    // "+7" comes back as "7".
    for (const Caso& caso :
         {Caso{"Preco", "12,5", "12,5"}, Caso{"Preco", "", ""}, Caso{"Preco", "-3", "-3"},
          Caso{"Codigo", "42", "42"}, Caso{"Codigo", "+7", "7"}, Caso{"Codigo", "", ""},
          Caso{"Produto", "", ""}}) {
        lista.editCell(0, caso.campo, caso.texto);
        EXPECT_EQ(lista.cellText(0, caso.campo), caso.mostrado) << caso.campo << caso.texto;
    }
    // This price has to survive the refused texts that follow.
    lista.editCell(0, "Preco", "7,25");
    // Only the comma is taken as decimal mark, and 99999999999 has the form of an integer but
    // exceeds 32 bits.
    for (const auto& [campo, texto, erro] :
         {std::tuple{"Preco", "12.50",
                     "EConvertError: '12.50' is not a valid floating point value"},
          {"Preco", "abc", "EConvertError: 'abc' is not a valid floating point value"},
          {"Codigo", "1,5", "EConvertError: '1,5' is not a valid integer value"},
          {"Codigo", "+-5", "EConvertError: '+-5' is not a valid integer value"},
          {"Codigo", "99999999999", "EConvertError: '99999999999' is not a valid integer value"}}) {
        EXPECT_EQ(classe([&, campo = campo, texto = texto] { lista.editCell(0, campo, texto); }),
                  erro);
    }
    EXPECT_EQ(lista.asFloat("Preco"), 7.25);
    // A text that cannot be converted must not leave the row in edit mode.
    EXPECT_EQ(lista.state(), ClientDataSet::State::Browse);
}

TEST_F(ClientDataSetTest, AValueTheCheckRefusesCancelsTheRowsEditAndNamesTheField) {
    acrescentar(1, "A");
    // Refuses a text of more than 4 bytes and a negative price.
    lista.setValueCheck([](std::size_t campo, const Value& valor) -> const char* {
        // The check returns the reason that goes into the message, or null to accept the value.
        // size() counts bytes, so this limit is not the field's width in characters.
        if (const auto* texto = std::get_if<std::string>(&valor); texto && texto->size() > 4)
            return "is too long";
        if (const auto* preco = std::get_if<double>(&valor); preco && *preco < 0)
            return campo == 2 ? "is below 0" : "is in the wrong field";
        return nullptr;
    });
    // The clerk's text is quoted, and seen before it is cut to its field.
    EXPECT_EQ(classe([&] { lista.editCell(0, "Produto", "WXYZW"); }),
              "EDatabaseError: 'WXYZW' is too long (field Produto)");
    EXPECT_EQ(classe([&] { lista.editCell(0, "Preco", "-2,5"); }),
              "EDatabaseError: '-2,5' is below 0 (field Preco)");
    EXPECT_EQ(lista.cellText(0, "Produto"), "A");
    EXPECT_EQ(lista.cellText(0, "Preco"), "");
    // An edit gives the row its old values back; an appended row is dropped, not posted later.
    lista.edit();
    // Codigo was already changed to 2 when the price is refused; the whole row's edit is undone,
    // so the first row is still Codigo 1 below.
    lista.setInteger("Codigo", 2);
    EXPECT_EQ(classe([&] { lista.setFloat("Preco", -1e300); }),
              "EDatabaseError: '-1e+300' is below 0 (field Preco)");
    EXPECT_EQ(lista.state(), ClientDataSet::State::Browse);
    lista.append();
    lista.setInteger("Codigo", 3);
    // The refusal drops the appended row with Codigo 3. Were it still pending, the append for
    // Codigo 4 could post it and the list would hold three rows.
    EXPECT_NE(classe([&] { lista.setString("Produto", "ABCDE"); }), "no error");
    acrescentar(4, "D");
    ASSERT_EQ(lista.recordCount(), 2);
    EXPECT_EQ(lista.rows()[0], (Row{1, std::string("A"), std::monostate{}}));
    EXPECT_EQ(lista.cellText(1, "Codigo"), "4");
    // Only the rows with Codigo 1 and 4 were posted.
    EXPECT_EQ(posts, 2);
    // Values it takes, emptying a field, and rows replaced whole go in.
    lista.editCell(0, "Preco", "0");
    lista.editCell(0, "Preco", "");
    lista.editCell(0, "Produto", "WXYZ");
    EXPECT_EQ(lista.cellText(0, "Produto"), "WXYZ");
    // Replaced rows do not go through the check: it would refuse both the 6-byte text and the
    // price of -1.
    lista.replaceRows({{5, std::string("ABCDEF"), -1.0}});
    EXPECT_EQ(lista.cellText(0, "Preco"), "-1");
}

} // namespace
} // namespace dataset
