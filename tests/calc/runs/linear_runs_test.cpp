// Kind 11 through both sizing runs on the shipped linear catalog, on copies of
// it with edited files, and at the exact limits of every check.
#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>

#include "calc/linear/linear_steps.h"
#include "calc/runs/runs_env.h"
#include "data/default_machines.h"
#include "runtime/item_stream.h"
#include "services/lang_texts.h"

namespace {

using testing_support::RunsEnv;

// One linear motor row as the data files hold it while kind 11 is current.
struct LinMotor {
  int16_t cooling = 0, code = 1;
  const char* name = "LM-T";
  double output = 100, mass = 0.5, rated = 11, max = 22;
  int attract = 0, allowRatio = 10, maxSpeed = 1;
};

std::string RowText(const LinMotor& m) {
  std::ostringstream s;
  s << m.cooling << "," << m.code << ",\"" << m.name << "\"," << m.output << ",1,0,1," << m.maxSpeed
    << "," << m.rated << "," << m.max << ",0,0,0,0,0,0,0,0,0,0,0,0,0," << m.mass << ","
    << m.allowRatio << "," << m.attract << ",0,\"0\"\r\n";
  for (int i = 0; i < 30; ++i) s << (i ? "," : "") << "\"\",0,0,0,0,\"\"";
  s << "\r\n100,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",0,0,0,0,0,0\r\n";
  return s.str();
}

class LinearRuns : public RunsEnv {
 protected:
  void StartLinear(const std::string& folder) {
    folder_ = folder;
    RunsEnv::StartLinear(folder);
  }

  static std::string Status(int16_t error) {
    return QTNMAIN::GetMsgText(static_cast<int16_t>(900 + error));
  }
  static int16_t Judged() {
    using namespace MSIZCAL;
    return static_cast<int16_t>(gJudgeInertia * 1 + gJudgeNG * 2 + gJudgeWarn * 4);
  }

 public:
  void Remove(const std::string& name) { std::filesystem::remove(folder_ + "/" + name); }
  void WriteData(const std::string& name, const std::string& content) {
    ASSERT_TRUE(rt::WriteWholeFile(folder_ + "/" + name, content));
  }
  void EditData(const std::string& name, const std::string& from, const std::string& to) {
    std::string text;
    ASSERT_EQ(rt::ReadWholeFile(folder_ + "/" + name, text), 0);
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    WriteData(name, text);
  }

 protected:
  static MechRecord Axis() {
    MechRecord r = FileCtrls::NewMechRecord();
    EXPECT_EQ(FileCtrls::ReadKdfFile(std::string(KALVE_SYSDATA) + "/INIDT11.KDF", 0, r), 0);
    return r;
  }

  // An axis whose every check lands exactly on its limit with the motor of
  // LinMotor{}: 5 kg on a 0.5 kg slider (mass ratio 10), 1 m/s reached in
  // 0.25 s without friction (22 N up and down, twice the rated 11 N), and a
  // cycle of 4 s that makes the effective thrust 11 N.
  static MechRecord AtTheLimits() {
    MechRecord r = testing_support::DefaultRecord(11);
    r.ParamText = {"5.000", "0.000", "0.000", "0.000", "0.000", "1.000"};
    testing_support::OutAndBack(r, "300.000", "-300.000", "1000.000", 1, "0.250", "1.500");
    return r;
  }

  std::string folder_;
};

// The shipped linear axis: both runs choose the smallest natural-cooling
// motor and its amplifier, with the same results.
TEST_F(LinearRuns, ShippedAxisSizedAlikeByBothRuns) {
  StartLinear(Overlay(""));
  const MechRecord r = Axis();
  MakeCurrent(r);
  RunAuto();
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0] << window.status;
  EXPECT_EQ(MSIZCAL::gSelMotorName, "LM-RGNS-100M");
  EXPECT_EQ(MSIZCAL::gSelAmpName.rfind("QS-VL-10A", 0), 0u);
  EXPECT_EQ(MSIZCAL::gSelOutput, 100);
  EXPECT_EQ(QTNMAIN::gCurMotor.ModelName, "LM-RGNS-100M");
  EXPECT_EQ(MSIZCAL::gLinLastRow, 1);
  EXPECT_GE(MSIZCAL::gCalcStage, 5);
  EXPECT_EQ(Judged(), 0);

