#pragma once

#include "qtview/form_view.h"

#include <QColor>
#include <string>
#include <vector>

namespace qtview::test {

/// The edit-like controls of the view's form (edits, numeric and spin edits, dates) whose line
/// edit shows another selection than a Windows edit would: the model's focused control, in an
/// active window (or where none is active), its own selection; every other control none. One entry
/// per such control, "eNF shows 0+4, not 0+0" (start+length).
std::vector<std::string> selectionsNotAsTheModel(const FormView& view);

/// The colour a widget's face is drawn in, read from its picture just inside the frame (where
/// no text of a one-line field reaches).
QColor drawnFace(QWidget& widget);

} // namespace qtview::test
