// The sizing run of the winding machines. It reads the record's parameters
// itself (the machines have no operation pattern), runs the winding steps,
// takes the first motor of the series whose output covers the power (or the
// output the user chose), checks amplifier, gear head and the ratio range, and
// for the let-off picks the regenerative resistor or option.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "calc/runs/run_steps.h"
#include "calc/runs/selection_runs.h"
#include "calc/runs/series_check.h"
#include "calc/runs/winding_run.h"
#include "calc/state/calc_context.h"
#include "calc/state/calc_errors.h"
#include "calc/state/step_access.h"
#include "calc/winding/winding_steps.h"
#include "data/catalog_files.h"
#include "data/catalog_globals.h"
#include "data/catalog_names.h"
#include "data/catalogs.h"
#include "data/gear_head.h"
#include "data/mech_set.h"
#include "data/mot_master.h"
#include "data/setup_state.h"
#include "platform/message_box.h"
#include "runtime/codes.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "services/lang_texts.h"

namespace MSIZCAL {

using namespace steps;

namespace {

using rt::HighByte;
using rt::LowByte;

std::string Msg(int n) {
  return QTNMAIN::GetMsgText(static_cast<int16_t>(n));
}

void Box(const std::string& text, int title) {
  platform::Ui().ShowPlainMessage(text, platform::MB_OK | platform::MB_ICONINFORMATION, Msg(title));
}

// A note that does not stop the run: shown with the normal pointer.
void Note(const std::string& text) {
  platform::Ui().SetBusyCursor(false);
  Box(text, 437);
  platform::Ui().SetBusyCursor(true);
}

// A failure box of the run: its lines, kept for the result display, then the
// calculation error in the status bar.
void FailureBox(std::initializer_list<int> lines, int16_t error) {
  std::string text;
  int k = 1;
  for (int n : lines) {
    const std::string line = Msg(n);
    text += line + kCR;
    gCalcMessages[static_cast<std::size_t>(k++)] = line;
  }
  Box(text, 434);
  QTNMAIN::ShowErrMsg(error);
}

bool TakeUp() {
  return QTNMAIN::gMechKind == 8;
}

void MotorFailure() {
  gCalcError = 1;
  FailureBox({1078, 1079, TakeUp() ? 1081 : 1080}, kErrWindNoFit);
}

void RangeFailure() {
  gCalcError = 1;
  FailureBox({1085, 1086, TakeUp() ? 1087 : 1088}, kErrWindNoFit);
}

// The allowed power of the let-off's regeneration: the built-in resistor, or
// the first option of the amplifier row that absorbs the power.
struct RegenChoice {
  bool found = false;
  double allowed = 0;  // the built-in resistor's or the last option's found in its file
};

RegenChoice ChooseRegenDevice(const CombRecord& amp, double power) {
  RegenChoice c;
  if (amp.BuiltinResistor == 1) {
    c.allowed = amp.BuiltinPower;
    c.found = power <= c.allowed;
  }
  if (c.found) return c;
  const std::string file = QTNMAIN::gDataDir + rt::Trim(amp.OptionFile) + ".rdt";
  for (int16_t k = 0; k < amp.OptionCount && k < 9; ++k) {
    RegenOptionRecord option;
    if (!runs::FindRegenOptionOrFault(file, rt::Trim(amp.Options[static_cast<std::size_t>(k)]),
                                      option))
      continue;
    c.allowed = option.AllowedPower;
    if (power > c.allowed) continue;
    c.found = true;
    gRegenOptionUsed = 1;
    gSelRegenOption = option.Name;
    // The external unit of the largest options needs its own power supply.
    const std::string& last = rt::At(amp.Options, amp.OptionCount - 1);
    if (option.Name.find("NL-GK") != std::string::npos && rt::Trim(last) == "NL-PW")
      Note(Msg(439) + option.Name + Msg(440) + kCR + Msg(441));
    break;
  }
  return c;
}

}  // namespace

void RunWindingSizing(int16_t mode) {
  // Nothing of an earlier run may decide this one.
  QTNMAIN::gWindLimitOver1 = 0;
  QTNMAIN::gWindLimitOver2 = 0;
  gRegenOptionUsed = 0;
  gSelRegenOption.clear();

  const MechRecord& rec = Record();
  const int16_t rpmEntry = HighByte(rec.MotorCode);
  const int16_t gearKind = LowByte(rec.GearCode);
  std::string gearText, wantedGear;
  bool hasGearRate = false;
  if (catalog::MotIndex()) {
    CMotMaster& motors = *catalog::MotIndex();
    const int16_t dsp = motors.GetMotIdToDsp(static_cast<int16_t>(LowByte(rec.MotorCode) - 1));
    int16_t maxRpm = 0;
    double inertiaRatio = 0;
    const std::string rate = motors.GetMotSeriesGearRate(
        maxRpm, dsp, rpmEntry == 0 ? int16_t{0} : static_cast<int16_t>(rpmEntry - 1), gearKind,
        HighByte(rec.GearCode), QTNMAIN::gSelMotPower, std::string(), inertiaRatio);
    hasGearRate = !rate.empty();
    if (hasGearRate) {
      gearText = rate.substr(0, rate.find('('));
      // The motor's entries are matched as the rotary runs match them: the
      // entry without its code, so that an entry with a note is found too.
      wantedGear = runs::WithoutCode(rate);
    }
  }

  ClearCalcResults();
  PrepareChosenMotor();
  if (gCalcError != 0) return;

  // The parameters as numbers; the table rows of the winding kinds
  // carry the slots 171 to 183.
  for (int n = 0; n < QTNMAIN::kMechRowsPerKind; ++n) {
    const int16_t slot = QTNMAIN::MechSetOf(QTNMAIN::gMechKind, n).Slot;
    if (slot == 0) break;
    // An empty parameter is a value the steps cannot compute with.
    I(slot - 1) =
        QTNMAIN::Round3(rt::ToNumber(rt::Trim(rec.ParamText[static_cast<std::size_t>(n)])));
  }

  CalcWindDiaRatio();
  CalcWindLossTorque();
  CalcWindPower();
  if (!TakeUp()) CalcWindPowerKind9();
  CalcWindMaxSpeed();
  CalcWindMinSpeed();
  CalcWindTorqueMaxDia();
  CalcWindTorqueMinDia();

  // The motors of the rated-speed entry, without amplifier variants.
  std::string typeName;
  const std::string stem = GetMotListFileName(
      typeName, QTNMAIN::gMotSeries, rt::At(QTNMAIN::gMotSeries.RpmEntries, rpmEntry - 1), "");
  std::vector<MotorRecord> rows;
  const int16_t count =
      FileCtrls::ReadMotDataFile(QTNMAIN::gDataDir + stem + ".MDT", rows, QTNMAIN::gMechKind);
  if (count <= 0) return FailRun(kErrNoMotorRows);

  // The first motor that covers the power, or the output the user chose.
  MotorRecord* motor = nullptr;
  for (int16_t k = 0; k < count && motor == nullptr; ++k) {
    MotorRecord& row = rows[static_cast<std::size_t>(k)];
    const bool passes = mode == 0 ? X(wind::kPower) / 1000 <= row.RatedOutput
                                  : row.RatedOutput == QTNMAIN::gSelMotPower;
    if (passes) motor = &row;
  }
  if (motor == nullptr) return MotorFailure();

  // Amplifier variant 2 holds the motor to 90 % of its rated torque.
  R(wind::kMotorRatedSpeed) = motor->RatedSpeed;
  R(61) = motor->RatedTorque;
  const double tr = HighByte(rec.AmpCode) == 2 ? motor->RatedTorque * 0.9 : motor->RatedTorque;

  double capacity = 0;
  for (int16_t k = 0; k <= QTNMAIN::gAmpSeries.OutLast; ++k)
    if (rt::At(QTNMAIN::gAmpSeries.Outputs, k) == motor->RatedOutput) {
      capacity = motor->RatedOutput;
      break;
    }
  if (capacity == 0) return FailRun(kErrOutputNotServed);

  // A gear head the motor does not offer is left out, with a note.
  if (gearKind != 0) {
    double inertia = 0, efficiency = 0;
    std::string entry;
    int16_t position = 0;
    FindGearHeadData(*motor, inertia, efficiency, entry, wantedGear, position);
    if (hasGearRate) gGearText = gearText;
    if (inertia == 0 || gearText.empty()) {
      Note(Msg(442) + rt::Format(motor->RatedOutput, "0.###") + Msg(443) + kCR + Msg(444) + kCR +
           Msg(445) + kCR);
      gGearText = "NON";
    }
  }

  // Both pairs of ratio bounds must leave a common range.
  const double nr = motor->RatedSpeed;
  CalcWindGearRange(nr);
  CalcWindGearTorqueRange(tr);
  const double lower = std::max(X(wind::kRatioLowBySpeed), X(wind::kRatioLowByTorque));
  const double upper = std::min(X(wind::kRatioHighBySpeed), X(wind::kRatioHighByTorque));
  if (lower > upper) return RangeFailure();

  // A range outside what a reduction can give leaves no ratio.
  SelectWindGearRatio();
  if (X(wind::kGearRatio) == 0) return RangeFailure();
  CalcWindMotorSpeeds();

  gSelMotorName = motor->ModelName;
  gSelOutput = motor->RatedOutput;
  gSelAmpName.clear();

  // The amplifier model of that output.
  std::vector<CombRecord> amps;
  const int16_t ampCount = FileCtrls::ReadAmpDataFile(QTNMAIN::gDataDir + gCombFileStem, amps);
  const CombRecord* amp = nullptr;
  for (int16_t k = 0; k < ampCount; ++k)
    if (amps[static_cast<std::size_t>(k)].Output == capacity) {
      amp = &amps[static_cast<std::size_t>(k)];
      gSelAmpName = amp->Model;
      break;
    }
  if (amp == nullptr || gSelAmpName.empty()) return FailRun(kErrNoAmplifier);

  // Regeneration: the let-off only.
  if (TakeUp()) {
    R(wind::kRegenPower) = 0;
    R(20) = 0;
  } else if (R(wind::kRegenPower) == 0) {
    gRegenOptionUsed = 0;
    R(20) = 0;
  } else {
    const RegenChoice choice = ChooseRegenDevice(*amp, R(wind::kRegenPower));
    if (!choice.found) {
      FailureBox({1082, 1083, 1084}, kErrWindNoRegenDevice);
      // Without any allowed power there is no ratio to show: the amplifier
      // data lack a resistor and every option.
      if (mode == 0 || choice.allowed == 0) {
        gCalcError = 1;
        return;
      }
      gRegenOptionUsed = 2;
    }
    QTNMAIN::StoreCalcResult(wind::kRegenRatio, X(wind::kRegenPower) / choice.allowed * 100);
  }

  CalcWindTorqueRatios(tr);

  // The let-off must still hold the smallest tension.
  if (!TakeUp()) {
    CalcWindAllowForce(tr);
    if (I(175) < R(wind::kMinTension)) {
      FailureBox({1089, 1090}, kErrWindNoFit);
      if (mode == 0) {
        gCalcError = 1;
        return;
      }
    }
  }

  if (R(wind::kTorqueRatioMinDia) > 100) QTNMAIN::gWindLimitOver1 = 1;
  if (R(wind::kTorqueRatioMaxDia) > 100) QTNMAIN::gWindLimitOver2 = 1;
  gCalcStage = 7;
}

}  // namespace MSIZCAL
