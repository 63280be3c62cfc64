/*
 * Names and checks the answers of message boxes, and passes the screens' dialog calls on to the
 * Dialogs object held by the Application. The free functions show nothing themselves; they fill in
 * a request and return what that object answers, so the same screen code runs against real or
 * scripted dialogs.
 */
#include "platform/ui/dialogs.h"

#include "platform/ui/application.h"

#include <algorithm>
#include <cctype>

namespace ui {

Dialogs::~Dialogs() = default;

std::string_view answerName(Answer answer) {
    switch (answer) {
    case Answer::Ok:
        return "OK";
    case Answer::Cancel:
        return "Cancel";
    case Answer::Yes:
        return "Yes";
    case Answer::No:
        return "No";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

std::optional<Answer> answerFromName(std::string_view name) {
    for (const Answer answer : {Answer::Ok, Answer::Cancel, Answer::Yes, Answer::No}) {
        const std::string_view known = answerName(answer);
        // With both ends given, std::equal also compares the lengths, so "Ye" and "Yes " match
        // nothing. The casts are needed because std::tolower is undefined for a negative char.
        if (std::equal(known.begin(), known.end(), name.begin(), name.end(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            }))
            return answer;
    }
    return std::nullopt;
}

std::string_view buttonsName(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return "OK";
    case MessageButtons::OkCancel:
        return "OK/Cancel";
    case MessageButtons::YesNo:
        return "Yes/No";
    case MessageButtons::YesNoCancel:
        return "Yes/No/Cancel";
    }
    return "?";
}

bool offers(MessageButtons buttons, Answer answer) {
    switch (buttons) {
    case MessageButtons::Ok:
        return answer == Answer::Ok;
    case MessageButtons::OkCancel:
        return answer == Answer::Ok || answer == Answer::Cancel;
    case MessageButtons::YesNo:
        return answer == Answer::Yes || answer == Answer::No;
    case MessageButtons::YesNoCancel:
        // OK is the one answer this box lacks, so a new Answer value would count as offered here
        // until this line is changed.
        return answer != Answer::Ok;
    }
    return false;
}

Answer messageBox(Message message) {
    Application& application = Application::instance();
    // The message is taken by value, so the title can be filled in without touching the caller's
    // copy.
    if (message.caption.empty())
        message.caption = application.title();
    return application.dialogs().message(message);
}

void showMessage(std::string text) {
    messageBox(Message{.text = std::move(text)});
}

std::optional<std::string> inputBox(std::string caption, std::string prompt,
                                    std::string defaultText) {
    return Application::instance().dialogs().input(
        {std::move(caption), std::move(prompt), std::move(defaultText)});
}

std::optional<std::string> openFileDialog(FileRequest request) {
    return Application::instance().dialogs().openFile(request);
}

} // namespace ui
