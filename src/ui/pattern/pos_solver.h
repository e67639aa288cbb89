#pragma once
// The solver of the positioning editor: the Calculate button's run over the
// ten rows (reading the cells, the stages of each row, the write-back), the
// twenty cases that solve one row, and the check of the whole pattern. It
// works on gPosPattern and reaches the cells only through a PosGrid.
#include <cstdint>
#include <vector>

#include "ui/pattern/pos_grid.h"
#include "ui/pattern/search_factor.h"

namespace editors {

// The main window's acceleration mode: its check box beside the pattern
// button, and the acceleration (a metric length per second squared) that it
// keeps in element 155 of the calculation inputs.
class AccelModeSource {
 public:
  virtual ~AccelModeSource() = default;
  virtual bool AccelModeOn() const = 0;
  virtual double Acceleration() const = 0;
};

// The switch as a plain flag; the acceleration read from the inputs.
class CalcInputsAccel final : public AccelModeSource {
 public:
  explicit CalcInputsAccel(bool on = false) : on_(on) {}
  bool AccelModeOn() const override { return on_; }
  double Acceleration() const override;
  void SetOn(bool on) { on_ = on; }

 private:
  bool on_;
};

// The row time of the row-time rule: the time a row with this distance,
// speeds (per second) and ramps takes, rounded to three decimals.
double RowTime(double D, double v, double vp, double ta, double td, double ts, bool afterRunOn);

class PosSolver {
 public:
  enum class Outcome {
    EndedEarly,  // a cell could not be read; nothing else changed
    Failed,      // an error was shown
    Passed,      // solved and checked: gPosCalcDone is 1
    Trapped,     // a run-time fault ended the run
  };

  PosSolver(PosGrid& grid, const AccelModeSource& accel) : grid_(grid), accel_(accel) {}

  // The Click of cmdCALC.
  Outcome Calculate();

  // The check of the solved pattern: true when it passed.
  bool PatternCheck();

  // The cases 6g + k. Each takes the row first; T and ta come from the row's
  // values in gPosPattern. A case returns 1 after it has shown its error
  // (focus first), otherwise 0; it writes only its own outputs.
  int Pattern2(int16_t& i, double& SettedTs, double& MoveDstan, double& SendSpeed, double& tsa);
  int Pattern3(int16_t& i, double& SettedTs, double& MoveDstan, double& DownTime, double& v0);
  int Pattern4(int16_t& i, double& SettedTs, double& MoveDstan, double& N0, double& tsa,
               double& v0);
  int Pattern5(int16_t& i, double& SettedTs, double& MoveDstan, double& SendSpeed, double& DownTime,
               double& tf);
  int Pattern6(int16_t& i, double& SettedTs, double& MoveDstan, double& SendSpeed, double& tsa,
               double& tf);
  int Pattern8(int16_t& i, double& SettedTs, double& MoveDstan, double& SendSpeed,
               double& SendSpeed1, double& tsa);
  int Pattern9(int16_t& i, double& SettedTs, double& MoveDstan, double& DownTime,
               double& SendSpeed1, double& v0);
  int Pattern10(int16_t& i, double& SettedTs, double& MoveDstan, double& SendSpeed1, double& N0,
                double& tsa, double& v0);
  int Pattern11(int16_t& i, double& SettedTs, double& MoveDstan, double& SendSpeed,
                double& DownTime, double& SendSpeed1, double& tf);
  int Pattern12(int16_t& i, double& SettedTs, double& MoveDstan, double& SendSpeed,
                double& SendSpeed1, double& tsa, double& tf);
  int Pattern14(int16_t& i, double& MoveDstan, double& SendSpeed, double& tsa);
  int Pattern15(int16_t& i, double& MoveDstan, double& v0);
  int Pattern16(int16_t& i, double& MoveDstan, double& N0, double& tsa, double& v0);
  int Pattern17(int16_t& i, double& MoveDstan, double& SendSpeed, double& tf);
  int Pattern18(int16_t& i, double& SettedTs, double& MoveDstan, double& SendSpeed, double& tsa,
                double& tf);
  int Pattern20(int16_t& i, double& MoveDstan, double& SendSpeed, double& SendSpeed1, double& tsa);
  int Pattern21(int16_t& i, double& MoveDstan, double& SendSpeed1, double& v0);
  int Pattern22(int16_t& i, double& SettedTs, double& MoveDstan, double& SendSpeed1, double& N0,
                double& tsa, double& v0);
  int Pattern23(int16_t& i, double& MoveDstan, double& SendSpeed, double& SendSpeed1, double& tf);
  int Pattern24(int16_t& i, double& SettedTs, double& MoveDstan, double& SendSpeed,
                double& SendSpeed1, double& tsa, double& tf);

  // What the last run did, for checks and measurements: each case that ran
  // (row, 6g + k) in order, and each trial (K, ramp) of the last search or
  // factor rule.
  struct CaseRun {
    int16_t row;
    int number;
  };
  struct TrialRun {
    double K;
    double ramp;
  };
  const std::vector<CaseRun>& CaseLog() const { return caseLog_; }
  const std::vector<TrialRun>& Trials() const { return trials_; }

 private:
  // One run of Calculate; false when it ended early or failed.
  enum class Step { Go, EndEarly, Fail };
  Step ReadCells();
  double MotorSpeedN0() const;
  bool SolveRows();
  bool SolveMovingRow(int16_t row);
  void ApplyOutcome(bool failed);

  // Shows error n with the focus on a cell of row i; the cases' failure.
  int CaseError(int16_t i, PosCol focus, int16_t n);
  // The driver's stop: focus (when given), error, beep.
  void Stop(int16_t row, const PosCol* focus, int16_t n);
  void WriteTime(PosCol col, int16_t row, double value);
  void WriteSpeed(int16_t row, double value);
  void ShowZeroDwell(int16_t row);

  // Speeds in the rows' unit per second and back.
  double PerSecond(double speed) const;
  double Display(double perSecond, double current) const;
  int16_t LengthPerBigUnit() const { return grid_.Limits().lengthPerBigUnit; }
  // The motor-bound speed of the searches, in row length units per second.
  double SearchBound(double N0) const;

  // The searches and the factor rule.
  enum class Verdict { Success, TooFast, TooSlow };
  int Search1(int16_t i, double T, double ts, double D, double Vmax, double& tsa, double& v0);
  int Search2(int16_t i, double T, double D, double Vmax, double& tsa, double& v0);
  int Search3(int16_t i, double T, double ts, double D, double vp, double Vmax, double& tsa,
              double& v0);
  int Search4(int16_t i, double T, double D, double vp, double Vmax, double& tsa, double& v0);
  // base: the ramp at K = 1; rest(tsa): the constant-speed time; time(tsa, tc):
  // the positioning time before rounding.
  template <typename Rest, typename Time>
  int FactorRule(int16_t i, double base, Rest rest, Time time, double& tsa, double& tf);
  // The too-fast and too-slow steps of search 1; false when the step has gone.
  bool StepAfter(Verdict t, SearchFactor& f, bool& fast, bool& slow);

  PosGrid& grid_;
  const AccelModeSource& accel_;
  void Record(const SearchFactor& f, double ramp) { trials_.push_back({f.Value(), ramp}); }
  void RunCase(int16_t row, int number) { caseLog_.push_back({row, number}); }
  std::vector<CaseRun> caseLog_;
  std::vector<TrialRun> trials_;

  // Working variables of one run.
  double N0_ = 0;
  double tsa_ = 0;
  bool negative_ = false;
};

}  // namespace editors
