// How the two runs judge a motor against each limit: which candidate the
// automatic run takes, which flag or box the manual run gives. Each case lays
// a small catalog over a copy of the data folder: shipped rows, one figure of
// the row under test changed (a rated torque that gives a chosen load ratio, a
// lower rated current, a relabelled output).
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "calc/runs/runs_env.h"
#include "data/catalog_files.h"
#include "data/default_machines.h"
#include "runtime/fault.h"
#include "runtime/number_text.h"
#include "services/lang_texts.h"
#include "support/catalog_writer.h"

namespace {

using testing_support::RunsEnv;

constexpr double kPi = 3.14159265358979;
constexpr double kG = 9.8;

std::string Msg(int n) {
  return QTNMAIN::GetMsgText(static_cast<int16_t>(n));
}

// A light table of 10 kg on a short screw of 10 mm lead, out and back at
// 150 mm/s (900 r/min) with long dwells, so that every motor of the small
// catalogs passes every stage but the one a case is about. Row 2 only stands
// for 0.2 s and carries the external force, which the motor holds there.
MechRecord LightTable() {
  MechRecord r = testing_support::DefaultRecord(0);
  r.ParamText[0] = "10.000";   // load mass
  r.ParamText[8] = "100.000";  // screw length
  for (std::size_t k = 0; k < 2; ++k) {
    r.PosSpeed[k] = "150.000";
    r.PosTime[k] = "1.483";  // 200 mm with ramps of 0.1 s, and the settling time
    r.PosDwell[k] = "2.000";
    r.PosMass[k] = 0;
    r.PosThrust[k] = 0;
  }
  r.PosDist[2] = "0.000";
  r.PosDwell[2] = "0.200";
  r.PosThrust[2] = 1;
  return r;
}

// The default table of 50 kg pushed by 250 N while it moves, with short
// dwells: about 90 W of mean output power on the motors of 0.4 kW.
MechRecord BusyTable() {
  MechRecord r = testing_support::DefaultRecord(0);
  r.ParamText[2] = "250.000";
  r.PosDwell[0] = r.PosDwell[1] = "0.100";
  return r;
}

// A table of 5 t on a screw, slow ramps of 1 s: its friction far outweighs
// the torques of acceleration, so the motor drives the load in every part of
// the pattern (its positive rms torque is its rms torque).
MechRecord HeavySlowTable() {
  MechRecord r = LightTable();
  r.ParamText[0] = "5000.000";
  for (std::size_t k = 0; k < 2; ++k) {
    r.PosAccTime[k] = r.PosDecTime[k] = "1.000";
    r.PosTime[k] = "2.383";  // 200 mm at 150 mm/s with ramps of 1 s, and settling
  }
  return r;
}

// The external force that the screw of the light table holds with a torque
// (lead 10 mm, efficiency 0.9).
double ForceForHoldingTorque(double torque) {
  return torque * 2 * kPi * 0.9 / 0.010;
}

// Series choices of the record.
void Series(MechRecord& r, int ampId, int variant, int motorId, int rpmEntry) {
  r.AmpCode = static_cast<int16_t>((variant << 8) + ampId + 1);
  r.MotorCode = static_cast<int16_t>((rpmEntry << 8) + motorId + 1);
}
constexpr int kQsV8 = 0, kQsV5M = 7;
constexpr int kRwZl = 0, kRwZla = 7, kRmZwv = 8, kRjXgd = 6, kRyXld = 14;

class Judgement : public RunsEnv {
 protected:
  void SetUp() override {
    RunsEnv::SetUp();
    folder_ = Overlay("");
  }

  // Rows of a shipped motor file, by model name, in the order given.
  static std::vector<MotorRecord> Shipped(const std::string& file,
                                          const std::vector<std::string>& models) {
    std::vector<MotorRecord> all, picked;
    const int16_t n = FileCtrls::ReadMotDataFile(std::string(KALVE_SYSDATA) + "/" + file, all,
                                                 QTNMAIN::gMechKind);
    for (const std::string& m : models)
      for (int16_t k = 0; k < n; ++k)
        if (all[static_cast<std::size_t>(k)].ModelName == m)
          picked.push_back(all[static_cast<std::size_t>(k)]);
    EXPECT_EQ(picked.size(), models.size()) << file;
    return picked;
  }

