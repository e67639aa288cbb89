#pragma once
// The inputs that only the main window judges before a sizing run: the
// parameters of the winding machines and of the kind-10 axis, and the speed
// segments of kind 10.
#include <cstdint>

struct MechRecord;

namespace uimain {

struct CalculateInputCheck {
  // 0 when the record passes; else the number reported.
  int32_t number = 0;
  // True: a calculation error (QTNMAIN::ShowErrMsg); false: a numbered text
  // of the language list (CPrjManager::ErrorMessage).
  bool calcError = false;
};

// The first failing check of the record of kind `kind`, in their order. A
// parameter or speed text that is not a number fails with text 2002.
CalculateInputCheck CheckCalculateInputs(const MechRecord& record, int16_t kind);

}  // namespace uimain
