#include "calc/runs/linear_runs.h"

#include <vector>

#include "calc/linear/linear_steps.h"
#include "calc/linear/linear_thrust.h"
#include "calc/load/travel_speed.h"
#include "calc/pattern/run_time.h"
#include "calc/runs/selection_runs.h"
#include "calc/state/calc_context.h"
#include "calc/state/calc_errors.h"
#include "calc/state/pattern_state.h"
#include "calc/state/step_access.h"
#include "data/catalog_files.h"
#include "data/catalog_globals.h"
#include "data/setup_state.h"
#include "runtime/files.h"

namespace MSIZCAL {

using namespace steps;

namespace {

// The linear routines report a failure and answer 0: the run has ended.
int16_t Fail(int16_t error) {
  FailRun(error);
  return 0;
}

bool CoolingFits(const MechRecord& rec, const MotorRecord& row) {
  return (rec.CoolingSel == 0 && row.CoolingNo == 0) || (rec.CoolingSel == 1 && row.CoolingNo == 1);
}

// Whether the amplifier series serves the output, and its largest output.
// OutLast is the index of the series' last output.
bool OutputListed(double output) {
  const AmpSeriesRecord& a = QTNMAIN::gAmpSeries;
  for (int i = 0; i <= a.OutLast; ++i)
    if (rt::At(a.Outputs, i) == output) return true;
  return false;
}

double LargestOutput() {
  return rt::At(QTNMAIN::gAmpSeries.Outputs, QTNMAIN::gAmpSeries.OutLast);
}

int16_t ReadRows(const std::string& motorFile, std::vector<MotorRecord>& rows) {
  SetLinLastRow();
  return FileCtrls::ReadMotDataFile(rt::ResolvePath(QTNMAIN::gDataDir + motorFile), rows,
                                    QTNMAIN::gMechKind);
}

void WriteMotorData(const MotorRecord& m) {
  R(423) = m.MotorInertia;
  R(424) = m.AttractTerm;
  R(425) = m.MaxTorque;
  R(426) = m.RatedTorque;
}

// Steps 3 to 8: masses, forces, accelerations and thrusts; then the peak
// thrust R[408] and its ratio. The check run marks each thrust step stage 4.
void ThrustSteps(const MotorRecord& m, bool check) {
  const MechRecord& rec = Record();
  const bool positioning = rec.PatternKind == 0;
  const auto& massFlags =
      positioning ? QTNMAIN::gPosPattern.gPosMassFlag : QTNMAIN::gSpdPattern.gSpdMassFlag;
  const auto& forceFlags =
      positioning ? QTNMAIN::gPosPattern.gPosRepuFlag : QTNMAIN::gSpdPattern.gSpdRepuFlag;
  CalcLinearMass(m);
  gFormulaStep = 3;
  CalcLinearForce(m);
  gFormulaStep = 4;
  CalcLinearAccel(0, m, 366, 330);
  gFormulaStep = 5;
  CalcLinearAccel(1, m, 376, 340);
  gFormulaStep = 6;
  CalcLinearThrust(0, m, massFlags, forceFlags, 366, 386, 350, 396);
  gFormulaStep = 7;
  if (check) gCalcStage = 4;
  CalcLinearThrust(1, m, massFlags, forceFlags, 376, 397, 360, 407);
  gFormulaStep = 8;
  if (check) gCalcStage = 4;
  R(408) = R(396) > R(407) ? R(396) : R(407);
  CalcLinearThrustRatio(m);
}

bool PeakPasses(const MotorRecord& m) {
  return rt::Div(m.MaxTorque, m.RatedTorque) * 100 >= R(409);
}

// Settling time and running times, which also give the effective thrust;
// false on a negative running time.
bool RunTimes(const MotorRecord& /*m*/) {
  const MechRecord& rec = Record();
  CalcSettlingTime(rt::At(QTNMAIN::gAmpSeries.Kp, rec.RespLevel));
  CalcRunTimeAndTrms();
  return RunTimeError() == 0;
}

// The effective-thrust check; the ratio is stored whatever the outcome.
bool RmsPasses(const MotorRecord& m) {
  const bool pass = R(410) <= m.RatedTorque;
  WriteResult(422, rt::Div(X(410), m.RatedTorque) * 100);
  return pass;
}

void Accept(const MotorRecord& m, int16_t& primaryCode) {
  gSelMotorName = m.ModelName;
  gSelOutput = m.RatedOutput;
  primaryCode = m.PrimaryCode;
  CalcLinearRegenEnergy();
  gFormulaStep = 11;
}

}  // namespace

int16_t SelectLinearMotor(const std::string& motorFile, double& matchedOutput,
                          int16_t& primaryCode) {
  const MechRecord& rec = Record();
  std::vector<MotorRecord> rows;
  const int16_t n = ReadRows(motorFile, rows);
  if (n <= 0) return Fail(kErrNoMotorRows);
  MotorRecord& m = QTNMAIN::gCurMotor;
  // The check that turned away the last row considered.
  FailedCheck rejectedBy = FailedCheck::None;
  for (int16_t k = 0; k < n; ++k) {
    m = rows[static_cast<std::size_t>(k)];
    // The rows rise in output: past the series' largest output no row can be
    // served, whatever its cooling.
    if (LargestOutput() < m.RatedOutput) break;
    if (!CoolingFits(rec, m)) continue;
    WriteMotorData(m);
    const int16_t speedOk = ChkLinearSpeed(m.MaxSpeed);
    gFormulaStep = 1;
    if (speedOk != -1) return Fail(kErrSpeedAboveMax);
    gCalcStage = 2;
    const int16_t massOk = CalcLinearMassRatio(m);
    gFormulaStep = 2;
    if (massOk != -1) {
      rejectedBy = FailedCheck::InertiaRatio;
      continue;
    }
    gCalcStage = 3;
    gSelMotorName = m.ModelName;
    gSelOutput = m.RatedOutput;
    if (!OutputListed(m.RatedOutput)) return Fail(kErrOutputNotServed);
    matchedOutput = m.RatedOutput;
    ThrustSteps(m, false);
    if (!PeakPasses(m)) {
      rejectedBy = FailedCheck::PeakTorque;
      continue;
    }
    gFormulaStep = 9;
    gCalcStage = 4;
    if (!RunTimes(m)) return Fail(kErrNegativeRunTime);
    gFormulaStep = 10;
    const bool rmsOk = RmsPasses(m);
    if (!rmsOk) {
      rejectedBy = FailedCheck::EffectiveTorque;
      continue;
    }
    gCalcStage = 5;
    Accept(m, primaryCode);
    return -1;
  }
  gFailedCheck = rejectedBy != FailedCheck::None ? rejectedBy : FailedCheck::NoCandidate;
  return Fail(kErrNoMotorFits);
}

int16_t CheckLinearMotor(const std::string& motorFile, double& matchedOutput,
                         int16_t& primaryCode) {
  const MechRecord& rec = Record();
  std::vector<MotorRecord> rows;
  const int16_t n = ReadRows(motorFile, rows);
  if (n <= 0) return Fail(kErrNoMotorRows);

  // The chosen output and cooling give one or two rows; the record's primary
  // code tells two apart.
  const MotorRecord* first = nullptr;
  const MotorRecord* coded = nullptr;
  for (int16_t k = 0; k < n; ++k) {
    const MotorRecord& row = rows[static_cast<std::size_t>(k)];
    if (!CoolingFits(rec, row) || row.RatedOutput != QTNMAIN::gSelMotPower) continue;
    if (!first) first = &row;
    if (row.PrimaryCode == rec.PrintNameNo) coded = &row;
  }
  // Without a row of the chosen output there is no motor to check.
  if (!first) return Fail(kErrNoChosenOutput);
  const MotorRecord m = coded ? *coded : *first;

  WriteMotorData(m);
  const int16_t speedOk = ChkLinearSpeed(m.MaxSpeed);
  gFormulaStep = 1;
  if (speedOk != -1) return Fail(kErrSpeedAboveMax);
  gCalcStage = 2;
  const int16_t massOk = CalcLinearMassRatio(m);
  gFormulaStep = 2;
  if (massOk == -1) {
    gJudgeInertia = 0;
    gCalcStage = 3;
  } else {
    gJudgeInertia = 1;
  }
  if (!OutputListed(m.RatedOutput)) return Fail(kErrOutputNotServed);
  matchedOutput = m.RatedOutput;
  ThrustSteps(m, true);
  gFormulaStep = 9;
  if (!RunTimes(m)) return Fail(kErrNegativeRunTime);
  gFormulaStep = 10;
  if (!PeakPasses(m)) gJudgeNG = 1;
  if (RmsPasses(m))
    gCalcStage = 5;
  else
    gJudgeWarn = 1;
  Accept(m, primaryCode);
  QTNMAIN::gCurMotor = m;
  return -1;
}

}  // namespace MSIZCAL
