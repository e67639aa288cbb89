// The end of both runs: the amplifier model of the motor, the regenerative
// energy and power, and the device that absorbs it.
#include <cmath>
#include <vector>

#include "calc/regen/regen_energy.h"
#include "calc/runs/linear_runs.h"
#include "calc/runs/run_steps.h"
#include "calc/runs/selection_runs.h"
#include "calc/runs/series_check.h"
#include "calc/state/calc_context.h"
#include "calc/state/calc_errors.h"
#include "data/catalog_files.h"
#include "data/catalog_globals.h"
#include "platform/message_box.h"
#include "runtime/fault.h"
#include "runtime/files.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/project.h"

namespace MSIZCAL::runs {

// Passes when the mean power R[19] and peak power R[21] stay within the device's ratings; the
// negated comparisons also reject a NaN. A peak above the allowed power must last less than
// -n*ln(1-allowed/peak). For example, allowed 100, peak 200 and n 10 give 6.93, so R[44] must be
// below 6.93.
bool RegenDevicePasses(double allowed, double peak, double n) {
  const auto& R = gCalcResults;
  if (!(R[19] <= allowed) || !(R[21] <= peak)) return false;
  if (allowed >= R[21]) return true;
  return -n * std::log(1 - allowed / R[21]) > R[44];
}

// Codes -2 and -1 raise "not found" and other negative codes raise "cannot be read". Only 1 counts
// as a match; any other non-negative code just skips this option.
bool FindRegenOptionOrFault(const std::string& file, const std::string& wanted,
                            RegenOptionRecord& found) {
  const int16_t n = FileCtrls::FindRegenOption(file, wanted, found);
  if (n == -2 || n == -1)
    rt::Raise(rt::kFileNotFound, "The option file " + file + " was not found.");
  if (n < 0) rt::Raise(rt::kInputPastEnd, "The option file " + file + " cannot be read.");
  return n == 1;
}

namespace {

void ShowOptionNote(const std::string& name) {
  using QTNMAIN::GetMsgText;
  Box(GetMsgText(439) + name + GetMsgText(440) + "\n" + GetMsgText(441),
      platform::MB_OK | platform::MB_ICONINFORMATION, GetMsgText(437));
}

// Shown only for kind 11 and only when a project is open.
void ShowLinearNote() {
  if (QTNMAIN::gMechKind != 11 || !app::Project()) return;
  Box(app::Project()->Langs(134), platform::MB_OK | platform::MB_ICONINFORMATION,
      app::Project()->Langs(3037));
}

}  // namespace

// The first combination row with the matched output names the amplifier. Its capacitance feeds the
// energy, and the device is then chosen by trying the built-in resistor first and then the listed
// options. gCalcStage ends at 6 for a multi-axis line and at 7 otherwise, and only an automatic
// run sets it.
void AmpAndRegenPhase(bool automatic, double matched, int16_t primary) {
  const MechRecord& rec = Record();
  auto& R = gCalcResults;
  gSelAmpName.clear();
  std::vector<CombRecord> rows;
  const int16_t n =
      FileCtrls::ReadAmpDataFile(rt::ResolvePath(QTNMAIN::gDataDir + gCombFileStem), rows);
  // Without the combination file no amplifier can be named: a run that ended
  // here quietly would look like a complete sizing.
  if (n <= 0) return FailRun(kErrNoCombFile);

  const bool linear = QTNMAIN::gMechKind == 11;
  const CombRecord* amp = nullptr;
  for (int16_t i = 0; i < n && !amp; ++i) {
    const CombRecord& row = rows[static_cast<std::size_t>(i)];
    if (row.Output != matched) continue;
    if (linear) {
      // A cooling selection other than 0 or 1 matches no row, so a linear run then fails with no
      // amplifier.
      if (rec.CoolingSel != 0 && rec.CoolingSel != 1) continue;
      if (row.Cooling != rec.CoolingSel) continue;
      // A primary code of 0 accepts any row.
      if (primary != 0 && row.PrimaryCode != primary) continue;
    }
    // Points into the local rows, which are not resized after this.
    amp = &row;
  }
  if (!amp) {
    // The motor found cannot be named without its amplifier: the automatic
    // run ends without a motor, for this cause.
    if (automatic) gFailedCheck = FailedCheck::NoAmplifier;
    return FailRun(kErrNoAmplifier);
  }
  gSelAmpName = amp->Model;

  const double percent = QTNMAIN::gCurMotor.RegenPercent;
  if (linear)
    CalcLinearRegenPower(percent, amp->Capacitance);
  else
    CalcRegenEnergy(percent, amp->Capacitance);

  // A multi-axis line gets only R[67]: no mean power, ratio or device.
  if (IsMultiAxis()) {
    CalcRegenEnergyMulti(percent);
    if (automatic) gCalcStage = 6;
    return ShowLinearNote();
  }

  const double energy = R[18];
  CalcRegenPower(percent, amp->Capacitance, energy);
  // With no regenerative power no device is needed, so R[20] is 0.
  if (R[19] == 0) {
    gRegenOptionUsed = 0;
    R[20] = 0;
    if (automatic) gCalcStage = 7;
    return ShowLinearNote();
  }

  double allowed = 0;
  bool chosen = false;
  // The built-in resistor is tried only when its flag is 1; if it fails, the options are tried.
  if (amp->BuiltinResistor == 1 &&
      RegenDevicePasses(amp->BuiltinPower, amp->BuiltinPeak, amp->TimeConst)) {
    chosen = true;
    allowed = amp->BuiltinPower;
    gRegenOptionUsed = 0;
  } else {
    const std::string file = QTNMAIN::gDataDir + rt::Trim(amp->OptionFile) + ".rdt";
    // The loop stops at the first option that passes, and options missing from the file are
    // skipped.
    for (int16_t o = 0; o < amp->OptionCount && !chosen; ++o) {
      RegenOptionRecord option;
      if (!FindRegenOptionOrFault(file, rt::Trim(rt::At(amp->Options, o)), option)) continue;
      if (!RegenDevicePasses(option.AllowedPower, option.PeakPower, option.TimeConst)) continue;
      chosen = true;
      allowed = option.AllowedPower;
      gRegenOptionUsed = 1;
      gSelRegenOption = option.Name;
      if (option.Name.find("NL-GK") != std::string::npos &&
          rt::Trim(rt::At(amp->Options, amp->OptionCount - 1)) == "NL-PW")
        ShowOptionNote(option.Name);
    }
  }
  // A manual run only warns and marks gRegenOptionUsed 2, leaving R[20] and the linear note unset.
  if (!chosen) {
    if (automatic) return FailRun(kErrNoRegenDevice);
    using QTNMAIN::GetMsgText;
    Box(GetMsgText(1112) + "\n" + GetMsgText(1109) + "\n",
        platform::MB_OK | platform::MB_ICONINFORMATION, GetMsgText(1111));
    gRegenOptionUsed = 2;
    return;
  }
  if (automatic) gCalcStage = 7;
  CalcRegenPowerRatio(allowed);
  // R[65] keeps the chosen device's allowed power, which is the same value the ratio was taken
  // against.
  R[65] = allowed;
  ShowLinearNote();
}

}  // namespace MSIZCAL::runs
