/*
 * Tests the dialogs as a script drives them: a test queues its answers, inputs and file names
 * first, then opens a box, which takes a fitting entry and is recorded for checking afterwards. A
 * modal form runs a driver function in place of the clerk. A script that does not fit what is
 * shown ends in a ScriptError, which the application's error handling must let through. The last
 * test covers the nesting of the wait cursor.
 */
#include "form_fixture.h"
#include "platform/error.h"
#include "platform/ui/button.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/edit.h"
#include "platform/ui/script_error.h"

using ui::Answer;
using ui::Kind;
using ui::MessageButtons;
using ui::MessageType;

namespace {

using ScriptedDialogs = FormFixture;

TEST_F(ScriptedDialogs, AnswersQuestionsFromTheQueueAndRecordsWhatWasShown) {
    // No is queued before the message, yet the question gets it: an OK box passes over an answer
    // that does not fit it.
    dialogs.queueAnswer(Answer::No);
    ui::showMessage("Lista Salva");
    const Answer answer = ui::messageBox({.text = "Confirma limpar lista ativa?",
                                          .caption = "Confirmação",
                                          .type = MessageType::Confirmation,
                                          .buttons = MessageButtons::YesNo});
    EXPECT_EQ(answer, Answer::No);
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[1].caption, "Confirmação");
    EXPECT_EQ(dialogs.shown()[1].buttons, MessageButtons::YesNo);

    // Boxes are handed out oldest first, and each take lowers the unchecked count; looking through
    // shown() does not. With two boxes recorded, one take leaves 1 and a third take gives null.
    const ui::ShownDialog* first = dialogs.takeUnchecked();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text, "Lista Salva");
    EXPECT_EQ(dialogs.uncheckedCount(), 1);
    EXPECT_EQ(dialogs.takeUnchecked()->text, "Confirma limpar lista ativa?");
    EXPECT_EQ(dialogs.takeUnchecked(), nullptr);
}

TEST_F(ScriptedDialogs, AQuestionWithoutAnAnswerFailsEvenWhenAHandlerSwallowsIt) {
    try {
        ui::messageBox({.text = "Deseja remover?", .buttons = MessageButtons::YesNo});
        FAIL() << "no answer was queued";
    } catch (const ui::ScriptError& error) {
        EXPECT_STREQ(
            error.what(),
            "the message box \"Deseja remover?\" (Yes/No) arrived without a queued answer");
    }
    // The failure is kept as well as thrown, so a catch like the one above cannot hide it. Taking
    // it also clears it, hence nothing the second time.
    EXPECT_TRUE(dialogs.takeFailure().has_value());
    EXPECT_FALSE(dialogs.takeFailure().has_value());

    // A queued answer must be one of the box's own buttons: OK on a Yes/No box throws instead of
    // passing for Yes.
    dialogs.queueAnswer(Answer::Ok);
    EXPECT_THROW(ui::messageBox({.text = "Sim ou não?", .buttons = MessageButtons::YesNo}),
                 ui::ScriptError);
    EXPECT_EQ(*dialogs.takeFailure(),
              "answer OK does not fit the message box \"Sim ou não?\" (Yes/No)");
}

TEST_F(ScriptedDialogs, InputAndFileDialogsTakeTheirOwnQueues) {
    dialogs.queueInput("abril");
    // A queued nullopt is a reply like any other and inputBox returns it. An empty queue is
    // different: the second openFileDialog below throws.
    dialogs.queueInput(std::nullopt);
    dialogs.queueFile("/tmp/lista.xml");
    EXPECT_EQ(ui::inputBox("Salvar Arquivo", "Digite o nome do arquivo a ser salvo"), "abril");
    EXPECT_EQ(ui::inputBox("Salvar Arquivo", "Digite o nome"), std::nullopt);
    EXPECT_EQ(ui::openFileDialog({.title = "Abrir"}), "/tmp/lista.xml");
    EXPECT_THROW(ui::openFileDialog({.title = "Abrir"}), ui::ScriptError);
    EXPECT_EQ(dialogs.shown()[0].text, "Digite o nome do arquivo a ser salvo");
    EXPECT_EQ(dialogs.shown()[0].caption, "Salvar Arquivo");
}

