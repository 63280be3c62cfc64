#pragma once

namespace qtview {

/// Qt's own texts (the file dialog, message boxes, the calendar, standard buttons) in
/// Brazilian Portuguese, as the clerk's screens are, whatever the system's locale: installs
/// Qt's qtbase_pt_BR translation into the running application and makes pt_BR the default
/// locale. Once per application, also when both the host and the plug-in ask. False when the
/// translation is not installed (qt6-translations-l10n): Qt's texts then stay in English.
bool speakBrazilianPortuguese();

} // namespace qtview
