// Two sizing runs in one process with a fresh session between them give, in
// either order, exactly what each gives alone: nothing of the first run (its
// arrays, patterns, catalog rows, index files, run results, services) reaches
// the second.
#include <array>
#include <string>
#include <vector>

#include "calc/runs/run_calculation.h"
#include "calc/runs/runs_env.h"
#include "calc/winding/winding_steps.h"
#include "data/default_machines.h"

namespace {

using MSIZCAL::RunMode;
using testing_support::RunsEnv;

// Everything a run leaves for the result display, the sheet and the reports.
struct Outcome {
  // Snapshots of the result values and raw arrays, compared index by index in ExpectSame so a
  // differing slot is reported as R[i] or X[i].
  std::array<double, MSIZCAL::kResultCount> results{};
  std::array<double, MSIZCAL::kResultCount> raw{};
  std::array<std::string, MSIZCAL::kFormulaCount> formulas{};
  std::vector<std::string> texts;
  std::vector<int> flags;
  std::vector<std::string> boxes;
  bool finished = false;

  static Outcome Now(bool finished, const testing_support::FakeUi& ui) {
    using namespace MSIZCAL;
    Outcome o;
    o.finished = finished;
    o.results = gCalcResults.Values();
    o.raw = gCalcRaw;
    o.formulas = gCalcFormulas;
    // The order is fixed: the test reads index 0 as the selected motor name and index 5 as the
    // first run message.
    o.texts = {gSelMotorName,
               gSelAmpName,
               gSelRegenOption,
               gGearText,
               gManualOutText,
               gCalcMessages[0],
               QTNMAIN::gCurMotor.ModelName};
    // Index 0 is gCalcError. The selected output is scaled by 1000 and truncated, so outputs that
    // differ below a thousandth compare equal.
    o.flags = {gCalcError,
               gCalcStage,
               gFormulaStep,
               gRegenOptionUsed,
               gWorkpieceLoaded,
               gJudgeInertia,
               gJudgeNG,
               gJudgeWarn,
               gJudgePeakWarn,
               gJudgeCurrentNG,
               gJudgePower,
               gCurrentOver,
               QTNMAIN::gWindLimitOver1,
               QTNMAIN::gWindLimitOver2,
               static_cast<int>(gSelOutput * 1000)};
    // Each box is stored as "title: text", so a change in either field or in the order of the
    // boxes shows up.
    for (const auto& b : ui.boxes) o.boxes.push_back(b.title + ": " + b.text);
    return o;
  }
};

enum class Machine { BallScrew, LinearAxis, TakeUp };

const char* Name(Machine m) {
  switch (m) {
    case Machine::BallScrew:
      return "ball screw";
    case Machine::LinearAxis:
      return "linear axis";
    default:
      return "take-up";
  }
}

class SessionReset : public RunsEnv {
 protected:
  // The program started afresh, one shipped machine made current and sized
  // automatically through the calculate command's entry.
  Outcome Size(Machine m) {
    // The session is reset and the recorded boxes are cleared first, so the outcome holds only
    // what this run produced.
    ResetSession();
    ui.boxes.clear();
    // Ball screw maps to kind 0, linear axis to kind 11 and take-up to kind 8.
    const int16_t kind = m == Machine::BallScrew ? 0 : m == Machine::LinearAxis ? 11 : 8;
    // Kind 11 needs StartLinear to get the linear index files and the kind's code tables. The
    // other kinds use the plain start.
    if (kind == 11)
      StartLinear(KALVE_SYSDATA);
    else
      Start(KALVE_SYSDATA);
    MakeCurrent(testing_support::DefaultRecord(kind));
    const bool finished = MSIZCAL::RunCalculation(RunMode::Automatic);
    return Outcome::Now(finished, ui);
  }

  static void ExpectSame(const Outcome& a, const Outcome& b) {
    // Only a finished run counts as a valid reference. The second outcome must then match it.
    EXPECT_TRUE(a.finished);
    EXPECT_EQ(a.finished, b.finished);
    EXPECT_EQ(a.flags, b.flags);
    EXPECT_EQ(a.texts, b.texts);
    EXPECT_EQ(a.boxes, b.boxes);
    for (std::size_t i = 0; i < a.results.size(); ++i) {
      EXPECT_EQ(a.results[i], b.results[i]) << "R[" << i << "]";
      EXPECT_EQ(a.raw[i], b.raw[i]) << "X[" << i << "]";
    }
    for (std::size_t i = 0; i < a.formulas.size(); ++i)
      EXPECT_EQ(a.formulas[i], b.formulas[i]) << "F[" << i << "]";
  }
};

// Each machine is first sized alone. Then each of the six ordered pairs of distinct machines is
// run in turn, and both results are compared with the alone results.
TEST_F(SessionReset, TwoRunsInEitherOrderGiveWhatEachGivesAlone) {
  const Machine machines[] = {Machine::BallScrew, Machine::LinearAxis, Machine::TakeUp};
  std::vector<Outcome> alone;
  for (Machine m : machines) {
    alone.push_back(Size(m));
    ASSERT_EQ(alone.back().flags[0], 0) << Name(m) << ": " << alone.back().texts[5];
    EXPECT_FALSE(alone.back().texts[0].empty()) << Name(m);
  }
  for (std::size_t first = 0; first < 3; ++first)
    for (std::size_t second = 0; second < 3; ++second) {
      if (first == second) continue;
      SCOPED_TRACE(std::string(Name(machines[first])) + ", then " + Name(machines[second]));
      // The first run of the pair is checked as well as the second, so a difference from the alone
      // result shows up for either machine.
      ExpectSame(Size(machines[first]), alone[first]);
      ExpectSame(Size(machines[second]), alone[second]);
    }
}

}  // namespace
