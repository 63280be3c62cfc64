/*
 * Answers dialogs from three first-in, first-out queues and keeps a record of them in shown_.
 * Message, input and file dialogs are recorded before their queue is looked at, so one that fails
 * is on record too. Every failure goes through fail, which throws, so the code after such a call
 * runs only when the dialog could be answered.
 */
#include "platform/ui/scripted_dialogs.h"

#include "platform/ui/form.h"
#include "platform/ui/script_error.h"

#include <algorithm>
#include <utility>

namespace ui {
namespace {

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string describeChoice(const char* command, const std::optional<std::string>& choice) {
    // An empty optional stands for a cancelled dialog, so "input" gives input-cancel, while a
    // queued empty text still gives input "".
    if (!choice)
        return std::string(command) + "-cancel";
    return std::string(command) + " " + quoted(*choice);
}

/// Message and input boxes wait for an expect-message; an open-file dialog answered from the
/// queue is checked by that answer.
bool awaitsCheck(const ShownDialog& dialog) {
    return !dialog.checked && dialog.type != ShownDialog::Type::OpenFile;
}

} // namespace

const ShownDialog* ScriptedDialogs::takeUnchecked() {
    const auto found = std::find_if(shown_.begin(), shown_.end(), awaitsCheck);
    if (found == shown_.end())
        return nullptr;
    found->checked = true;
    // Points into shown_, so it holds only until the next dialog is appended.
    return &*found;
}

int ScriptedDialogs::uncheckedCount() const {
    return static_cast<int>(std::count_if(shown_.begin(), shown_.end(), awaitsCheck));
}

std::vector<std::string> ScriptedDialogs::unusedAnswers() const {
    std::vector<std::string> unused;
    for (const Answer answer : answers_)
        unused.push_back("answer " + std::string(answerName(answer)));
    for (const auto& text : inputs_)
        unused.push_back(describeChoice("input", text));
    for (const auto& path : files_)
        unused.push_back(describeChoice("choose-file", path));
    return unused;
}

void ScriptedDialogs::clearQueues() {
    answers_.clear();
    inputs_.clear();
    files_.clear();
}

std::optional<std::string> ScriptedDialogs::takeFailure() {
    return std::exchange(failure_, {});
}

Answer ScriptedDialogs::message(const Message& message) {
    shown_.push_back(
        {ShownDialog::Type::Message, message.text, message.caption, message.type, message.buttons});
    if (message.buttons == MessageButtons::Ok) {
        // A queued Yes is left for a later question; only an Ok at the front is used up.
        if (!answers_.empty() && answers_.front() == Answer::Ok)
            answers_.pop_front();
        return Answer::Ok;
    }
    const std::string box = "the message box " + quoted(message.text) + " (" +
                            std::string(buttonsName(message.buttons)) + ")";
    if (answers_.empty())
        fail(box + " arrived without a queued answer");
    const Answer answer = answers_.front();
    // Tested before the pop, so an answer that does not fit stays at the front and unusedAnswers
    // still lists it.
    if (!offers(message.buttons, answer))
        fail("answer " + std::string(answerName(answer)) + " does not fit " + box);
    answers_.pop_front();
    return answer;
}

std::optional<std::string> ScriptedDialogs::input(const InputRequest& request) {
    shown_.push_back({ShownDialog::Type::Input, request.prompt, request.caption});
    if (inputs_.empty())
        fail("the input box " + quoted(request.prompt) + " arrived without a queued input");
    // Moved out first, because pop_front destroys the element.
    auto text = std::move(inputs_.front());
    inputs_.pop_front();
    return text;
}

std::optional<std::string> ScriptedDialogs::openFile(const FileRequest& request) {
    shown_.push_back({ShownDialog::Type::OpenFile, request.title, request.title});
    shown_.back().fileName = request.fileName;
    if (files_.empty())
        fail("the open-file dialog " + quoted(request.title) +
             " arrived without a queued choose-file");
    shown_.back().checked = true;
    auto path = std::move(files_.front());
    files_.pop_front();
    return path;
}

void ScriptedDialogs::runModal(Form& form) {
    if (!modalDriver_)
        fail("the modal form " + form.name() + " was shown with nothing to drive it");
    modalDriver_(form);
    // The driver has returned by now, so None means nothing gave the form a result.
    if (form.modalResult() == ModalResult::None)
        fail("the modal form " + form.name() + " was left open");
}

void ScriptedDialogs::fail(std::string what) {
    // Only the first failure is kept until takeFailure empties failure_, so a later one that
    // follows from it cannot replace it.
    if (!failure_)
        failure_ = what;
    throw ScriptError(what);
}

} // namespace ui
