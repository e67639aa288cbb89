/*
 * Helpers shared by the sizing runs: reading the current mechanism record, telling multi-axis
 * amplifier lines apart, naming the motor data file, finding the gear-head entry, reading the ten
 * pattern rows of either pattern kind, and deriving the holding torque and its limits. The helpers
 * mostly read the global catalog and calculation state. GearEntryFor clears its outputs,
 * HoldingLimitsFor sets gHoldFactorLow, and Box toggles the busy pointer. Record raises a run-time
 * fault when no record is current, so every helper that reads the record ends the run there.
 */
#include "calc/runs/run_steps.h"

#include <cmath>

#include "calc/runs/selection_runs.h"
#include "calc/state/calc_context.h"
#include "data/catalog_globals.h"
#include "data/catalog_names.h"
#include "data/catalogs.h"
#include "data/entry_text.h"
#include "data/mot_master.h"
#include "data/setup_state.h"
#include "platform/message_box.h"
#include "runtime/fault.h"
#include "runtime/text.h"
#include "services/comfjpn.h"
#include "services/globals.h"
#include "services/lang_texts.h"

namespace MSIZCAL::runs {

const MechRecord& Record() {
  const MechRecord* r = QTNMAIN::CurrentRecord();
  if (!r) rt::Raise(rt::kSubscriptOutOfRange, "No mechanism kind is current.");
  return *r;
}

bool IsV5M() {
  // The multi-axis tables are indexed by mechanism kind and mark their members with -1.
  return rt::At(QTNMAIN::gMultiAxisV5M, QTNMAIN::gMechKind) == -1;
}

bool IsMultiAxis() {
  const auto k = QTNMAIN::gMechKind;
  return IsV5M() || rt::At(QTNMAIN::gMultiAxisV6W, k) == -1 ||
         rt::At(QTNMAIN::gMultiAxisV8W, k) == -1;
}

std::string MotorFileName() {
  // The high byte of the motor code is a 1-based rpm index: a high byte of 2 picks RpmEntries[1].
  // typeName is passed to the call and not used afterwards.
  const int16_t r = HighByte(Record().MotorCode);
  std::string typeName;
  return GetMotListFileName(typeName, QTNMAIN::gMotSeries,
                            rt::At(QTNMAIN::gMotSeries.RpmEntries, r - 1),
                            QTNMAIN::gAmpSeries.SeriesName) +
         ".MDT";
}

std::string GearEntryFor(double output, const std::string& wanted, int16_t& maxSpeed,
                         double& ratio) {
  const MechRecord& rec = Record();
  // Clearing both outputs first means a missing catalog index answers an empty entry with speed 0
  // and ratio 0.
  maxSpeed = 0;
  ratio = 0;
  if (!catalog::MotIndex()) return {};
  CMotMaster& motors = *catalog::MotIndex();
  // The motor code's low and high bytes are 1-based, hence the -1 for the catalog ids. The gear
  // code's high byte is passed unchanged.
  const auto dsp = motors.GetMotIdToDsp(static_cast<int16_t>(LowByte(rec.MotorCode) - 1));
  const auto rpm = static_cast<int16_t>(HighByte(rec.MotorCode) - 1);
  return motors.GetMotSeriesGearRate(maxSpeed, dsp, rpm, GearKind(rec), HighByte(rec.GearCode),
                                     output, wanted, ratio);
}

std::string WithoutCode(const std::string& entry) {
  const auto open = entry.find('(');
  const auto close = entry.find(')');
  // Only an entry with '(' somewhere before ')' is stripped. An entry with no pair, or with ')'
  // first, comes back unchanged.
  if (open == std::string::npos || close == std::string::npos || close < open) return entry;
  return catalog::WithoutEveryCode(entry);
}

const std::string& RowText(const MechRecord& r, int k) {
  // Pattern kind 0 reads the positioning arrays, and every other kind reads the speed arrays.
  return r.PatternKind == 0 ? rt::At(r.PosDist, k) : rt::At(r.SpdEnd, k);
}
bool RowTextEmpty(const MechRecord& r, int k) {
  return rt::Trim(RowText(r, k)).empty();
}
int16_t RowWorkpiece(const MechRecord& r, int k) {
  return r.PatternKind == 0 ? rt::At(r.PosMass, k) : rt::At(r.SpdMass, k);
}
int16_t RowForce(const MechRecord& r, int k) {
  return r.PatternKind == 0 ? rt::At(r.PosThrust, k) : rt::At(r.SpdThrust, k);
}

int16_t WorkpieceLoaded(const MechRecord& r) {
  const auto kind = QTNMAIN::gMechKind;
  // Kinds 3 and 10 never count as carrying a workpiece. Otherwise any of the ten rows with
  // workpiece flag 1 does.
  if (kind == 3 || kind == 10) return 0;
  for (int k = 0; k <= 9; ++k)
    if (RowWorkpiece(r, k) == 1) return 1;
  return 0;
}

bool AmpServes(double output) {
  const auto& a = QTNMAIN::gAmpSeries;
  for (int i = 0; i <= a.OutLast; ++i)
    if (rt::At(a.Outputs, i) == output) return true;
  return false;
}

bool Kind10UnitsFit(const MechRecord& r) {
  const int16_t u = r.ParamUnit[8];
  const int16_t speedUnit = r.PatternKind == 0 ? r.PosSpeedUnit : r.SpdSpeedUnit;
  if (u == 1 && speedUnit != 4) return false;
  if (u == 0 && speedUnit == 4) return false;
  return true;
}

bool HoldingApplies() {
  const auto k = QTNMAIN::gMechKind;
  // An inclined axis holds its load at standstill as the vertical ones do.
  return k == 0 || k == 1 || k == 2 || k == 3 || k == 6 || (k == 7 && gCalcInputs[100] != 0);
}

double HoldingTorque(const MechRecord& r) {
  const auto kind = QTNMAIN::gMechKind;
  const auto& R = gCalcResults;
  const auto& I = gCalcInputs;
  // Kind 3 takes the magnitude of R[9] directly and ignores the rows.
  if (kind == 3) return std::abs(R[9]);
  double t = 0;
  for (int k = 0; k <= 9; ++k) {
    if (RowTextEmpty(r, k)) continue;
    const int16_t force = RowForce(r, k);
    const int16_t work = RowWorkpiece(r, k);
    // v stays -1 for a flag combination not listed, so it never raises t. The answer is the
    // largest magnitude over the non-empty rows, or 0 when none applies.
    double v = -1;
    if (kind == 0 || kind == 2) {
      // A horizontal axis holds only the external force at standstill.
      if (force == 1)
        v = std::abs(rt::Div(I[2] * R[0], I[10] * 6283.2));
      else if (force == 0)
        v = 0;
    } else if (kind == 1 || kind == 6) {
      // Each of the four force and workpiece combinations picks its own precomputed result.
      if (force == 0 && work == 0)
        v = std::abs(R[164]);
      else if (force == 0 && work == 1)
        v = std::abs(R[165]);
      else if (force == 1 && work == 0)
        v = std::abs(R[174]);
      else if (force == 1 && work == 1)
        v = std::abs(R[175]);
    } else if (kind == 7) {
      // The slope component of the weight, without and with the workpiece.
      if (work == 0)
        v = std::abs(R[164]);
      else if (work == 1)
        v = std::abs(R[165]);
    }
    if (v > t) t = v;
  }
  return t;
}

double JudgedInertiaRatio() {
  const auto kind = QTNMAIN::gMechKind;
  // Kinds 3 and 10 use R[8]. Other kinds use R[149] with a workpiece and R[148] without.
  if (kind == 3 || kind == 10) return gCalcResults[8];
  return gWorkpieceLoaded == 1 ? gCalcResults[149] : gCalcResults[148];
}

void Box(const std::string& text, int32_t style, const std::string& title) {
  // The busy pointer is dropped while the box is up and restored afterwards, so the run stays
  // busy.
  platform::Ui().SetBusyCursor(false);
  platform::Ui().ShowPlainMessage(text, style, title);
  platform::Ui().SetBusyCursor(true);
}

HoldingLimits HoldingLimitsFor(const MechRecord& r, double ratedTorque, int16_t otherLimitMessage,
                               int16_t variant2LimitMessage, int16_t v5mLimitMessage) {
  // gHoldFactorLow is reset on every call and set to -1 only for variant 2. Example with rated
  // torque 1.0: V5M gives limit 0.56 and warning 0.48, variant 2 gives 0.6 and 0.5, and any other
  // line gives 0.7 and 0.6.
  gHoldFactorLow = 0;
  if (IsV5M()) return {ratedTorque * 0.7 * 0.8, ratedTorque * 0.6 * 0.8, v5mLimitMessage, 994};
  if (AmpVariant(r) == 2) {
    gHoldFactorLow = -1;
    return {ratedTorque * 0.6, ratedTorque * 0.5, variant2LimitMessage, 992};
  }
  return {ratedTorque * 0.7, ratedTorque * 0.6, otherLimitMessage, 962};
}

}  // namespace MSIZCAL::runs
