#pragma once
// The inputs that only the main window judges before a sizing run: the
// parameters of the winding machines and of the kind-10 axis, and the speed
// segments of kind 10.
#include <cstdint>
#include <string>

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

// Whether the record's positioning pattern was solved with the acceleration
// `shown`, the text beside the ticked acceleration box in the record's unit
// system, compared at the 0.001 it shows. Its ramps follow the acceleration
// it was solved with: a run on them while another one is shown would report
// a result that ignores the value on the screen. A text that is no number
// was solved with nothing.
bool PatternSolvedWithAcceleration(const MechRecord& record, int16_t kind,
                                   const std::string& shown);

// Whether the acceleration of kind `kind` is entered in inches in the
// record's unit system (kind 4 keeps its own unit in every system).
bool AccelerationInInches(const MechRecord& record, int16_t kind);
// The stored (metric) acceleration as the box shows it, in the record's
// unit: the stored text itself, or in the inch system its value in inches,
// right-aligned with three decimals as the pattern button writes it.
std::string ShownAcceleration(const MechRecord& record, int16_t kind);

}  // namespace uimain
