#pragma once
// The launchers of the positioning editor and of its settling-time dialog.
#include <QWidget>

namespace FormCtrls {

// Opens the positioning editor over `owner`; true when OK stored a changed
// pattern. Refused (false, nothing shown) while a pattern editor is open.
bool ShowPosPatternForm(QWidget* owner);
// Opens the settling-time dialog over the positioning editor `owner`; its
// results reach the editor through the shared settling times.
void ShowPaternForm(QWidget* owner);

}  // namespace FormCtrls
