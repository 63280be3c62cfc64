#pragma once

#include "platform/ui/dialogs.h"

#include <QString>

namespace qtview {

/// The dialogs of the module as real Qt dialogs over the active window: message boxes with
/// the given caption, icon, buttons (in Portuguese, as the clerk's Windows labels them) and
/// default button; input boxes; open-file dialogs; modal forms as modal dialogs.
class QtDialogs : public ui::Dialogs {
public:
    ui::Answer message(const ui::Message& message) override;
    std::optional<std::string> input(const ui::InputRequest& request) override;
    std::optional<std::string> openFile(const ui::FileRequest& request) override;
    void runModal(ui::Form& form) override;
};

/// A Windows filter ("Excel|*.xls;*.xlsx|Todos|*.*") as a Qt name filter list
/// ("Excel (*.xls *.xlsx);;Todos (*.*)"); an empty filter is every file.
QString qtFileFilter(const std::string& windowsFilter);

/// The text of a message as Qt shows it: Windows line breaks ("\r\n", "\r") become "\n".
QString messageText(const std::string& text);

} // namespace qtview
