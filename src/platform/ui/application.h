#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class Dialogs;
class Form;

/// The one application object of the process, as the Windows platform has: the dialogs in use,
/// the open forms, the application-wide error handler, event dispatch and the wait cursor.
class Application {
public:
    using ErrorHandler = std::function<void(const std::exception& error)>;

    static Application& instance();

    /// The dialogs in use; throws ScriptError when none were set.
    Dialogs& dialogs() const;
    /// Makes `dialogs` (not owned) the dialogs in use; null removes them.
    void setDialogs(Dialogs* dialogs) { dialogs_ = dialogs; }

    /// The title of plain message boxes.
    const std::string& title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }

    /// Installs the handler that receives every error no operation caught; empty removes it.
    void setErrorHandler(ErrorHandler handler) { errorHandler_ = std::move(handler); }
    bool hasErrorHandler() const { return static_cast<bool>(errorHandler_); }
    /// Runs one event from outside (a script command, the clerk's input in the view). An
    /// exception that escapes goes to the error handler; without a handler, and always for a
    /// ScriptError, it propagates to the caller.
    void dispatch(const std::function<void()>& event);

    /// Lets pending window messages run (MostrarStatus): the view's hook, nothing headless.
    void processEvents();
    void setProcessEventsHook(std::function<void()> hook) { processEventsHook_ = std::move(hook); }

    /// The hourglass: begin and end nest; the cursor is busy while the count is above 0.
    void beginWaitCursor();
    /// Ends one begin; never goes below 0.
    void endWaitCursor();
    /// Back to the normal cursor whatever the count ("the mouse cursor returns to normal").
    void resetCursor();
    bool waitCursor() const { return waitCursorCount_ > 0; }
    /// Called with true when the cursor becomes busy and false when it is normal again.
    void setCursorHook(std::function<void(bool busy)> hook) { cursorHook_ = std::move(hook); }

    /// The system beep.
    void beep();

    /// The visible forms, topmost first.
    const std::vector<Form*>& openForms() const { return openForms_; }
    /// The topmost visible form, null when none.
    Form* topForm() const;
    /// The open form of that name, topmost first; null when none.
    Form* findForm(std::string_view name) const;

private:
    friend class Form;
    Application() = default;

    void formShown(Form& form);
    void formHidden(Form& form);

    Dialogs* dialogs_ = nullptr;
    std::string title_;
    ErrorHandler errorHandler_;
    std::function<void()> processEventsHook_;
    std::function<void(bool)> cursorHook_;
    int waitCursorCount_ = 0;
    std::vector<Form*> openForms_;
};

/// Shows the wait cursor for the life of the object.
class WaitCursor {
public:
    WaitCursor() { Application::instance().beginWaitCursor(); }
    ~WaitCursor() { Application::instance().endWaitCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace ui
