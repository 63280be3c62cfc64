// Answers for the dialogs to come and expectations on the dialogs shown.

#include "host/script/commands.h"
#include "host/script/session.h"
#include "platform/ui/script_error.h"

namespace script {
namespace {

// The handlers here index args without testing its size; they rely on the argument counts given in
// the table below.
void answerCommand(Session& session, const Arguments& args) {
    // The name is resolved before anything is queued, so an unknown answer leaves the queue as it
    // was.
    const auto answer = ui::answerFromName(args[0]);
    if (!answer)
        throw ui::ScriptError("answer takes Yes, No, OK or Cancel, not " + quote(args[0]));
    session.dialogs().queueAnswer(*answer);
}

void inputCommand(Session& session, const Arguments& args) {
    session.dialogs().queueInput(args[0]);
}

// A cancel is queued as nullopt, which keeps it distinct from the empty text that input "" queues.
void inputCancelCommand(Session& session, const Arguments&) {
    session.dialogs().queueInput(std::nullopt);
}

void chooseFileCommand(Session& session, const Arguments& args) {
    session.dialogs().queueFile(args[0]);
}

void chooseFileCancelCommand(Session& session, const Arguments&) {
    session.dialogs().queueFile(std::nullopt);
}

void expectMessageCommand(Session& session, const Arguments& args) {
    // The dialog is taken even when its text differs, so a failed expectation still uses it up and
    // the next one looks at another dialog.
    const ui::ShownDialog* shown = session.dialogs().takeUnchecked();
    session.check(shown != nullptr && shown->text == args[0], "the message " + quote(args[0]),
                  shown != nullptr ? "the message " + quote(shown->text) : "no message");
}

void expectNoMessageCommand(Session& session, const Arguments&) {
    std::string unchecked;
    // Draining the unchecked dialogs lets one failure list them all, as in "a", "b", and leaves
    // none for a later expect-message.
    while (const ui::ShownDialog* shown = session.dialogs().takeUnchecked())
        unchecked += (unchecked.empty() ? "" : ", ") + quote(shown->text);
    session.check(unchecked.empty(), "no message", unchecked);
}

constexpr CommandSpec commands[] = {
    {"answer", 1, 1, answerCommand, "answer Yes|No|OK|Cancel"},
    {"input", 1, 1, inputCommand, "input TEXT"},
    {"input-cancel", 0, 0, inputCancelCommand, "input-cancel"},
    {"choose-file", 1, 1, chooseFileCommand, "choose-file PATH"},
    {"choose-file-cancel", 0, 0, chooseFileCancelCommand, "choose-file-cancel"},
    {"expect-message", 1, 1, expectMessageCommand, "expect-message TEXT"},
    {"expect-no-message", 0, 0, expectNoMessageCommand, "expect-no-message"},
};

} // namespace

std::span<const CommandSpec> dialogCommands() {
    return commands;
}

} // namespace script
