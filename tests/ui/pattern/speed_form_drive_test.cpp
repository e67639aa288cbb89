// The speed-pattern editor driven at random as a hurried user would: any
// text in any cell, boxes, keys, Clear, the check, OK and Cancel with either
// answer. Nothing may escape the editor's events, and every pattern that OK
// stores as checked must be one that the calculation reads as the editor
// split it, and that checks again when it is opened again.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "calc/load/calc_inputs.h"
#include "support/fake_ui.h"
#include "ui/pattern/speed_env.h"

namespace {

using editors::SpdBox;
using editors::SpdCol;

class SpeedDrive : public testing_support::SpeedEnv {
 protected:
  std::mt19937 gen{271828};
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen); }
  template <std::size_t N>
  std::string From(const std::array<const char*, N>& pool) {
    return pool[static_cast<std::size_t>(Pick(static_cast<int>(N)))];
  }

  // A cleared table with a few segments that pass the check, ending at
  // standstill.
  void ValidPattern() {
    ui.Answer(platform::IDYES);
    form.ClearClick();
    const int n = 1 + Pick(4);
    for (int k = 0; k < n; ++k) {
      const int speed = k + 1 == n ? 0 : (Pick(2000) - 1000);
      Segment(k, std::to_string(speed), std::to_string(1 + Pick(50)) + ".25");
    }
  }

  bool Number(const std::string& t) {
    double v = 0;
    return t.empty() || rt::ParseLocaleNumber(t, v);
  }

  // A text of the split read back; empty texts stay apart from numbers.
  static double Read(const std::string& t) { return t.empty() ? -1e300 : rt::ToNumber(t); }

  void CheckStoredPattern(const SpdPatternWork& split, bool exact) {
    const MechRecord& r = Rec();
    for (std::size_t k = 0; k < 10; ++k) {
      for (const auto* t : {&r.SpdStart[k], &r.SpdEnd[k], &r.SpdTime[k]})
        EXPECT_TRUE(Number(*t)) << "segment " << k << ": " << *t;
    }
    // The calculation's loader splits the stored record as the editor did.
    QTNMAIN::LoadSpeedPattern();
    const SpdPatternWork& loaded = W();
    for (std::size_t k = 0; k < 10; ++k) {
      using Texts = std::array<std::string, 11> SpdPatternWork::*;
      for (Texts f : {&SpdPatternWork::gSpdRiseText, &SpdPatternWork::gSpdFallText,
                      &SpdPatternWork::gSpdAccTimeText, &SpdPatternWork::gSpdDecTimeText,
                      &SpdPatternWork::gSpdConstTimeText}) {
        const std::string& a = (split.*f)[k];
        const std::string& b = (loaded.*f)[k];
        if (exact) {
          EXPECT_EQ(a, b) << "segment " << k;
        } else {
          ASSERT_EQ(a.empty(), b.empty()) << "segment " << k;
          EXPECT_NEAR(Read(a), Read(b), 1e-3 * (1 + std::fabs(Read(a)))) << "segment " << k;
        }
      }
    }
    EXPECT_NO_THROW(MSIZCAL::LoadCalcInputs());
    // Opened again, it checks again.
    Open();
    EXPECT_FALSE(form.LoadFailed());
    EXPECT_EQ(Check(), 0) << LastStatus();
  }

  void Drive(int steps) {
    static constexpr std::array<const char*, 15> kSpeeds{
        "0",    "100", "-100", "1500",   "-2500.5", "999999.999", "1000000", "12.3456",
        "-0.5", "abc", "",     "  250 ", "1e3",     "0.0004",     "-0"};
    static constexpr std::array<const char*, 10> kTimes{
        "0.2", "1", "0", "0.0004", "0.0006", "9999.999", "10000", "x", "", "2"};
    const bool exact = !(Rec().UnitSystem == 2 && QTNMAIN::gMechKind != 4);
    Open();
    int stored = 0;
    for (int step = 0; step < steps; ++step) {
      const int row = Pick(10);
      const int a = Pick(100);
      ui.answers.clear();
      if (a < 25) {
        Edit(SpdCol::End, row, From(kSpeeds));
      } else if (a < 50) {
        Edit(SpdCol::Time, row, From(kTimes));
      } else if (a < 58) {
        Click(Pick(2) == 0 ? SpdBox::Mass : SpdBox::Repu, row, Pick(2) == 0);
      } else if (a < 62) {
        form.CellKeyDown(Pick(2) == 0 ? SpdCol::End : SpdCol::Time, row, editors::kKeyDelete);
      } else if (a < 66) {
        int ch = editors::kKeyEnter;
        form.CellKeyPress(Pick(2) == 0 ? SpdCol::End : SpdCol::Time, row, ch);
      } else if (a < 69) {
        ui.Answer(Pick(2) == 0 ? platform::IDYES : platform::IDNO);
        form.ClearClick();
      } else if (a < 74) {
        Check();
      } else if (a < 82) {
        ValidPattern();
        if (Pick(2) == 0) continue;
        ui.answers.clear();
        ui.Answer(platform::IDOK);
        form.OkClick();
        if (form.Unloaded()) {
          if (Rec().SpdPatternDone == 1) {
            ++stored;
            const SpdPatternWork split = W();
            CheckStoredPattern(split, exact);
            if (HasFailure()) return;
          }
          Open();
        }
      } else if (a < 96) {
        ui.Answer(Pick(3) == 0 ? platform::IDCANCEL : platform::IDOK);
        form.OkClick();
        if (form.Unloaded()) {
          if (Rec().SpdPatternDone == 1) {
            ++stored;
            const SpdPatternWork split = W();
            CheckStoredPattern(split, exact);
            if (HasFailure()) return;
          }
          Open();
        }
      } else {
        form.CancelClick();
        Open();
      }
      ASSERT_FALSE(form.LoadFailed()) << "step " << step;
    }
    EXPECT_GT(stored, 3);
  }
};

TEST_F(SpeedDrive, AnyUseKeepsTheStoredPatternReadable) {
  struct Case {
    int16_t kind, system, unit;
  };
  for (const Case c : {Case{0, 0, 0}, Case{0, 2, 0}, Case{0, 2, 3}, Case{10, 0, 4}, Case{10, 2, 1},
                       Case{11, 0, 1}, Case{4, 2, 0}, Case{3, 1, 2}}) {
    SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.system) + "/" +
                 std::to_string(c.unit));
    Record(c.kind, c.system).SpdSpeedUnit = c.unit;
    Drive(600);
    if (HasFailure()) return;
  }
}

}  // namespace