  // 5 kg on the 1.2 kg slider, 1 m/s in 0.05 s, friction 0.1 of weight and
  // attraction (600 N), thrust divisor 0.9.
  const double m = 5 + 1.2, f = 0.1 * (9.8 * m + 600);
  EXPECT_NEAR(X(386), (m * 20 + f) / 0.9, 1e-9);
  EXPECT_NEAR(X(397), (-m * 20 + f) / 0.9, 1e-9);
  const double run = 0.4 - 0.05 - 0.05 - 0.05;
  const double row = std::pow((m * 20 + f) / 0.9, 2) * 0.05 + std::pow(f / 0.9, 2) * run +
                     std::pow((-m * 20 + f) / 0.9, 2) * 0.05;
  EXPECT_NEAR(X(410), std::sqrt(2 * row / 1.8), 1e-6);
  // Each deceleration gives back thrust x time x mean speed; the amplifier
  // absorbs the 4 J of either, so no regenerative power remains.
  EXPECT_NEAR(X(18), 2 * R(397) * 0.05 * 1.0 / 2, 1e-12);
  EXPECT_NEAR(X(43), -R(397) * 0.05 / 2, 1e-12);
  EXPECT_DOUBLE_EQ(X(44), 0.05);
  EXPECT_EQ(R(21), 0);
  EXPECT_EQ(ui.boxes.size(), 1u);  // the linear note

  const double peak = R(409), rms = R(410), ratio = R(422), regen = R(21), energy = R(18);
  const std::string amp = MSIZCAL::gSelAmpName;
  ui.boxes.clear();
  RunManual(100);
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << window.status;
  EXPECT_EQ(MSIZCAL::gSelMotorName, "LM-RGNS-100M");
  EXPECT_EQ(MSIZCAL::gSelAmpName, amp);
  EXPECT_EQ(R(409), peak);
  EXPECT_EQ(R(410), rms);
  EXPECT_EQ(R(422), ratio);
  EXPECT_EQ(R(21), regen);
  EXPECT_EQ(R(18), energy);
  EXPECT_EQ(Judged(), 0);
  EXPECT_EQ(ui.boxes.size(), 1u);
}

// The check run takes the row of the record's primary code among the two of
// the chosen output and cooling, else the first; liquid cooling has its own.
TEST_F(LinearRuns, CheckRunPicksTheRowByPrimaryCodeAndCooling) {
  StartLinear(Overlay(""));
  struct Case {
    int16_t cooling, code;
    const char* motor;
  } cases[] = {{0, -1, "LM-RGNS-100M"},
               {0, 2, "LM-RGNL-100M"},
               {0, 3, "LM-RGNS-100M"},
               {1, 3, "LM-RGWS-100M"}};
  for (const Case& c : cases) {
    MechRecord r = Axis();
    r.OutPowerMode = 2;
    r.CoolingSel = c.cooling;
    r.PrintNameNo = c.code;
    MakeCurrent(r);
    RunManual(100);
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << window.status;
    EXPECT_EQ(MSIZCAL::gSelMotorName, c.motor);
    EXPECT_EQ(QTNMAIN::gCurMotor.ModelName, c.motor);
  }
}

// A speed pattern: rise, run, fall and a standstill without external force.
// Thrusts F = (m a + friction) / divisor, the run at friction / divisor and
// the standstill without thrust; both runs agree.
TEST_F(LinearRuns, SpeedPatternSizedAlikeByBothRuns) {
  StartLinear(Overlay(""));
  MechRecord r = Axis();
  r.PatternKind = 1;
  r.SpdSpeedUnit = r.SpdGraphUnit = 1;
  r.SpdPatternDone = 1;
  const char* seg[4][3] = {{"0.000", "1000.000", "0.100"},
                           {"1000.000", "1000.000", "0.500"},
                           {"1000.000", "0.000", "0.100"},
                           {"0.000", "0.000", "0.500"}};
  for (std::size_t k = 0; k < 4; ++k) {
    r.SpdStart[k] = seg[k][0];
    r.SpdEnd[k] = seg[k][1];
    r.SpdTime[k] = seg[k][2];
    r.SpdMass[k] = 1;
  }
  MakeCurrent(r);
  RunAuto();
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << window.status;
  EXPECT_EQ(MSIZCAL::gLinLastRow, 3);
  const double m = 5 + 1.2, f = 0.1 * (9.8 * m + 600);
  const double up = (m * 10 + f) / 0.9, down = (-m * 10 + f) / 0.9;
  EXPECT_NEAR(X(386), up, 1e-9);
  EXPECT_NEAR(X(399), down, 1e-9);
  const double sum = up * up * 0.1 + std::pow(f / 0.9, 2) * 0.5 + down * down * 0.1;
  EXPECT_NEAR(X(410), std::sqrt(sum / 1.2), 1e-9);
  const std::string motor = MSIZCAL::gSelMotorName;
  const double rms = R(410), peak = R(409), regen = R(21);

  RunManual(MSIZCAL::gSelOutput);
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << window.status;
  EXPECT_EQ(MSIZCAL::gSelMotorName, motor);
  EXPECT_EQ(R(410), rms);
  EXPECT_EQ(R(409), peak);
  EXPECT_EQ(R(21), regen);
}

