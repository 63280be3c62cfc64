#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ui {

class Form;

/// The icon of a message box; None is the plain box (ShowMessage).
enum class MessageType { None, Information, Warning, Error, Confirmation };
/// The buttons of a message box.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
/// The button the clerk pressed.
enum class Answer { Ok, Cancel, Yes, No };

/// A message box as the clerk sees it.
struct Message {
    std::string text{};
    /// Empty: the application's title.
    std::string caption{};
    MessageType type = MessageType::None;
    MessageButtons buttons = MessageButtons::Ok;
    /// Unset: the first button.
    std::optional<Answer> defaultAnswer{};
};

/// An input box: a caption, a prompt and the text it starts with.
struct InputRequest {
    std::string caption{};
    std::string prompt{};
    std::string defaultText{};
};

/// An open-file dialog.
struct FileRequest {
    std::string title{};
    /// As the Windows dialog writes it: "description|pattern|description|pattern".
    std::string filter{};
    std::string initialFolder{};
    std::string defaultExtension{};
    /// The file the dialog starts on (its folder and name); empty: none.
    std::string fileName{};
};

/// Every dialog of the module goes through one of these: the Qt view shows real dialogs,
/// ScriptedDialogs answers from queues.
class Dialogs {
public:
    virtual ~Dialogs();

    /// Shows a message box and returns the button pressed (Ok for a box with only OK).
    virtual Answer message(const Message& message) = 0;
    /// Shows an input box; the text entered, nothing when cancelled.
    virtual std::optional<std::string> input(const InputRequest& request) = 0;
    /// Shows an open-file dialog; the path chosen, nothing when cancelled.
    virtual std::optional<std::string> openFile(const FileRequest& request) = 0;
    /// Runs the modal loop of `form`: returns once the form's modal result is not None.
    virtual void runModal(Form& form) = 0;
};

/// The buttons' names as scripts and records write them: "OK", "Cancel", "Yes", "No".
std::string_view answerName(Answer answer);
/// The answer of that name (case as above); nothing for any other text.
std::optional<Answer> answerFromName(std::string_view name);
/// "OK", "OK/Cancel", "Yes/No", "Yes/No/Cancel".
std::string_view buttonsName(MessageButtons buttons);
/// True when the box has a button for `answer`.
bool offers(MessageButtons buttons, Answer answer);

// The calls the screens make; they go through the Application's Dialogs.

/// A message box; an empty caption becomes the application's title.
Answer messageBox(Message message);
/// The plain box with only OK (ShowMessage).
void showMessage(std::string text);
/// An input box; nothing when cancelled.
std::optional<std::string> inputBox(std::string caption, std::string prompt,
                                    std::string defaultText = {});
/// An open-file dialog; nothing when cancelled.
std::optional<std::string> openFileDialog(FileRequest request);

} // namespace ui
