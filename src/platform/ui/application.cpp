/*
 * Keeps the state that forms share across the process and runs outside events under one outer
 * catch. The open forms are listed topmost first, so showing a form moves it to the front and
 * lookups read from there. The wait cursor is a nesting count, and its hook hears only the changes
 * between busy and normal.
 */
#include "platform/ui/application.h"

#include "platform/os/beep.h"
#include "platform/ui/form.h"
#include "platform/ui/script_error.h"

#include <algorithm>

namespace ui {

Application& Application::instance() {
    static Application application;
    return application;
}

Dialogs& Application::dialogs() const {
    if (dialogs_ == nullptr)
        throw ScriptError("a dialog was shown, but no dialogs are set up");
    return *dialogs_;
}

void Application::dispatch(const std::function<void()>& event) {
    try {
        event();
    } catch (const ScriptError&) {
        // Clauses are tried in order, so this one keeps a ScriptError from reaching the error
        // handler below.
        throw;
    } catch (const std::exception& error) {
        if (!errorHandler_)
            throw;
        errorHandler_(error);
    }
}

void Application::processEvents() {
    if (processEventsHook_)
        processEventsHook_();
}

void Application::beginWaitCursor() {
    // Two nested begins call the hook once with true; only the second end calls it with false.
    if (++waitCursorCount_ == 1 && cursorHook_)
        cursorHook_(true);
}

void Application::endWaitCursor() {
    if (waitCursorCount_ == 0)
        return;
    if (--waitCursorCount_ == 0 && cursorHook_)
        cursorHook_(false);
}

void Application::resetCursor() {
    if (waitCursorCount_ == 0)
        return;
    waitCursorCount_ = 0;
    if (cursorHook_)
        cursorHook_(false);
}

void Application::beep() {
    os::beep();
}

Form* Application::topForm() const {
    return openForms_.empty() ? nullptr : openForms_.front();
}

Form* Application::findForm(std::string_view name) const {
    const auto found = std::find_if(openForms_.begin(), openForms_.end(),
                                    [name](const Form* f) { return f->name() == name; });
    return found == openForms_.end() ? nullptr : *found;
}

void Application::formShown(Form& form) {
    // Erasing first keeps a form that is shown again from being listed twice.
    std::erase(openForms_, &form);
    openForms_.insert(openForms_.begin(), &form);
}

void Application::formHidden(Form& form) {
    std::erase(openForms_, &form);
}

} // namespace ui