// Every check passes exactly at its limit; a hair beyond, the automatic run
// moves on and the check run records the judgement.
TEST_F(LinearRuns, EqualityPassesEveryCheck) {
  StartLinear(Overlay(""));
  struct Case {
    const char* name;
    LinMotor motor;
    const char* dwell;
    int16_t judged;
  } cases[] = {
      {"all at the limit", LinMotor{}, "0.500", 0},
      {"mass ratio above", LinMotor{0, 1, "LM-T", 100, 0.5, 11, 22, 0, 9, 1}, "0.500", 1},
      {"peak ratio above", LinMotor{0, 1, "LM-T", 100, 0.5, 11, 21.99, 0, 10, 1}, "0.500", 2},
      {"effective thrust above", LinMotor{}, "0.400", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteData("LMRG2.MDT", RowText(c.motor));
    MechRecord r = AtTheLimits();
    r.PosDwell[0] = r.PosDwell[1] = c.dwell;
    MakeCurrent(r);
    RunAuto();
    if (c.judged == 0) {
      ASSERT_EQ(MSIZCAL::gCalcError, 0) << window.status;
      EXPECT_EQ(MSIZCAL::gSelMotorName, "LM-T");
      EXPECT_DOUBLE_EQ(X(341), 1);
      EXPECT_DOUBLE_EQ(R(361), 10);
      EXPECT_DOUBLE_EQ(R(409), 200);
      EXPECT_DOUBLE_EQ(X(410), 11);
      EXPECT_DOUBLE_EQ(R(422), 100);
    } else {
      EXPECT_EQ(MSIZCAL::gCalcError, 1);
      EXPECT_EQ(window.status, Status(10));
    }
    RunManual(100);
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << window.status;
    EXPECT_EQ(Judged(), c.judged);
  }
}

// The errors of the linear runs from edited data or records.
TEST_F(LinearRuns, ErrorsFromEditedDataAndRecords) {
  using Data = std::function<void(LinearRuns&)>;
  using Record = std::function<void(MechRecord&)>;
  const Data none = [](LinearRuns&) {};
  const Record same = [](MechRecord&) {};
  const Data notServed = [](LinearRuns& t) {
    t.EditData("AMPINDX_LM.ADT", "\"QSVL\",3\r\n100,200,400,800,0",
               "\"QSVL\",2\r\n200,400,800,0,0");
  };
  struct Case {
    const char* name;
    bool manual;
    Data data;
    Record record;
    int16_t error;
    int16_t stage;                  // automatic run
    const char* removed = nullptr;  // after the start
  } cases[] = {
      {"speed above the maximum", false, none, [](MechRecord& r) { r.PosSpeed[0] = "5000.000"; },
       200, 1},
      {"manual: speed above the maximum", true, none,
       [](MechRecord& r) { r.PosSpeed[1] = "5000.000"; }, 200, 0},
      {"first output not served", false, notServed, same, 7, 3},
      {"manual: output not served", true, notServed, same, 7, 0},
      {"every motor too light for the load", false, none,
       [](MechRecord& r) { r.ParamText[0] = "500.000"; }, 10, 2},
      // The search stops at the first row above the series' largest output,
      // even one of the other cooling.
      {"rows beyond the amplifier's largest output", false,
       [](LinearRuns& t) {
         t.EditData("AMPINDX_LM.ADT", "\"QSVL\",3\r\n100,200,400,800,0",
                    "\"QSVL\",0\r\n100,0,0,0,0");
       },
       [](MechRecord& r) { r.ParamText[0] = "100.000"; }, 10, 2},
      {"no amplifier row", false,
       [](LinearRuns& t) {
         t.EditData("QSVLLMRG2.ADT", "0,1,\"QS-VL-10A\",100", "0,9,\"QS-VL-10A\",100");
       },
       same, 10, 5},
      {"negative running time", false, none, [](MechRecord& r) { r.PosTime[0] = "0.100"; }, 25, 4},
      {"manual: negative running time", true, none, [](MechRecord& r) { r.PosTime[1] = "0.100"; },
       25, 0},
      {"motor file gone after the start", false, none, same, 4, 1, "LMRG2.MDT"},
      // A check of an output the file does not hold has no row to check.
      {"manual: no row of the chosen cooling", true, none, [](MechRecord& r) { r.CoolingSel = 2; },
       15, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    folder_ = Overlay("");
    c.data(*this);
    StartLinear(folder_);
    if (c.removed) Remove(c.removed);
    MechRecord r = Axis();
    c.record(r);
    MakeCurrent(r);
    if (c.manual)
      RunManual(100);
    else
      RunAuto();
    EXPECT_EQ(MSIZCAL::gCalcError, 1);
    EXPECT_EQ(window.status, Status(c.error));
    if (!c.manual) {
      EXPECT_EQ(MSIZCAL::gCalcStage, c.stage);
    }
    std::filesystem::remove_all(folder_);
  }
}

}  // namespace
