#pragma once
// The numbers and texts of one sizing calculation. Indexes are fixed: the
// calculation-sheet layouts and print symbol tables name them.
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "data/setup_state.h"
#include "services/units_master.h"  // Round3

namespace MSIZCAL {

inline constexpr int kResultCount = 757;
inline constexpr int kInputCount = 191;
inline constexpr int kFormulaCount = 761;

// The results R of a run, held as an array of them is, with a note of each
// result the run reached: every access that may write one (a result it
// computed, or one a step took up through such an access) notes it. After a
// run that failed, a result it never got to holds 0 as one it computed as 0
// does; only the note tells them apart. The note is taken only while a run
// records (RunCalculation), and cleared with the values.
class CalcResultArray {
 public:
  double& operator[](std::size_t i) {
    if (recording_) worked_[i] = true;
    return values_[i];
  }
  const double& operator[](std::size_t i) const { return values_[i]; }
  static constexpr std::size_t size() { return kResultCount; }
  void fill(double value) {
    values_.fill(value);
    worked_.reset();
  }
  const std::array<double, kResultCount>& Values() const { return values_; }
  bool WorkedWith(std::size_t i) const { return i < kResultCount && worked_[i]; }
  void Record(bool on) { recording_ = on; }

 private:
  std::array<double, kResultCount> values_{};
  std::bitset<kResultCount> worked_;
  bool recording_ = false;
};

extern CalcResultArray gCalcResults;                          // R: as shown, rounded
extern std::array<double, kResultCount> gCalcRaw;             // X: full precision
extern std::array<double, kInputCount> gCalcInputs;           // I: numeric inputs
extern std::array<std::string, kFormulaCount> gCalcFormulas;  // F: formula texts
// The last calculation step that finished; 0 when no formula text is valid.
extern int16_t gFormulaStep;

// Outcome of the last run: 0 success, 1 error shown, 99 aborted; the last stage
// (0 to 9) that a candidate motor reached.
extern int16_t gCalcError;
extern int16_t gCalcStage;
// The last error text of a run (0) and its advice lines (1 to 5).
extern std::array<std::string, 7> gCalcMessages;

// The check that turned away the last motor an automatic run examined, kept
// when the run ends without a motor. Several checks share one stage, and a
// stage alone would name the wrong one: the advice of the run's error and the
// cause the main window shows follow this check.
enum class FailedCheck : int16_t {
  None = 0,
  NoCandidate,      // no motor usable with the amplifier and options chosen
  LoadTorque,       // the load torque above the maximum torque
  InertiaRatio,     // the load inertia (mass) ratio above the allowed ratio
  PeakTorque,       // the torque-speed curve, or the peak ratio above the motor's
  EffectiveTorque,  // the load ratio, the continuous or the effective torque
  HoldingTorque,    // the holding torque above its limit
  RmsCurrent,       // the rms current above the rated current
  MeanPower,        // the mean output power above the rated output
  BrakeFamily,      // a family made with brake only from 11 kW
  NoAmplifier,      // the amplifier series has no model for the motor found
};
extern FailedCheck gFailedCheck;

// Judgement flags.
extern int16_t gJudgeInertia;
extern int16_t gJudgeNG;
extern int16_t gJudgeWarn;
extern int16_t gJudgePeakWarn;
extern int16_t gJudgeCurrentNG;
extern int16_t gJudgePower;
// -1 when the reduced holding factor applied.
extern int16_t gHoldFactorLow;
// gCurrentOver, gCurrentOverFromFile and gCalcDone: data/setup_state.h.

extern std::string gTravelFormula;
extern std::string gGearRatioText;
// The reduction-ratio text of the mechanism as the record holds it, trimmed.
extern std::string gRatioText;
// The largest load torque of the pattern's rows: the least peak torque.
extern double gMaxLoadTorque;

// Starts every run: clears the arrays and the run state.
void ClearCalcResults();
// The results on hand are not those of a run that completed: the last run
// failed or was aborted, or none has run since the results were cleared.
bool ResultsFellShort();
// The one rule for "n/a": a result that the results on hand fell short of.
// The run fell short (ResultsFellShort), the result holds 0 and the run's
// note does not name it. The result panel, the symbol list and the printed
// summary say "n/a" for such a result and for no other: a result the run
// reached (also one it took up as 0, as a missing gear head's inertia) shows
// as the value the calculation sheet works with. After a run that completed
// no result is "never reached".
bool ResultNeverReached(int index);
// Everything above back to the start of the program, without a window.
void ResetCalcContext();

// The text of a value inside a formula: with "&H1000" the plain number in
// "0.000"; with any other quantity code converted into the current record's
// unit system and formatted for that quantity. No blanks around it.
std::string FormatCalcValue(double value, const std::string& code);

// Reports calculation error n as the failure of the run: gCalcError = 1
// first, so that the text is kept as the run's last error.
void FailRun(int16_t n);

// A reduction-ratio text ("1/4", "12") as a number; the text is trimmed in
// place. A part that is not a number or a zero denominator raises a fault.
void ParseRatioText(std::string& text, double& value, double& rounded);

}  // namespace MSIZCAL

namespace QTNMAIN {

// R[index] = Round3(value); X is not touched.
void StoreCalcResult(int16_t index, double value);

// Reports calculation error n in the status bar (message 900 + n) and, for
// some numbers, a box of advice lines. Error 10 takes the advice of the
// failed check when the run kept one, else the advice of the stage reached.
void ShowErrMsg(int16_t n);
void ShowErrDetail(int16_t n);

// The message numbers of the advice of a failed check, the first of them
// naming the check; empty for FailedCheck::None.
std::vector<int16_t> FailedCheckAdvice(MSIZCAL::FailedCheck check);
// The cause of a run that ended without a motor, as the status bar shows it:
// the first advice line of gFailedCheck; "" when the run kept no check.
std::string FailedCheckCause();

}  // namespace QTNMAIN
