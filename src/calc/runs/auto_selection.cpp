// The automatic selection: the motors of the chosen series in the order of
// their data file, each through every stage, until one passes.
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
#include "platform/message_box.h"
#include "runtime/fault.h"
#include "runtime/number_text.h"
#include "runtime/read_once.h"
#include "runtime/text.h"
#include "services/comfjpn.h"
#include "services/globals.h"
#include "services/lang_texts.h"

namespace MSIZCAL {

namespace {

using namespace runs;

// The largest load torque of the pattern's rows against the maximum torque.
double LargestLoadTorque(const MechRecord& r) {
  const auto kind = QTNMAIN::gMechKind;
  const auto& R = gCalcResults;
  if (kind == 3) return std::abs(R[9]);
  double t = 0;
  if (kind == 10) {
    for (int n = 330; n <= 339; ++n)
      if (R[static_cast<std::size_t>(n)] > t) t = R[static_cast<std::size_t>(n)];
    return t;
  }
  for (int k = 0; k <= 9 && !RowTextEmpty(r, k); ++k) {
    const int16_t work = RowWorkpiece(r, k);
    const int16_t force = RowForce(r, k);
    double v = 0;
    if (kind == 0 || kind == 2) {
      v = std::abs(R[static_cast<std::size_t>(144 + (work == 1 ? 2 : 0) + (force == 1 ? 1 : 0))]);
    } else if (kind == 1 || kind == 6) {
      const bool up = COMFJPN::ValJ(FileCtrls::ToLocalDecimal(RowText(r, k))) >= 0;
      static constexpr int kUp[4] = {168, 169, 176, 177};  // none, workpiece, force, both
      static constexpr int kDown[4] = {170, 171, 178, 179};
      const int c = (work == 1 ? 1 : 0) + (force == 1 ? 2 : 0);
      v = std::abs(R[static_cast<std::size_t>(up ? kUp[c] : kDown[c])]);
    } else if (kind == 4 || kind == 5 || kind == 7) {
      v = std::abs(R[work == 1 ? 173 : 172]);
    }
    if (v > t) t = v;
  }
  return t;
}

// Whether the amplifier series is marked for the current and power checks.
bool CurrentAndPowerChecked() {
  const int16_t row = QTNMAIN::FindAmpCompRow(QTNMAIN::gAmpSeries.Id);
  return rt::At(QTNMAIN::gAmpCompTable, row).Flag == 1;
}

bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

class AutoRun {
 public:
  void Run();

 private:
  enum class Outcome { Rejected, Found, Ended, Stopped };
  Outcome Candidate(int k);
  // A candidate turned away by `check`.
  Outcome Reject(FailedCheck check) {
    rejectedBy_ = check;
    return Outcome::Rejected;
  }

