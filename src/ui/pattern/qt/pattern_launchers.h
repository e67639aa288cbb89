#pragma once
// The launchers of the two pattern editors and of the positioning editor's
// settling-time dialog.
#include <QWidget>

namespace FormCtrls {

// Opens the positioning editor over `owner`; true when OK stored a changed
// pattern. Refused (false, nothing shown) while a pattern editor is open.
bool ShowPosPatternForm(QWidget* owner);
// Opens the speed-pattern editor over `owner`; true when OK stored a changed
// pattern. Refused (false, nothing shown) while a pattern editor is open.
bool ShowSpeedPatternForm(QWidget* owner);
// Opens the settling-time dialog over the positioning editor `owner`; its
// results reach the editor through the shared settling times.
void ShowPaternForm(QWidget* owner);

}  // namespace FormCtrls
