#pragma once

#include "platform/ui/dialogs.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

/// One dialog as the clerk saw it.
struct ShownDialog {
    enum class Type { Message, Input, OpenFile };
    Type type = Type::Message;
    /// The message, the input box's prompt or the file dialog's title.
    std::string text{};
    std::string caption{};
    MessageType messageType = MessageType::None;
    MessageButtons buttons = MessageButtons::Ok;
    bool checked = false;
    /// The file an open-file dialog started on.
    std::string fileName{};
};

/// Dialogs that answer from queues and record everything they showed. A box with only OK
/// needs no answer (it takes a queued OK when that is next); a question, input or file dialog
/// without a queued answer, or with an answer it has no button for, throws ScriptError naming
/// the dialog's text, and the failure is also kept for takeFailure, so a handler that swallows
/// errors cannot hide it.
class ScriptedDialogs : public Dialogs {
public:
    /// The answer to the next message box.
    void queueAnswer(Answer answer) { answers_.push_back(answer); }
    /// The text for the next input box; nothing cancels it.
    void queueInput(std::optional<std::string> text) { inputs_.push_back(std::move(text)); }
    /// The choice for the next open-file dialog; nothing cancels it.
    void queueFile(std::optional<std::string> path) { files_.push_back(std::move(path)); }
    /// What runs a modal form: it must set the form's modal result. Without one, a modal form
    /// throws ScriptError.
    void setModalDriver(std::function<void(Form&)> driver) { modalDriver_ = std::move(driver); }

    /// Every dialog shown, oldest first.
    const std::vector<ShownDialog>& shown() const { return shown_; }
    /// The oldest message or input box not yet checked, now marked checked; null when all
    /// are. Open-file dialogs are never returned: the queued choice that answered one checked it.
    const ShownDialog* takeUnchecked();
    /// How many message and input boxes are not yet checked.
    int uncheckedCount() const;
    /// The queued answers, inputs and file choices nobody used, described ("answer Yes").
    std::vector<std::string> unusedAnswers() const;
    /// Drops every queued answer.
    void clearQueues();
    /// The first failure since the last call, and forgets it; nothing when there was none.
    std::optional<std::string> takeFailure();

    Answer message(const Message& message) override;
    std::optional<std::string> input(const InputRequest& request) override;
    std::optional<std::string> openFile(const FileRequest& request) override;
    void runModal(Form& form) override;

private:
    [[noreturn]] void fail(std::string what);

    std::deque<Answer> answers_;
    std::deque<std::optional<std::string>> inputs_;
    std::deque<std::optional<std::string>> files_;
    std::function<void(Form&)> modalDriver_;
    std::vector<ShownDialog> shown_;
    std::optional<std::string> failure_;
};

} // namespace ui