TEST_F(ScriptedDialogs, AnOkBoxTakesAQueuedOkButLeavesOtherAnswers) {
    dialogs.queueAnswer(Answer::Ok);
    dialogs.queueAnswer(Answer::Yes);
    ui::showMessage("um");
    // Yes is now at the front and does not fit, so this box closes without it and without an
    // error; the leftover is then reported as unused.
    ui::showMessage("dois");
    EXPECT_EQ(dialogs.unusedAnswers(), (std::vector<std::string>{"answer Yes"}));
}

TEST_F(ScriptedDialogs, AModalFormRunsItsDriverAndReturnsTheResult) {
    auto& main = makeForm({{.kind = Kind::Edit, .name = "eCodigo"}}, "TFormPrincipal");
    auto& flags = makeForm(
        {{.kind = Kind::Edit, .name = "eFlag1"},
         {.kind = Kind::Button, .name = "btOk", .text = "Ok", .modalResult = ui::ModalResult::Ok}},
        "TFormFlags");
    std::vector<std::string> seen;
    flags.onClose = [&] { seen.push_back("close"); };
    // showModal calls the driver while the form is on top, so the driver has to close the form
    // before it returns.
    dialogs.setModalDriver([&](ui::Form& form) {
        seen.push_back("top " + ui::Application::instance().topForm()->name());
        form.get<ui::Edit>("eFlag1").setText("12");
        // The button's modalResult ends the modal run and becomes the return value of showModal,
        // after onClose has run.
        form.control("btOk").clerkClick();
    });
    main.show();
    EXPECT_EQ(flags.showModal(), ui::ModalResult::Ok);
    EXPECT_EQ(seen, (std::vector<std::string>{"top TFormFlags", "close"}));
    EXPECT_FALSE(flags.visible());
    EXPECT_EQ(ui::Application::instance().topForm(), &main);
    // Closing only hides the form, so what the driver typed can still be read.
    EXPECT_EQ(flags.control("eFlag1").text(), "12");
    main.hide();
}

TEST_F(ScriptedDialogs, AModalFormLeftOpenFailsAndIsHidden) {
    auto& flags = makeForm({}, "TFormFlags");
    // This driver returns without a result. showModal throws, but first hides the form and ends
    // its modal state.
    dialogs.setModalDriver([](ui::Form&) {});
    EXPECT_THROW(flags.showModal(), ui::ScriptError);
    EXPECT_FALSE(flags.visible());
    EXPECT_FALSE(flags.modal());
}

TEST_F(ScriptedDialogs, DispatchHandsErrorsToTheHandlerButNeverScriptErrors) {
    std::vector<std::string> handled;
    auto& application = ui::Application::instance();
    application.setErrorHandler([&](const std::exception& error) {
        handled.push_back(platform::errorClassName(error) + ": " + error.what());
    });
    application.dispatch([] { throw platform::Error("EConvertError", "'x' is not a number"); });
    EXPECT_EQ(handled, (std::vector<std::string>{"EConvertError: 'x' is not a number"}));
    EXPECT_THROW(application.dispatch([] { throw ui::ScriptError("no answer"); }), ui::ScriptError);
    // The handler refers to the local vector, so it must be gone before the test ends. Without a
    // handler, dispatch lets ordinary errors out too.
    application.setErrorHandler({});
    EXPECT_THROW(application.dispatch([] { throw std::runtime_error("sem handler"); }),
                 std::runtime_error);
}

TEST(WaitCursor, NestsAndResets) {
    auto& application = ui::Application::instance();
    {
        ui::WaitCursor outer;
        ui::WaitCursor inner;
        EXPECT_TRUE(application.waitCursor());
    }
    EXPECT_FALSE(application.waitCursor());
    application.beginWaitCursor();
    application.beginWaitCursor();
    // One reset undoes both begins at once, where endWaitCursor would be needed twice.
    application.resetCursor();
    EXPECT_FALSE(application.waitCursor());
    application.endWaitCursor(); // never below zero
    // Had the extra end taken the count to -1, this begin would only bring it back to 0 and the
    // wait cursor would stay off.
    application.beginWaitCursor();
    EXPECT_TRUE(application.waitCursor());
    application.endWaitCursor();
}

} // namespace