  void Motors(const std::string& file, const std::vector<MotorRecord>& rows) {
    ASSERT_TRUE(testing_support::WriteMotorFile(folder_ + "/" + file, rows));
  }

  // Makes the record's kind a "QS-V5M" line (or not) and the record current.
  static void Current(const MechRecord& r, bool v5m) {
    QTNMAIN::gMultiAxisV5M.fill(0);
    if (v5m) QTNMAIN::gMultiAxisV5M[static_cast<std::size_t>(r.MechKind)] = -1;
    MakeCurrent(r);
  }

  // The texts of the boxes shown since the last call.
  std::vector<std::string> Boxes() {
    std::vector<std::string> texts;
    for (const auto& b : ui.boxes) texts.push_back(b.text);
    ui.boxes.clear();
    return texts;
  }

  std::string LimitBox(int message) const {
    return Msg(message) + "\n" + manager->Langs(2248) + "\n" + manager->Langs(2271) + "\n" +
           Msg(964) + "\n" + Msg(965) + "\n";
  }
  std::string WarningBox(int message) const {
    return Msg(message) + "\n" + manager->Langs(2248) + "\n";
  }

  static std::array<int16_t, 6> Flags() {
    using namespace MSIZCAL;
    return {gJudgeInertia, gJudgeNG, gJudgeWarn, gJudgePeakWarn, gJudgeCurrentNG, gJudgePower};
  }

