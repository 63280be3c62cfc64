/*
 * Holds the state that the commands of one script share: dialogs, screen host, owned forms,
 * current location and counts. Construction registers the dialogs with the application and
 * destruction removes them again, so one session at a time should be active. Lookups go from a
 * reference to a form and then to a control, throwing ScriptError when a step finds nothing.
 * check() and fail() only count and print, so the caller carries on after them.
 */
#include "host/script/session.h"

#include "platform/os/clock.h"
#include "platform/os/ini_file.h"
#include "platform/os/program_folder.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/script_error.h"

#include <ostream>

namespace script {
namespace {

// The search resumes after the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, or it would match forever.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

} // namespace

Session::Session(SessionSettings settings, std::ostream& out)
    : home_(std::move(settings.home)), openPassword_(std::move(settings.password)), out_(out) {
    // "/srv/app//" becomes "/srv/app", while a lone "/" is kept.
    while (home_.size() > 1 && home_.back() == '/')
        home_.pop_back();
    ui::Application::instance().setDialogs(&dialogs_);
}

Session::~Session() {
    // The screen and the runner's forms go before the dialogs they show through.
    host_.reset();
    forms_.clear();
    // The application holds a pointer to dialogs_, so it is cleared before that member is
    // destroyed.
    ui::Application::instance().setDialogs(nullptr);
    ui::Application::instance().setErrorHandler({});
}

ScriptHost& Session::host() {
    // hostMade_ records the attempt, not its success: a null host is not asked for again, and each
    // call then throws.
    if (!hostMade_) {
        host_ = makeScriptHost();
        hostMade_ = true;
    }
    if (!host_)
        throw ui::ScriptError("calc-script has no main screen built in yet");
    return *host_;
}

void Session::closeScreen() {
    // Tests host_ directly instead of calling host(), so closing neither creates a host nor throws
    // for want of one.
    if (host_)
        host_->closeIfOpen();
}

void Session::adopt(std::unique_ptr<ui::Form> form) {
    forms_.push_back(std::move(form));
}

std::string Session::databaseLocation(std::string_view key) const {
    const os::IniFile config(os::programFolder() + "dbconfig.ini");
    // The empty default makes a missing key and an empty one end in the same error.
    std::string location = config.readString("DB", key, "");
    if (location.empty())
        throw ui::ScriptError("dbconfig.ini of " + home_ + " has no location for " +
                              std::string(key));
    return location;
}

std::string Session::expand(std::string_view word) const {
    std::string text(word);
    if (text.find('{') == std::string::npos)
        return text;
    // The home folder goes in last, so a "{today}" within its path stays as it is. Unknown names
    // in braces are left unchanged.
    replaceAll(text, "{today}", os::formatDate(os::today()));
    replaceAll(text, "{home}", home_);
    return text;
}

ui::Form& Session::topForm() const {
    ui::Form* top = ui::Application::instance().topForm();
    if (top == nullptr)
        throw ui::ScriptError("no form is open");
    return *top;
}

ui::Form& Session::formOf(std::string_view reference) const {
    const auto colon = reference.find(':');
    if (colon == std::string_view::npos)
        return topForm();
    const std::string_view name = reference.substr(0, colon);
    ui::Form* form = ui::Application::instance().findForm(name);
    if (form == nullptr)
        throw ui::ScriptError("no open form " + std::string(name));
    return *form;
}

ui::Control& Session::control(std::string_view reference) const {
    ui::Form& form = formOf(reference);
    // Only the first colon separates: "TFormTeste:eNome" looks for eNome in TFormTeste, and a
    // later colon would belong to the control name.
    const auto colon = reference.find(':');
    const std::string_view name =
        colon == std::string_view::npos ? reference : reference.substr(colon + 1);
    ui::Control* found = form.find(name);
    if (found == nullptr)
        throw ui::ScriptError(form.name() + " has no control " + std::string(name));
    return *found;
}

void Session::check(bool ok, const std::string& expected, const std::string& actual) {
    if (ok) {
        ++passed_;
        return;
    }
    fail("expected " + expected + ", got " + actual);
}

void Session::fail(const std::string& what) {
    ++failed_;
    out_ << location_.file << ":" << location_.line << ": " << what << "\n";
}

// Line breaks are spelled out so that a failure stays on one output line.
std::string quote(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out + "\"";
}

} // namespace script
