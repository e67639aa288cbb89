/*
 * Defines the editors' shared globals; the reset zeroes every kind's level, the dialog state and
 * the open flag.
 */
#include "ui/pattern/pattern_editor_state.h"

namespace QTNMAIN {

std::array<int16_t, 13> gRespSelect{};
int16_t gSettleDlgState = 0;

void ResetPatternEditorState() {
  gRespSelect.fill(0);
  gSettleDlgState = 0;
  FormCtrls::gPatternDlgOpen = 0;
}

}  // namespace QTNMAIN

namespace FormCtrls {

int16_t gPatternDlgOpen = 0;

}  // namespace FormCtrls
