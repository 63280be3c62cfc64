#pragma once

namespace script {

class Session;

/// Opens the runner's own test form TFormTeste (one of every kind of control, with handlers
/// that show in lblStatus what ran) and its modal dialog TFormTesteDialogo; the session keeps
/// them. While it is open, errors go to a handler that shows them in an error box.
void openDemoForm(Session& session);

} // namespace script
