/*
 * Stands in for the clerk at every box the screen opens. Queued answers and files are used up from
 * the front; whatever the queues do not cover gets a default or a cancel, and its text is kept
 * until take() hands it over.
 */
#include "host/lote/unattended_dialogs.h"

#include "platform/ui/form.h"

#include <utility>

namespace lote {
namespace {

/// The button a box gives when the clerk only presses Enter.
ui::Answer defaultAnswer(const ui::Message& message) {
    // The message's own default counts only if the box has that button; otherwise the affirmative
    // one is chosen.
    if (message.defaultAnswer && ui::offers(message.buttons, *message.defaultAnswer))
        return *message.defaultAnswer;
    switch (message.buttons) {
    case ui::MessageButtons::Ok:
    case ui::MessageButtons::OkCancel:
        return ui::Answer::Ok;
    case ui::MessageButtons::YesNo:
    case ui::MessageButtons::YesNoCancel:
        return ui::Answer::Yes;
    }
    return ui::Answer::Ok;
}

} // namespace

// Clears the error mark along with the texts, so errorShown() must be read before this call.
std::vector<std::string> UnattendedDialogs::take() {
    errorShown_ = false;
    return std::exchange(kept_, {});
}

void UnattendedDialogs::keep(std::string text) {
    kept_.push_back(std::move(text));
}

ui::Answer UnattendedDialogs::message(const ui::Message& message) {
    // A plain OK box never uses up a queued answer, so an unexpected notice cannot shift the
    // planned ones.
    if (message.buttons == ui::MessageButtons::Ok) {
        errorShown_ = errorShown_ || message.type == ui::MessageType::Error;
        keep(message.text);
        return ui::Answer::Ok;
    }
    // An answer the box does not offer stays queued for a later question.
    if (!answers_.empty() && ui::offers(message.buttons, answers_.front())) {
        const ui::Answer answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    const ui::Answer answer = defaultAnswer(message);
    keep(message.text + " [" + std::string(ui::answerName(answer)) + "]");
    return answer;
}

std::optional<std::string> UnattendedDialogs::input(const ui::InputRequest& request) {
    keep(request.prompt + " [Cancel]");
    return std::nullopt;
}

std::optional<std::string> UnattendedDialogs::openFile(const ui::FileRequest& request) {
    if (files_.empty()) {
        keep(request.title + " [Cancel]");
        return std::nullopt;
    }
    std::string path = std::move(files_.front());
    files_.pop_front();
    return path;
}

void UnattendedDialogs::runModal(ui::Form& form) {
    if (modalDriver_)
        modalDriver_(form);
    // Covers both a missing driver and one that returned without setting a result.
    if (form.modalResult() == ui::ModalResult::None)
        form.setModalResult(ui::ModalResult::Cancel);
}

} // namespace lote