  std::string folder_;
};

// ---------------------------------------------------------------------------
// Holding torque in the automatic run: the limit rejects a candidate, the
// last possible candidate ends the run in a box, the warning level shows a
// box and takes the motor; factors and messages follow the amplifier.

enum class Amp { Normal, Variant2, V5M };

struct HoldingCase {
  const char* name;
  Amp amp;
  double share;        // holding torque as a share of the rated torque of row `of`
  int of;              // row of the small catalog
  int selected;        // row taken; -1 when the run ends in the limit box
  int box;             // message of the box; 0 for none
  int16_t factorLow;   // gHoldFactorLow
  bool brake = false;  // a brake is chosen, and row 2 has no brake data
};

const HoldingCase kAutoHolding[] = {
    // Normal variant: limit 0.7, warning from 0.6 of the rated torque.
    {"below_the_warning", Amp::Normal, 0.55, 0, 0, 0, 0},
    {"warning_on_the_first_motor", Amp::Normal, 0.65, 0, 0, 962, 0},
    {"over_the_first_limit_the_second_holds_quietly", Amp::Normal, 0.75, 0, 1, 0, 0},
    {"over_the_limit_of_the_last_motor", Amp::Normal, 0.75, 2, -1, 963, 0},
    // With a brake the last motor with brake data is the last possible one.
    {"over_the_limit_of_the_last_brake_motor", Amp::Normal, 0.75, 1, -1, 963, 0, true},
    // Variant 2: limit 0.6, warning from 0.5 of the unreduced rated torque.
    {"variant2_warning", Amp::Variant2, 0.55, 0, 0, 992, -1},
    {"variant2_over_the_first_limit", Amp::Variant2, 0.65, 0, 1, 0, -1},
    {"variant2_over_the_limit_of_the_last_motor", Amp::Variant2, 0.65, 2, -1, 993, -1},
    // "QS-V5M" line: limit 0.7 x 0.8, warning from 0.6 x 0.8.
    {"v5m_warning", Amp::V5M, 0.52, 0, 0, 994, 0},
    {"v5m_over_the_first_limit", Amp::V5M, 0.6, 0, 1, 0, 0},
    {"v5m_over_the_limit_of_the_last_motor", Amp::V5M, 0.6, 2, -1, 995, 0},
};

class AutoHolding : public Judgement, public ::testing::WithParamInterface<HoldingCase> {};

TEST_P(AutoHolding, TakesRejectsOrStopsByTheHoldingTorque) {
  const HoldingCase& c = GetParam();
  const bool v5m = c.amp == Amp::V5M;
  const std::string file = v5m ? "RWZLA3.MDT" : "RWZL3.MDT";
  auto rows = v5m ? Shipped(file, {"RW-ZLA0203", "RW-ZLA0403", "RW-ZLA0753"})
                  : Shipped(file, {"RW-ZL0203", "RW-ZL0403", "RW-ZL0753"});
  if (c.brake) rows[2].BrakeInertia = 0;
  Motors(file, rows);
  Start(folder_);
  MechRecord r = LightTable();
  Series(r, v5m ? kQsV5M : kQsV8, c.amp == Amp::Variant2 ? 2 : 1, v5m ? kRwZla : kRwZl, 1);
  const double hold = c.share * rows[static_cast<std::size_t>(c.of)].RatedTorque;
  r.ParamText[2] = rt::Format(ForceForHoldingTorque(hold), "0.000");
  r.BrakeOpt = c.brake ? 1 : 0;
  Current(r, v5m);
  RunAuto();

  const std::vector<std::string> boxes = Boxes();
  if (c.selected < 0) {
    EXPECT_EQ(MSIZCAL::gCalcError, 1);
    EXPECT_EQ(MSIZCAL::gCalcStage, 5);
    EXPECT_EQ(MSIZCAL::gSelMotorName, "");
    EXPECT_EQ(boxes, std::vector<std::string>{LimitBox(c.box)});
    // The box ends the run: the window's status bar names the check.
    EXPECT_EQ(MSIZCAL::gFailedCheck, MSIZCAL::FailedCheck::HoldingTorque);
  } else {
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
    EXPECT_EQ(MSIZCAL::gCalcStage, v5m ? 6 : 7);
    EXPECT_EQ(MSIZCAL::gSelMotorName, rows[static_cast<std::size_t>(c.selected)].ModelName);
    if (c.box == 0)
      EXPECT_TRUE(boxes.empty()) << boxes.front();
    else
      EXPECT_EQ(boxes, std::vector<std::string>{WarningBox(c.box)});
  }
  EXPECT_EQ(MSIZCAL::gHoldFactorLow, c.factorLow);
}

INSTANTIATE_TEST_SUITE_P(Table, AutoHolding, ::testing::ValuesIn(kAutoHolding),
                         [](const ::testing::TestParamInfo<HoldingCase>& p) {
                           return std::string(p.param.name);
                         });

// The manual run on a vertical screw axis (lead 10 mm) and on the inclined
// carriage (30 degrees, 4 mm of travel per radian): the load hangs on the
// motor with a standstill torque of m·g·lead/2π or m·g·sin θ·r, and a limit
// only warns.
struct ManualHoldingCase {
  const char* name;
  Amp amp;
  double share;  // standstill torque as a share of the checked motor's rated torque
  int box;       // message of the box; 0 for none
  bool limit;    // the box is the limit box, else the warning box
  int16_t kind = 1;
};

const ManualHoldingCase kManualHolding[] = {
    {"below_the_warning", Amp::Normal, 0.55, 0, false},
    {"warning", Amp::Normal, 0.65, 962, false},
    {"over_the_limit", Amp::Normal, 0.75, 999, true},
    {"variant2_warning", Amp::Variant2, 0.55, 992, false},
    {"variant2_over_the_limit", Amp::Variant2, 0.65, 1000, true},
    {"v5m_warning", Amp::V5M, 0.52, 994, false},
    {"v5m_over_the_limit", Amp::V5M, 0.6, 1001, true},
    {"incline_below_the_warning", Amp::Normal, 0.55, 0, false, 7},
    {"incline_warning", Amp::Normal, 0.65, 962, false, 7},
    {"incline_over_the_limit", Amp::Normal, 0.75, 999, true, 7},
};

class ManualHolding : public Judgement, public ::testing::WithParamInterface<ManualHoldingCase> {};

TEST_P(ManualHolding, WarnsAndGoesOn) {
  const ManualHoldingCase& c = GetParam();
  const bool v5m = c.amp == Amp::V5M;
  Start(folder_);
  const std::string file = v5m ? "RWZLA3.MDT" : "RWZL3.MDT";
  const MotorRecord m = Shipped(file, {v5m ? "RW-ZLA0403" : "RW-ZL0403"}).front();
  MechRecord r = testing_support::DefaultRecord(c.kind);
  Series(r, v5m ? kQsV5M : kQsV8, c.amp == Amp::Variant2 ? 2 : 1, v5m ? kRwZla : kRwZl, 1);
  // Torque per kg that the motor holds.
  const double perKg = c.kind == 1 ? kG * 0.010 / (2 * kPi) : kG * std::sin(kPi / 6) * 0.004;
  r.ParamText[0] = rt::Format(c.share * m.RatedTorque / perKg, "0.000");
  for (std::size_t k = 0; k < 2; ++k) r.PosMass[k] = r.PosThrust[k] = 0;
  Current(r, v5m);
  RunManual(m.RatedOutput);

  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  EXPECT_EQ(MSIZCAL::gSelMotorName, m.ModelName);
  EXPECT_NEAR(R(164), rt::ToNumber(r.ParamText[0]) * perKg, 0.001);
  std::vector<std::string> expected;
  if (c.box != 0) expected.push_back(c.limit ? LimitBox(c.box) : WarningBox(c.box));
  EXPECT_EQ(Boxes(), expected);
  EXPECT_EQ(MSIZCAL::gHoldFactorLow, c.amp == Amp::Variant2 ? -1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, ManualHolding, ::testing::ValuesIn(kManualHolding),
                         [](const ::testing::TestParamInfo<ManualHoldingCase>& p) {
                           return std::string(p.param.name);
                         });

// ---------------------------------------------------------------------------
// The other limits, each seen by both runs: the automatic run takes row 0 of
// the small catalog or passes it over for row 1; the manual check of row 0
// sets its judgement flags. Row 0 is shaped from a first check of the
// unchanged rows (its effective torque, its positive rms torque, the mean
// power), so that the figure under test lands where the case wants it.

struct Measured {
  double trms = 0;       // X[35]
  double positive = 0;   // X[309]
  double meanPower = 0;  // R[427], W
};

// A small catalog: the series of the record and the shipped rows it holds.
struct SmallCatalog {
  int motorId;
  int rpmEntry;
  bool v5m;  // driven by the "QS-V5M" line, else by "QS-V8"
  const char* file;
  std::vector<std::string> models;
};

using Shape = std::function<void(std::vector<MotorRecord>&, const Measured&)>;

struct LimitCase {
  const char* name;
  std::function<MechRecord()> machine;
  SmallCatalog catalog;
  Shape shape;
  int autoTakes;                 // row taken; -1: no row (error 10)
  int16_t stage;                 // the automatic run's stage at its end
  std::array<int16_t, 6> flags;  // inertia, NG, warn, peak, current, power of row 0
  int16_t judgePower = 0;        // the automatic run's gJudgePower
  // The check that turned away the last motor when the run takes none.
  MSIZCAL::FailedCheck check = MSIZCAL::FailedCheck::None;
};

// Row 0's rated torque for a load ratio of `percent`.
void LoadRatio(MotorRecord& m, const Measured& s, double percent) {
  m.RatedTorque = s.trms / percent * 100;
}
// Row 0 with an effective-load limit and the load ratio it runs at.
Shape Limited(double limit, double percent) {
  return [=](std::vector<MotorRecord>& rows, const Measured& s) {
    rows[0].EffLoadLimit = limit;
    LoadRatio(rows[0], s, percent);
  };
}
Shape AtLoad(double percent) {
  return [=](std::vector<MotorRecord>& rows, const Measured& s) { LoadRatio(rows[0], s, percent); };
}
// Row 0 whose positive (motoring) rms torque is 80 % of its rated torque,
// under another name and output where given.
Shape Motoring80(const char* name = nullptr, double output = 0) {
  return [=](std::vector<MotorRecord>& rows, const Measured& s) {
    rows[0].RatedTorque = s.positive / 0.8;
    if (name) rows[0].ModelName = name;
    if (output != 0) rows[0].RatedOutput = output;
    rows[1].ModelName += "B";
  };
}
// Row 0 with a rated current far below its rms current, above the limit line
// when `overLine`, without a current constant when `noConst`.
Shape LowCurrent(bool overLine, bool noConst = false) {
  return [=](std::vector<MotorRecord>& rows, const Measured&) {
    rows[0].RatedCurrent = 0.05;
    if (overLine) {
      rows[0].LimitSpeedAtMaxCurrent = 100;
      rows[0].LimitSpeedAtZeroCurrent = 200;
    }
    if (noConst) rows[0].CurrentConst = 0;
  };
}
// The 0.4 kW motor's data as a motor of 50 W and one of 100 W (the busy
// table needs about 90 W); `overloaded` gives the second a load ratio of 150 %.
Shape Relabelled(bool overloaded = false) {
  return [=](std::vector<MotorRecord>& rows, const Measured& s) {
    rows[0].RatedOutput = 0.05;
    if (rows.size() < 2) return;
    rows[1].RatedOutput = 0.1;
    rows[1].ModelName += "B";
    if (overloaded) LoadRatio(rows[1], s, 150);
  };
}

const std::array<int16_t, 6> kNone = {0, 0, 0, 0, 0, 0};
const std::array<int16_t, 6> kWarn1 = {0, 0, 1, 0, 0, 0};

const SmallCatalog kRmZwv6 = {kRmZwv, 1, false, "RMZWV6.MDT", {"RM-ZWV0406", "RM-ZWV0756"}};
const SmallCatalog kRyXld1 = {kRyXld, 1, false, "RYXLD1.MDT", {"RY-XLD11010", "RY-XLD15010"}};
const SmallCatalog kRwZla3 = {kRwZla, 1, true, "RWZLA3.MDT", {"RW-ZLA0403", "RW-ZLA0753"}};
const SmallCatalog kRjXgd37 = {kRjXgd, 3, false, "RJXGD1.MDT", {"RJ-XGD37012", "RJ-XGD37012"}};
const SmallCatalog kRjXgd30 = {kRjXgd, 3, false, "RJXGD1.MDT", {"RJ-XGD30012", "RJ-XGD37012"}};
const SmallCatalog kRwZl3 = {kRwZl, 1, false, "RWZL3.MDT", {"RW-ZL0403", "RW-ZL0753"}};
const SmallCatalog kRwZl3Twice = {kRwZl, 1, false, "RWZL3.MDT", {"RW-ZL0403", "RW-ZL0403"}};
const SmallCatalog kRwZl3Once = {kRwZl, 1, false, "RWZL3.MDT", {"RW-ZL0403"}};

const LimitCase kLimits[] = {
    // The automatic run rounds the effective-load limit (halves to even), the
    // manual run compares with the limit as it stands.
    {"rounded_limit_lets_the_automatic_run_take_it", LightTable, kRmZwv6, Limited(84.6, 84.8), 0, 7,
     kWarn1},
    {"a_half_rounds_down_to_the_even_limit", LightTable, kRmZwv6, Limited(84.5, 84.3), 1, 7, kNone},
    {"a_half_rounds_up_to_the_even_limit", LightTable, kRmZwv6, Limited(85.5, 85.8), 0, 7, kWarn1},
    {"equal_to_the_limit_passes", LightTable, kRmZwv6, Limited(85, 85), 0, 7, kNone},
    // "RYXLD" models whose name ends in "10" may run at 90 % only.
    {"ryxld_model_ending_10_over_90", LightTable, kRyXld1, AtLoad(92), 1, 7, {0, 0, 4, 0, 0, 0}},
    {"ryxld_model_ending_10_under_90", LightTable, kRyXld1, AtLoad(89), 0, 7, kNone},
    {"ryxld_model_with_another_ending_keeps_its_limit", LightTable, kRyXld1,
     [](auto& rows, const Measured& s) {
       rows[0].ModelName = "RY-XLD11011";
       LoadRatio(rows[0], s, 95);
     },
     0, 7, kNone},
    // The "QS-V5M" line holds every motor to 80 %.
    {"v5m_line_over_80", LightTable, kRwZla3, AtLoad(82), 1, 6, {0, 0, 2, 0, 0, 0}},
    {"v5m_line_under_80", LightTable, kRwZla3, AtLoad(79), 0, 6, kNone},
    // The 37 kW motor of the stem "RJXGD" may carry 75 % of its rated torque
    // in its positive (motoring) rms torque; the rule keys on the stem and the
    // output, not on the model name.
    {"rjxgd_37kw_over_75_percent_motoring",
     HeavySlowTable,
     kRjXgd37,
     Motoring80(),
     1,
     7,
     {0, 0, 3, 0, 0, 0}},
    {"rjxgd_30kw_at_the_same_share", HeavySlowTable, kRjXgd30, Motoring80(), 0, 7, kNone},
    {"a_37kw_motor_of_another_stem_at_the_same_share", HeavySlowTable, kRyXld1,
     Motoring80("RY-XLD37011", 37), 0, 7, kNone},
    // Rms current: the automatic run rejects a motor over its rated current
    // only when a phase runs above the speed-current limit line.
    {"current_over_the_rated_current_above_the_limit_line",
     LightTable,
     kRwZl3,
     LowCurrent(true),
     1,
     7,
     {0, 0, 0, 0, 1, 0}},
    {"current_over_the_rated_current_below_the_line", LightTable, kRwZl3, LowCurrent(false), 0, 7,
     kNone},
    {"no_current_constant_no_current_check", LightTable, kRwZl3, LowCurrent(true, true), 0, 7,
     kNone},
    // Mean output power against the rated output.
    {"mean_power_over_the_output", BusyTable, kRwZl3Twice, Relabelled(), 1, 7, {0, 0, 0, 0, 0, 1}},
    {"the_last_motor_fails_the_mean_power",
     BusyTable,
     kRwZl3Once,
     Relabelled(),
     -1,
     8,
     {0, 0, 0, 0, 0, 1},
     1,
     MSIZCAL::FailedCheck::MeanPower},
    {"an_earlier_power_failure_is_not_the_verdict",
     BusyTable,
     kRwZl3Twice,
     Relabelled(true),
     -1,
     4,
     {0, 0, 0, 0, 0, 1},
     0,
     MSIZCAL::FailedCheck::EffectiveTorque},
    {"the_last_motor_fails_the_rms_current",
     LightTable,
     kRwZl3Once,
     LowCurrent(true),
     -1,
     6,
     {0, 0, 0, 0, 1, 0},
     0,
     MSIZCAL::FailedCheck::RmsCurrent},
    // Inertia ratio and torque-speed curve.
    {"inertia_ratio_over_the_allowed",
     LightTable,
     kRwZl3,
     [](auto& rows, const Measured&) { rows[0].AllowInertiaRatio = 1; },
     1,
     7,
     {1, 0, 0, 0, 0, 0}},
    {"peak_over_the_curve",
     BusyTable,
     kRwZl3,
     [](auto& rows, const Measured&) {
       MotorRecord& m = rows[0];
       m.MaxTorque = m.TorqueAtMax = m.BreakTorque1 = m.BreakTorque2 = m.RatedTorque * 0.5;
     },
     1,
     7,
     {0, 1, 0, 1, 0, 0}},
    {"the_last_motor_over_the_allowed_inertia_ratio",
     LightTable,
     kRwZl3Once,
     [](auto& rows, const Measured&) { rows[0].AllowInertiaRatio = 1; },
     -1,
     2,
     {1, 0, 0, 0, 0, 0},
     0,
     MSIZCAL::FailedCheck::InertiaRatio},
};

class RunLimits : public Judgement, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(RunLimits, TheAutomaticRunRejectsAndTheManualRunFlags) {
  const LimitCase& c = GetParam();
  const SmallCatalog& cat = c.catalog;
  std::vector<MotorRecord> rows = Shipped(cat.file, cat.models);
  MechRecord r = c.machine();
  Series(r, cat.v5m ? kQsV5M : kQsV8, 1, cat.motorId, cat.rpmEntry);
  Start(folder_);
  Current(r, cat.v5m);

  // What row 0 asks of a motor, as the unchanged row meets it.
  RunManual(rows[0].RatedOutput);
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  ASSERT_EQ(Flags(), kNone) << "the unchanged row already misses a limit";
  const Measured measured{X(35), X(309), R(427)};
  c.shape(rows, measured);
  Motors(cat.file, rows);
  Boxes();

  RunAuto();
  EXPECT_EQ(MSIZCAL::gFailedCheck, c.check);
  if (c.autoTakes < 0) {
    EXPECT_EQ(MSIZCAL::gCalcError, 1);
    EXPECT_EQ(window.status, Msg(910));
    // The advice names the check, not the stage: a stage holds several.
    ASSERT_FALSE(ui.boxes.empty());
    EXPECT_EQ(
        ui.boxes.back().text.rfind(Msg(QTNMAIN::FailedCheckAdvice(c.check).front()) + "\n", 0), 0u)
        << ui.boxes.back().text;
  } else {
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
    EXPECT_EQ(MSIZCAL::gSelMotorName, rows[static_cast<std::size_t>(c.autoTakes)].ModelName);
  }
  EXPECT_EQ(MSIZCAL::gCalcStage, c.stage);
  EXPECT_EQ(MSIZCAL::gJudgePower, c.judgePower);
  Boxes();

  RunManual(rows[0].RatedOutput);
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  EXPECT_EQ(MSIZCAL::gSelMotorName, rows[0].ModelName);
  EXPECT_EQ(Flags(), c.flags);
  // A curve the motor misses is shown with the speed where it missed it.
  std::vector<std::string> expected, peakBoxes;
  if (c.flags[3] == 1) {
    EXPECT_EQ(MSIZCAL::gManualOutText, rt::Format(R(70), "####0.000"));
    expected.push_back(Msg(1107) + MSIZCAL::gManualOutText + Msg(1108) + "\n" + Msg(1109) + "\n");
  }
  for (const std::string& b : Boxes())
    if (b.rfind(Msg(1107), 0) == 0) peakBoxes.push_back(b);
  EXPECT_EQ(peakBoxes, expected);
}

INSTANTIATE_TEST_SUITE_P(Table, RunLimits, ::testing::ValuesIn(kLimits),
                         [](const ::testing::TestParamInfo<LimitCase>& p) {
                           return std::string(p.param.name);
                         });

// ---------------------------------------------------------------------------
// "RJ-XGD" motors with a brake and a name ending in "2": the automatic run
// passes those below 11 kW over and takes one of 11 to 22 kW with its output;
// the rule goes by the model name, whatever the file.

struct BrakeCase {
  const char* name;
  const char* model0;  // row 0, the 11 kW motor's data under this name
  double output0;
  int takes;
};

const BrakeCase kBrake[] = {
    {"below_11kw_passed_over", "RJ-XGD08012", 8, 1},
    {"11kw_taken", "RJ-XGD11012", 11, 0},
    {"a_name_without_the_dash_is_taken", "RJXGD08012", 8, 0},
    {"a_name_ending_otherwise_is_taken", "RJ-XGD08011", 8, 0},
};

class BrakeFamily : public Judgement, public ::testing::WithParamInterface<BrakeCase> {};

TEST_P(BrakeFamily, TakesOnlyTheMiddleOutputs) {
  const BrakeCase& c = GetParam();
  std::vector<MotorRecord> rows = Shipped("RJXGD1.MDT", {"RJ-XGD11012", "RJ-XGD15012"});
  rows[0].ModelName = c.model0;
  rows[0].RatedOutput = c.output0;
  Motors("RJXGD1.MDT", rows);
  Start(folder_);
  MechRecord r = LightTable();
  Series(r, kQsV8, 1, kRjXgd, 3);
  r.BrakeOpt = 1;
  Current(r, false);
  RunAuto();
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  const MotorRecord& taken = rows[static_cast<std::size_t>(c.takes)];
  EXPECT_EQ(MSIZCAL::gSelMotorName, taken.ModelName);
  EXPECT_EQ(MSIZCAL::gSelOutput, taken.RatedOutput);
}

INSTANTIATE_TEST_SUITE_P(Table, BrakeFamily, ::testing::ValuesIn(kBrake),
                         [](const ::testing::TestParamInfo<BrakeCase>& p) {
                           return std::string(p.param.name);
                         });

// Every motor of the family below 11 kW: the run takes none, and its advice
// names the family's outputs with brake rather than the stage it reached.
TEST_F(Judgement, AFamilyWithBrakeOnlyBelow11kwTakesNoMotor) {
  std::vector<MotorRecord> rows = Shipped("RJXGD1.MDT", {"RJ-XGD11012", "RJ-XGD15012"});
  rows[0].ModelName = "RJ-XGD07012";
  rows[0].RatedOutput = 7;
  rows[1].ModelName = "RJ-XGD08012";
  rows[1].RatedOutput = 8;
  Motors("RJXGD1.MDT", rows);
  Start(folder_);
  MechRecord r = LightTable();
  Series(r, kQsV8, 1, kRjXgd, 3);
  r.BrakeOpt = 1;
  Current(r, false);
  RunAuto();
  EXPECT_EQ(MSIZCAL::gCalcError, 1);
  EXPECT_EQ(MSIZCAL::gSelMotorName, "");
  EXPECT_EQ(MSIZCAL::gFailedCheck, MSIZCAL::FailedCheck::BrakeFamily);
  ASSERT_FALSE(ui.boxes.empty());
  EXPECT_EQ(ui.boxes.back().text.rfind(Msg(1121) + "\n", 0), 0u) << ui.boxes.back().text;
}

}  // namespace
