// The check of the motor that the user chose: the same steps as the automatic
// selection, with limits judged instead of rejecting the motor.
#include <cmath>
#include <vector>

#include "calc/load/calc_inputs.h"
#include "calc/load/load_inertia.h"
#include "calc/load/load_torque.h"
#include "calc/load/travel_speed.h"
#include "calc/pattern/peak_torque.h"
#include "calc/pattern/run_time.h"
#include "calc/regen/mean_power.h"
#include "calc/regen/rms_current.h"
#include "calc/runs/linear_runs.h"
#include "calc/runs/run_steps.h"
#include "calc/runs/selection_runs.h"
#include "calc/runs/series_check.h"
#include "calc/runs/winding_run.h"
#include "calc/state/calc_context.h"
#include "calc/state/calc_errors.h"
#include "data/catalog_files.h"
#include "data/catalog_globals.h"
#include "data/code_tables.h"
#include "data/gear_head.h"
#include "data/mot_master.h"
#include "data/setup_state.h"
#include "platform/message_box.h"
#include "runtime/fault.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "services/lang_texts.h"

namespace MSIZCAL {

namespace {

using namespace runs;

// True when the text ends with the suffix. A suffix longer than the text answers false before the
// compare, so the offset s.size() - end.size() is never taken below zero.
bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The row of the chosen output with the record's print-name variant, else the
// first row of that output; nullptr when the file has no row of it.
const MotorRecord* ChosenRow(const std::vector<MotorRecord>& rows, int16_t count,
                             const MechRecord& rec) {
  const MotorRecord* first = nullptr;
  for (int16_t k = 0; k < count; ++k) {
    const MotorRecord& row = rows[static_cast<std::size_t>(k)];
    if (row.RatedOutput != QTNMAIN::gSelMotPower) continue;
    // Rows of other outputs are never considered. A print-name match returns at once, even after
    // an earlier row of the same output. Example: rows A (output 400, code 1) and B (400, code 2)
    // give B when PrintNameNo is 2, and A when it is 5.
    if (row.PrimaryCode == rec.PrintNameNo) return &row;
    if (!first) first = &row;
  }
  return first;
}

// The check runs in an order where each step writes results that later steps read: inputs, travel
// and speeds, inertia and torque, peak and effective checks, holding torque, judgement flags, then
// the amplifier phase. A failed precondition ends the run through FailRun. An exceeded limit only
// sets a gJudge flag, and the run goes on.
void ManualRun() {
  using QTNMAIN::GetMsgText;
  auto& R = gCalcResults;
  auto& X = gCalcRaw;
  int16_t gearMaxSpeed = 0;
  double gearRatio = 0;
  // GearEntryFor clears both outputs first, so an empty entry comes with speed 0 and ratio 0.
  const std::string entry = GearEntryFor(QTNMAIN::gSelMotPower, "", gearMaxSpeed, gearRatio);

  // A multi-axis line or a run that ends early chooses no device: the choice
  // of an earlier run must not show as this one's.
  gRegenOptionUsed = 0;
  gSelRegenOption.clear();
  ClearCalcResults();
  PrepareChosenMotor();
  // PrepareChosenMotor reports a failure through gCalcError, and nothing below may run on a motor
  // it could not prepare.
  if (gCalcError != 0) return;
  const MechRecord& rec = Record();
  LoadCalcInputs();
  const std::string file = MotorFileName();

  if (QTNMAIN::gMechKind == 11) {
    double matched = 0;
    int16_t primary = 0;
    // The linear routine reads its own rows. Any answer other than -1 means it has already
    // reported why the run ended. It also hands on its primary code, where the rotary path below
    // passes 0.
    if (CheckLinearMotor(file, matched, primary) != -1) return;
    return AmpAndRegenPhase(false, matched, primary);
  }

  std::vector<MotorRecord> rows;
  const int16_t count =
      FileCtrls::ReadMotDataFile(QTNMAIN::gDataDir + file, rows, QTNMAIN::gMechKind);
  if (count <= 0) return FailRun(kErrNoMotorRows);
  // A motor of another output would be checked and shown as the user's choice.
  const MotorRecord* chosen = ChosenRow(rows, count, rec);
  if (!chosen) return FailRun(kErrNoChosenOutput);
  MotorRecord& m = QTNMAIN::gCurMotor;
  m = *chosen;

  // The gear head's speed limit bounds the motor speeds only; the curve keeps
  // the motor's own maximum speed.
  const int16_t speedLimit = gearMaxSpeed != 0 ? gearMaxSpeed : m.MaxSpeed;
  // A found entry with a non-zero ratio sets the allowed inertia ratio. Without an entry, the
  // motor's own non-zero ratio sets it. Otherwise gAllowInertiaRatio keeps the value it already
  // held.
  if (!entry.empty() && gearRatio != 0)
    gAllowInertiaRatio = gearRatio;
  else if (entry.empty() && m.AllowInertiaRatio != 0)
    gAllowInertiaRatio = m.AllowInertiaRatio;

  CalcTravelPerRev(m.RatedOutput, 1);
  if (R[0] <= 0) return FailRun(kErrNotPositive);
  CalcFeedPerPulse(QTNMAIN::gMotSeries.EncoderRes);
  // Kind 10 needs parameter unit 8 to agree with the pattern's speed unit. Unit 1 is allowed only
  // with speed unit 4, unit 0 never with 4, and any other unit passes.
  if (QTNMAIN::gMechKind == 10 && !Kind10UnitsFit(rec)) return FailRun(kErrSpeedUnitMismatch);
  if (!CalcMotorSpeeds(speedLimit)) return FailRun(kErrSpeedAboveMax);
  CalcSettlingTime(rt::At(QTNMAIN::gAmpSeries.Kp, rec.RespLevel));

  // FindGearHeadData is asked for the entry without its parenthesised codes. When there is no
  // entry, it is asked for an empty string.
  const std::string wanted = entry.empty() ? std::string() : WithoutCode(entry);
  // The load inertia takes up the gear head's and the brake's inertia, 0
  // where the axis has none: the run reaches them either way.
  double gearInertia = 0;
  R[57] = 0;
  if (GearKind(rec) != 0) {
    double efficiency = 0;
    std::string entryText;
    int16_t position = 0;
    FindGearHeadData(m, gearInertia, efficiency, entryText, wanted, position);
    R[57] = gearInertia;
    gGearText = entryText;
    // A gear head found without inertia or without entry text is reported to the user, then
    // treated as absent: gGearText becomes NON and the load inertia takes 0.
    if (gearInertia == 0 || entryText.empty()) {
      Box(GetMsgText(442) + rt::Format(m.RatedOutput, "0.###") + GetMsgText(443) + "\n" +
              GetMsgText(444) + "\n" + GetMsgText(445) + "\n",
          platform::MB_OK | platform::MB_ICONINFORMATION, GetMsgText(437));
      gGearText = "NON";
      gearInertia = 0;
    }
  }
  // The brake inertia counts only when the record has the brake option. R[58] stores the same
  // value that the load inertia uses.
  const double brakeInertia = rec.BrakeOpt != 0 ? m.BrakeInertia : 0;
  R[58] = brakeInertia;
  CalcLoadInertia(gearInertia, brakeInertia);
  CalcLoadTorque();
  R[27] = m.MotorInertia;

  if (!AmpServes(m.RatedOutput)) return FailRun(kErrOutputNotServed);
  const double matched = m.RatedOutput;

  double failSpeed = 0;
  // A non-zero answer means the peak torque is not met at failSpeed. The box shows that speed, and
  // the run goes on judged NG instead of ending.
  if (CheckPeakTorque(failSpeed) != 0) {
    gManualOutText = rt::Format(failSpeed, "####0.000");
    Box(GetMsgText(1107) + gManualOutText + GetMsgText(1108) + "\n" + GetMsgText(1109) + "\n",
        platform::MB_OK | platform::MB_ICONEXCLAMATION, GetMsgText(1110));
    gJudgePeakWarn = 1;
    gJudgeNG = 1;
  }

  CalcPeakTorqueRatio(m.RatedTorque);
  R[60] = m.MaxTorque;
  R[61] = m.RatedTorque;
  CalcRunTimeAndTrms();
  if (RunTimeError() != 0) return FailRun(kErrNegativeRunTime);
  CalcLoadRatio(m.RatedTorque);

  // This must be set before JudgedInertiaRatio, which chooses the ratio with or without the
  // workpiece by this flag.
  gWorkpieceLoaded = WorkpieceLoaded(rec);

  // The limit and warning are fractions of the rated torque. Example on the default line with
  // rated torque 1.0: the limit is 0.7 and the warning 0.6. A hold of 0.65 shows the shorter
  // warning box, and 0.75 shows the limit box. Both boxes only inform.
  if (HoldingApplies()) {
    const auto [limit, warning, limitMessage, warningMessage] =
        HoldingLimitsFor(rec, m.RatedTorque, 999, 1000, 1001);
    const double hold = HoldingTorque(rec);
    if (hold > limit)
      Box(GetMsgText(limitMessage) + "\n" + app::Text(2248) + "\n" + app::Text(2271) + "\n" +
              GetMsgText(964) + "\n" + GetMsgText(965) + "\n",
          platform::MB_OK | platform::MB_ICONEXCLAMATION, app::Text(2258));
    else if (hold >= warning)
      Box(GetMsgText(warningMessage) + "\n" + app::Text(2248) + "\n",
          platform::MB_OK | platform::MB_ICONEXCLAMATION, app::Text(2258));
  }

  gSelMotorName = m.ModelName;
  // With DDFlag 1 the shown output is the rated torque, not the rated output.
  gSelOutput = QTNMAIN::gMotIndexRec.DDFlag == 1 ? m.RatedTorque : m.RatedOutput;

  CalcInertiaRatio();
  if (JudgedInertiaRatio() > gAllowInertiaRatio) gJudgeInertia = 1;
  // Example: maximum torque 3.0 over rated torque 1.0 gives 300. If R[12] is 350, the peak is
  // judged NG.
  if (rt::Div(m.MaxTorque, m.RatedTorque) * 100 < R[12]) gJudgeNG = 1;

  // Only one of these three effective-load tests applies, and each sets its own warning code.
  // Example: R[14] of 85 gives 2 on V5M, nothing on the named series, and 1 where EffLoadLimit is
  // 80. The test below can then replace the code with 3.
  const bool v5m = IsV5M();
  if (v5m) {
    if (R[14] > 80) gJudgeWarn = 2;
  } else if (EndsWith(m.ModelName, "10") && QTNMAIN::gMotSeries.DatFil == "RYXLD") {
    if (R[14] > 90) gJudgeWarn = 4;
  } else if (R[14] > m.EffLoadLimit) {
    gJudgeWarn = 1;
  }
  if (!v5m && m.RatedOutput == 37 && QTNMAIN::gMotSeries.DatFil == "RJXGD" &&
      rt::Div(X[309], m.RatedTorque) * 100 > 75)
    gJudgeWarn = 3;

  // The current and mean-power checks run only when the amplifier's comparison row has Flag 1.
  // Without a current constant the RMS current is skipped, but the mean power is still calculated.
  const int16_t compRow = QTNMAIN::FindAmpCompRow(QTNMAIN::gAmpSeries.Id);
  if (rt::At(QTNMAIN::gAmpCompTable, compRow).Flag == 1) {
    if (m.CurrentConst != 0) {
      CalcRmsCurrent(m);
      CalcRmsCurrentRatio(m);
      // The current is judged NG only when the ratio exceeds 100 and gCurrentOver is also -1.
      if (R[721] > 100 && gCurrentOver == -1) gJudgeCurrentNG = 1;
    }
    CalcMeanPower();
    if (CMotMaster::OutputChangeForTorqueUpDDM(m.ModelName, m.RatedOutput, rec.TorqueUp) * 1000 <
        R[427])
      gJudgePower = 1;
  }

  AmpAndRegenPhase(false, matched, 0);
}

}  // namespace

void RunManualSelection() {
  // Kinds 8 and 9 take the winding run with argument 1 and skip ManualRun entirely.
  if (QTNMAIN::gMechKind == 8 || QTNMAIN::gMechKind == 9) return RunWindingSizing(1);
  ManualRun();
}

}  // namespace MSIZCAL
