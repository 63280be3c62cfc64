#pragma once

namespace qtview {

/// Makes ui::Application use Qt: the Qt dialogs, processEvents that lets pending window
/// messages run (and so repaints a status text at once), and the wait cursor as Qt's override
/// cursor; Qt's own texts in Brazilian Portuguese. Calling it again changes nothing.
void useQt();

} // namespace qtview
