#pragma once
// Short access to the calculation arrays and the current record for the
// regeneration, power and current steps, whose formulas are dense with indexes.
#include <cstddef>
#include <string>

#include "calc/state/calc_arrays.h"
#include "calc/state/calc_context.h"
#include "calc/state/quantity_codes.h"
#include "data/mech_record.h"
#include "runtime/fault.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/globals.h"

namespace MSIZCAL::steps {

using arrays::F;
using arrays::I;
using arrays::R;
using arrays::WriteResult;
using arrays::X;

inline std::string Fmt(double value, const std::string& code) {
  return FormatCalcValue(value, code);
}

// The record of the current mechanism kind; a run without one is a fault.
inline const MechRecord& Record() {
  return rt::At(QTNMAIN::gMechData, QTNMAIN::gMechKind);
}

// A number text of the record (metric, the user's decimal separator); an
// empty text counts as 0.
inline double RecordNumber(const std::string& text) {
  const std::string t = rt::Trim(text);
  return t.empty() ? 0.0 : rt::ToNumber(t);
}

// Flag pairs as load cases: 0 neither, 1 force only, 2 workpiece only, 3 both.
inline int LoadCase(int force, int workpiece) {
  return (force != 0 ? 1 : 0) + (workpiece != 0 ? 2 : 0);
}

inline constexpr char kCR = '\r';

}  // namespace MSIZCAL::steps