  const MechRecord& rec_ = Record();
  std::vector<MotorRecord> rows_;
  int16_t count_ = 0;
  int16_t brakeRows_ = 0;
  int16_t considered_ = 0;
  bool wantedSet_ = false;
  std::string wanted_;
  double matched_ = 0;
  // The check that turned away the last candidate considered.
  FailedCheck rejectedBy_ = FailedCheck::None;
};

void AutoRun::Run() {
  // A multi-axis line or a run that ends early chooses no device: the choice
  // of an earlier run must not show as this one's.
  gRegenOptionUsed = 0;
  gSelRegenOption.clear();
  ClearCalcResults();
  gCalcStage = 0;
  CheckSeriesSelection();
  if (gCalcError != 0) return;
  LoadCalcInputs();
  gCalcStage = 1;
  const std::string file = MotorFileName();
  CalcCycleTime();

  if (QTNMAIN::gMechKind == 11) {
    int16_t primary = 0;
    if (SelectLinearMotor(file, matched_, primary) != -1) return;
    return AmpAndRegenPhase(true, matched_, primary);
  }

  count_ = FileCtrls::ReadMotDataFile(QTNMAIN::gDataDir + file, rows_, QTNMAIN::gMechKind);
  if (count_ <= 0) return FailRun(kErrNoMotorRows);
  for (int16_t k = 0; k < count_; ++k)
    if (rows_[static_cast<std::size_t>(k)].BrakeInertia != 0) ++brakeRows_;

  Outcome outcome = Outcome::Rejected;
  for (int k = 0; k < count_; ++k) {
    outcome = Candidate(k);
    if (outcome != Outcome::Rejected) break;
  }
  if (outcome == Outcome::Found) AmpAndRegenPhase(true, matched_, 0);
  if (outcome == Outcome::Stopped) FailRun(kErrOutputNotServed);
  if (outcome == Outcome::Rejected) {
    if (gCalcStage == 8) gJudgePower = 1;
    // Without a candidate considered, every motor was skipped for the options.
    gFailedCheck = rejectedBy_ != FailedCheck::None ? rejectedBy_ : FailedCheck::NoCandidate;
    FailRun(kErrNoMotorFits);
  }
}

AutoRun::Outcome AutoRun::Candidate(int k) {
  auto& R = gCalcResults;
  auto& X = gCalcRaw;
  MotorRecord& m = QTNMAIN::gCurMotor;
  m = rows_[static_cast<std::size_t>(k)];
  const auto& outputs = QTNMAIN::gAmpSeries.Outputs;
  // OutLast is the index of the series' last output: a motor above it is not
  // served, while one equal to it still is.
  const double lastOutput = rt::At(outputs, QTNMAIN::gAmpSeries.OutLast);
  if (lastOutput < m.RatedOutput) return Outcome::Stopped;

  const bool noBrakeData = rec_.BrakeOpt != 0 && m.BrakeInertia == 0;
  const double limitTorque = m.RatedTorque * (AmpVariant(rec_) == 2 ? 0.9 : 1.0);
  const int16_t gearKind = GearKind(rec_);

  int16_t gearMaxSpeed = 0;
  double gearRatio = 0;
  const std::string seriesEntry = GearEntryFor(0, "", gearMaxSpeed, gearRatio);
  if ((gearKind != 0 && seriesEntry.empty()) || noBrakeData) return Outcome::Rejected;
  ++considered_;
  // The wanted ratio comes from the first motor that is considered at all: a
  // skipped first row must not leave it empty for every geared candidate.
  if (!wantedSet_) {
    wantedSet_ = true;
    if (!seriesEntry.empty()) wanted_ = WithoutCode(seriesEntry);
  }

  const std::string motorEntry = GearEntryFor(m.RatedOutput, wanted_, gearMaxSpeed, gearRatio);
  // The gear head's speed limit bounds the motor speeds of the pattern; the
  // motor's own torque-speed curve keeps its catalog maximum speed.
  int16_t speedLimit = m.MaxSpeed;
  if (!motorEntry.empty()) {
    if (gearMaxSpeed != 0) speedLimit = gearMaxSpeed;
    if (gearRatio != 0) gAllowInertiaRatio = gearRatio;
  } else if (m.AllowInertiaRatio != 0) {
    gAllowInertiaRatio = m.AllowInertiaRatio;
  }

  double gearInertia = 0, gearEfficiency = 0;
  std::string entryText;
  int16_t position = 0;
  if (gearKind != 0) {
    FindGearHeadData(m, gearInertia, gearEfficiency, entryText, wanted_, position);
    if (gearInertia == 0 || entryText.empty()) {
      QTNMAIN::ShowErrMsg(kErrGearNotOffered);
      gCalcError = 99;
      gCalcStage = 0;
      return Outcome::Ended;
    }
  }

  CalcTravelPerRev(m.RatedOutput, 1);
  if (R[0] <= 0) {
    FailRun(kErrNotPositive);
    return Outcome::Ended;
  }
  CalcFeedPerPulse(QTNMAIN::gMotSeries.EncoderRes);
  if (QTNMAIN::gMechKind == 10 && !Kind10UnitsFit(rec_)) {
    FailRun(kErrSpeedUnitMismatch);
    return Outcome::Ended;
  }
  if (!CalcMotorSpeeds(speedLimit)) {
    FailRun(kErrSpeedAboveMax);
    return Outcome::Ended;
  }
  CalcSettlingTime(rt::At(QTNMAIN::gAmpSeries.Kp, rec_.RespLevel));

  // The load inertia takes up the brake's and the gear head's inertia, 0
  // where the axis has none: the run reaches them either way.
  const double brakeInertia = rec_.BrakeOpt != 0 ? m.BrakeInertia : 0;
  R[58] = brakeInertia;
  if (gearKind != 0) {
    FindGearHeadData(m, gearInertia, gearEfficiency, entryText, wanted_, position);
    gGearText = entryText;
  }
  R[57] = gearInertia;
  CalcLoadInertia(gearInertia, brakeInertia);
  R[68] = gearKind == 0 ? 1.0 : gearEfficiency;
  CalcLoadTorque();

  gWorkpieceLoaded = WorkpieceLoaded(rec_);
  if (LargestLoadTorque(rec_) > m.MaxTorque) return Reject(FailedCheck::LoadTorque);

  gCalcStage = 2;
  R[27] = m.MotorInertia;
  CalcInertiaRatio();
  if (JudgedInertiaRatio() > gAllowInertiaRatio) return Reject(FailedCheck::InertiaRatio);

  gCalcStage = 3;
  if (!AmpServes(m.RatedOutput)) return Outcome::Stopped;
  matched_ = m.RatedOutput;
  double failSpeed = 0;
  if (CheckPeakTorque(failSpeed) != 0) return Reject(FailedCheck::PeakTorque);

  gCalcStage = 4;
  CalcPeakTorqueRatio(m.RatedTorque);
  R[60] = m.MaxTorque;
  R[61] = m.RatedTorque;
  CalcRunTimeAndTrms();
  CalcLoadRatio(m.RatedTorque);
  if (RunTimeError() != 0) {
    FailRun(kErrNegativeRunTime);
    return Outcome::Ended;
  }

  double loadLimit = 0;
  if (IsV5M())
    loadLimit = 80;
  else if (EndsWith(m.ModelName, "10") && QTNMAIN::gMotSeries.DatFil == "RYXLD")
    loadLimit = 90;
  else
    loadLimit = rt::CInt(m.EffLoadLimit);
  if (rt::Div(m.MaxTorque, m.RatedTorque) * 100 < R[12]) return Reject(FailedCheck::PeakTorque);
  if (R[14] > loadLimit) return Reject(FailedCheck::EffectiveTorque);
  if (m.RatedOutput == 37 && QTNMAIN::gMotSeries.DatFil == "RJXGD" &&
      rt::Div(X[309], limitTorque) * 100 > 75)
    return Reject(FailedCheck::EffectiveTorque);
  if (R[35] > limitTorque) return Reject(FailedCheck::EffectiveTorque);

  gCalcStage = 5;
  bool accepted = true;
  if (HoldingApplies()) {
    const auto [limit, warning, limitMessage, warningMessage] =
        HoldingLimitsFor(rec_, m.RatedTorque, 963, 993, 995);
    const double hold = HoldingTorque(rec_);
    using app::Text;
    using QTNMAIN::GetMsgText;
    if (hold > limit) {
      const bool lastPossible = m.RatedOutput == lastOutput || k == count_ - 1 ||
                                (rec_.BrakeOpt == 1 && considered_ == brakeRows_);
      if (lastPossible) {
        Box(GetMsgText(limitMessage) + "\n" + Text(2248) + "\n" + Text(2271) + "\n" +
                GetMsgText(964) + "\n" + GetMsgText(965) + "\n",
            platform::MB_OK | platform::MB_ICONEXCLAMATION, Text(2258));
        gCalcError = 1;
        gFailedCheck = FailedCheck::HoldingTorque;
        return Outcome::Ended;
      }
      accepted = false;
    } else {
      gCalcStage = 6;
      if (hold >= warning)
        Box(GetMsgText(warningMessage) + "\n" + Text(2248) + "\n",
            platform::MB_OK | platform::MB_ICONEXCLAMATION, Text(2258));
    }
  } else {
    gCalcStage = 6;
  }

  // A candidate over its holding limit still runs the current and power
  // checks; the holding torque stays the check that turned it away.
  FailedCheck failed = accepted ? FailedCheck::None : FailedCheck::HoldingTorque;
  if (CurrentAndPowerChecked()) {
    bool currentPassed = true;
    if (m.CurrentConst != 0) {
      CalcRmsCurrent(m);
      CalcRmsCurrentRatio(m);
      currentPassed = gCurrentOver != -1 || (R[721] <= 100 && R[720] <= m.RatedCurrent);
    }
    if (currentPassed) {
      gCalcStage = 9;
      gCalcStage = 8;
      CalcMeanPower();
      const double out =
          CMotMaster::OutputChangeForTorqueUpDDM(m.ModelName, m.RatedOutput, rec_.TorqueUp);
      if (failed == FailedCheck::None && out * 1000 < R[427]) failed = FailedCheck::MeanPower;
    } else if (failed == FailedCheck::None) {
      failed = FailedCheck::RmsCurrent;
    }
  }
  if (failed != FailedCheck::None) return Reject(failed);

  if (m.ModelName.rfind("RJ-XGD", 0) == 0 && EndsWith(m.ModelName, "2") && rec_.BrakeOpt != 0) {
    if (m.RatedOutput < 11) return Reject(FailedCheck::BrakeFamily);
    if (m.RatedOutput > 22) {
      QTNMAIN::ShowErrMsg(kErrBrakeFamilyRange);
      gCalcError = 99;
      gCalcStage = 0;
      return Outcome::Ended;
    }
    gSelMotorName = m.ModelName;
    gSelOutput = m.RatedOutput;
    return Outcome::Found;
  }
  gSelMotorName = m.ModelName;
  gSelOutput = QTNMAIN::gMotIndexRec.DDFlag == 1 ? m.RatedTorque : m.RatedOutput;
  return Outcome::Found;
}

}  // namespace

void RunAutoSelection() {
  // Every candidate looks into the same catalog files (the mechanism table,
  // the motor and option files): the run reads each of them once.
  rt::ReadOnceScope readOnce;
  if (QTNMAIN::gMechKind == 8 || QTNMAIN::gMechKind == 9) return RunWindingSizing(0);
  AutoRun().Run();
}

}  // namespace MSIZCAL
