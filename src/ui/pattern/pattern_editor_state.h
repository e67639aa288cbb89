#pragma once
// State that the pattern editors share with the main window.
#include <array>
#include <cstdint>

namespace QTNMAIN {

// The editors' working copy of the response level, per mechanism kind.
extern std::array<int16_t, 13> gRespSelect;
// The settling-time dialog: -1 while it is open or after Cancel, 0 after OK.
extern int16_t gSettleDlgState;
void ResetPatternEditorState();

}  // namespace QTNMAIN

namespace FormCtrls {

// 1 while a pattern editor is open: a second one is refused.
extern int16_t gPatternDlgOpen;

}  // namespace FormCtrls
