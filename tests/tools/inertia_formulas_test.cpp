// The ten load calculators against worked figures, against
// independent physics with the true pi, and their formula texts against the
// values they claim, in all three unit systems.
#include "tools/inertia_formulas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "support/formula_eval.h"
#include "support/units_env.h"

namespace {

using tools::ComputeInertia;
using tools::InertiaCalcResult;
using tools::InertiaOutcome;
constexpr double kPi = std::numbers::pi;

class InertiaFormulas : public testing_support::UnitsEnv {
 protected:
  InertiaCalcResult Run(int kind, std::vector<double> in, int16_t system = 0) {
    Use(0, system);
    InertiaCalcResult r;
    EXPECT_EQ(ComputeInertia(kind, in, system, r), InertiaOutcome::Done) << "kind " << kind;
    return r;
  }
};

TEST_F(InertiaFormulas, WorkedFigures) {
  struct Case {
    int kind;
    std::vector<double> in;
    std::vector<double> lines;  // every result line, the last is J (kind 9: F)
    double tolerance;
  };
  const Case cases[] = {
      {0, {100, 50, 200, 0.00785}, {144.501328125}, 1e-9},
      {2, {50, 100, 200, 0, 0.00785}, {7.85, 81.77}, 0.005},
      {3, {50, 100, 0, 10}, {104.17}, 0.005},
      {4, {50, 20, 100, 20, 0.00785}, {0.9633421875, 15.413475, 4.8167109375}, 1e-9},
      {5, {20, 500, 10, 10, 0}, {0.612612, 0.86591}, 0.000005},
      {6, {50, 20, 10, 5, 0.00785}, {0.9633421875, 94.7133421875}, 1e-9},
      {7, {100, 100, 0.00785}, {15.413475}, 1e-9},
      {8, {100, 50, 100, 0.00785}, {200, 100, 29.8636078125}, 1e-9},
      {9, {250, 0.2}, {50}, 1e-12},
  };
  for (const Case& c : cases) {
    const InertiaCalcResult r = Run(c.kind, c.in);
    ASSERT_EQ(r.LineValues.size(), c.lines.size() + 1) << "kind " << c.kind;
    ASSERT_EQ(r.FormulaLines.size(), c.lines.size() + 1);
    for (std::size_t k = 0; k < c.lines.size(); ++k)
      EXPECT_NEAR(r.LineValues[k], c.lines[k], c.tolerance) << "kind " << c.kind << " line " << k;
    EXPECT_EQ(r.Value, r.LineValues[c.lines.size() - 1]);
    // The element after the last line stays empty.
    EXPECT_EQ(r.FormulaLines.back(), "");
    EXPECT_EQ(r.LineValues.back(), 0);
  }
}

TEST_F(InertiaFormulas, HollowCylinderTextsInTheThreeSystems) {
  const InertiaCalcResult si = Run(0, {100, 50, 200, 0.00785}, 0);
  EXPECT_EQ(si.FormulaLines[0],
            "((3.1416 * 0.00785 * (200.000 / 10)) / 32) * ((100.000 / 10)^4 - (50.000 / 10)^4)");
  const InertiaCalcResult grav = Run(0, {100, 50, 200, 0.00785}, 1);
  EXPECT_EQ(grav.FormulaLines[0],
            "((3.1416 * 0.00785 * (200.000 / 10)) / 8) * ((100.000 / 10)^4 - (50.000 / 10)^4)");
  EXPECT_NEAR(testing_support::FormulaEval::Of(grav.FormulaLines[0]).value_or(0), 578.0053125,
              1e-9);
  // The value stays J in SI whatever the system of the texts.
  EXPECT_DOUBLE_EQ(grav.Value, 144.501328125);
  const InertiaCalcResult inch = Run(0, {100, 50, 200, 0.00785}, 2);
  EXPECT_EQ(inch.FormulaLines[0], "((3.1416 * 0.28360 * 7.874) / 4608) * (3.937^4 - 1.969^4)");
  EXPECT_DOUBLE_EQ(inch.Value, 144.501328125);
}

// Moments of inertia from first principles, in cm and with the true pi.
struct Physics {
  static double Cylinder(double rho, double dMm, double lMm) {
    const double r = dMm / 20, h = lMm / 10;
    return rho * kPi * r * r * h * r * r / 2;
  }
};

TEST_F(InertiaFormulas, AgreeWithIndependentPhysics) {
  struct Case {
    int kind;
    std::vector<double> in;
    double expected;
  };
  const double rho = 0.0072;
  // Hollow cylinder: m (r1^2 + r2^2) / 2 with m = rho pi (r1^2 - r2^2) h.
  const double r1 = 7.3, r2 = 2.15, h = 12.7;
  const double mHollow = rho * kPi * (r1 * r1 - r2 * r2) * h;
  const double jHollow = mHollow * (r1 * r1 + r2 * r2) / 2;
  // Prism a x b x L about an axis parallel to L at distance e: m (a^2 + b^2) / 12 + m e^2.
  const double a = 4.2, b = 9.5, l = 31, e = 6.5;
  const double mPrism = rho * a * b * l;
  const double jPrism = mPrism * (a * a + b * b) / 12 + mPrism * e * e;
  // Gear pair: gear 2 turns D1/D2 times as fast, so its share is Jb (D1/D2)^2.
  const double jGear1 = Physics::Cylinder(rho, 64, 18), jGear2 = Physics::Cylinder(rho, 192, 22);
  const double jGears = jGear1 + jGear2 * std::pow(64.0 / 192.0, 2);
  // Ball screw: steel cylinder plus m (lead / 2 pi)^2.
  const double jScrew =
      Physics::Cylinder(0.0078, 32, 1200) + (45 + 12) * std::pow(1.6 / (2 * kPi), 2);
  // Pinion: cylinder plus m r^2 at its pitch radius.
  const double jPinion = Physics::Cylinder(rho, 80, 40) + (25 + 5) * std::pow(4.0, 2);
  // Cone: 3/10 m r^2 with m = rho pi r^2 h / 3.
  const double rc = 6, hc = 15;
  const double jCone = 0.3 * (rho * kPi * rc * rc * hc / 3) * rc * rc;
  // Frustum with radii R, r and height H: 3/10 m (R^5 - r^5) / (R^3 - r^3),
  // m = rho pi H (R^2 + R r + r^2) / 3.
  const double bigR = 6, smallR = 2.5, height = 9;
  const double mFrustum = rho * kPi * height * (bigR * bigR + bigR * smallR + smallR * smallR) / 3;
  const double jFrustum = 0.3 * mFrustum * (std::pow(bigR, 5) - std::pow(smallR, 5)) /
                          (std::pow(bigR, 3) - std::pow(smallR, 3));
  const Case cases[] = {
      {0, {146, 43, 127, rho}, jHollow},   {1, {146, 43, mHollow}, jHollow},
      {2, {42, 95, 310, 65, rho}, jPrism}, {3, {42, 95, 65, mPrism}, jPrism},
      {4, {64, 18, 192, 22, rho}, jGears}, {5, {32, 1200, 16, 45, 12}, jScrew},
      {6, {80, 40, 25, 5, rho}, jPinion},  {7, {120, 150, rho}, jCone},
      {8, {120, 50, 90, rho}, jFrustum},   {9, {980.665, 0.15}, 147.09975},
  };
  for (const Case& c : cases) {
    const InertiaCalcResult r = Run(c.kind, c.in);
    // Pi is 3.1416 in the program: 2.3e-6 above the true value.
    EXPECT_NEAR(r.Value / c.expected, 1.0, 1e-5) << "kind " << c.kind;
  }
}

TEST_F(InertiaFormulas, EveryTextEvaluatesToItsLineInTheDisplayUnit) {
  enum Q { kJ, kMass, kLength, kForce };
  struct Case {
    int kind;
    std::vector<double> in;
    std::vector<Q> lines;
  };
  const Case cases[] = {
      {0, {400, 100, 300, 0.00785}, {kJ}},
      {1, {400, 100, 50}, {kJ}},
      {2, {100, 200, 300, 50, 0.00785}, {kMass, kJ}},
      {3, {100, 200, 50, 30}, {kJ}},
      {4, {200, 50, 400, 50, 0.00785}, {kJ, kJ, kJ}},
      {5, {80, 2000, 40, 200, 100}, {kJ, kJ}},
      {6, {200, 50, 100, 50, 0.00785}, {kJ, kJ}},
      {7, {400, 300, 0.00785}, {kJ}},
      {8, {400, 200, 300, 0.00785}, {kLength, kLength, kJ}},
      {9, {500, 0.3}, {kForce}},
  };
  const auto shown = [](Q q, int16_t system, double si) {
    switch (q) {
      case kJ:
        return system == 1 ? si * 4 : system == 2 ? si * 23.730232 / 10000 : si;
      case kMass:
        return system == 2 ? si / 0.45359 : si;
      case kLength:
        return system == 2 ? si / 25.4 : si;
      case kForce:
        return system == 1 ? si / 9.80665 : system == 2 ? si * 0.22481 : si;
    }
    return si;
  };
  for (int16_t system = 0; system <= 2; ++system)
    for (const Case& c : cases) {
      const InertiaCalcResult r = Run(c.kind, c.in, system);
      for (std::size_t k = 0; k < c.lines.size(); ++k) {
        const std::string& text = r.FormulaLines[k];
        const std::optional<double> value = testing_support::FormulaEval::Of(text);
        ASSERT_TRUE(value.has_value()) << text;
        const double claimed = *value;
        EXPECT_NEAR(claimed / shown(c.lines[k], system, r.LineValues[k]), 1.0, 2e-3)
            << "kind " << c.kind << " system " << system << " line " << k << ": " << text;
      }
    }
}

TEST_F(InertiaFormulas, InchTextsCarryTheirDivisors) {
  struct Case {
    int kind;
    std::vector<double> in;
    std::size_t line;
    std::string piece;
  };
  const Case cases[] = {
      {0, {100, 50, 200, 0.00785}, 0, ") / 4608) * "},
      {1, {100, 50, 10}, 0, " / 1152"},
      {2, {50, 100, 200, 10, 0.00785}, 1, " / 144) * "},
      {3, {50, 100, 10, 10}, 0, " / 144) * "},
      {4, {50, 20, 100, 20, 0.00785}, 1, ") / 4608) * "},
      {5, {20, 500, 10, 10, 0}, 1, " / (24 * 3.1416))^2)"},
      {6, {50, 20, 10, 5, 0.00785}, 1, " / 24)^2)"},
      {7, {100, 100, 0.00785}, 0, " *  3.937 * 3.937^4 / 23040"},
      {8, {100, 50, 100, 0.00785}, 2, " / 23040 * ( 7.874 * 3.937^4 - 3.937 * 1.969^4 )"},
  };
  for (const Case& c : cases) {
    const InertiaCalcResult r = Run(c.kind, c.in, 2);
    EXPECT_NE(r.FormulaLines[c.line].find(c.piece), std::string::npos)
        << "kind " << c.kind << ": " << r.FormulaLines[c.line];
  }
  // Kind 9 writes the coefficient first, in every system.
  EXPECT_EQ(Run(9, {100, 0.25}, 2).FormulaLines[0], "0.250 * 22.481");
  EXPECT_EQ(Run(9, {100, 0.25}, 0).FormulaLines[0], "0.250 * 100.000");
}

TEST_F(InertiaFormulas, BodiesThatCannotBeAreRefusedAndWriteNothing) {
  struct Case {
    int kind;
    std::vector<double> in;
  };
  const Case refused[] = {
      {0, {50, 50, 200, 0.00785}}, {0, {40, 50, 200, 0.00785}},   {1, {50, 50, 10}},
      {1, {40, 60, 10}},           {4, {50, 20, 0, 20, 0.00785}}, {8, {100, 100, 100, 0.00785}},
      {8, {100, 50, 0, 0.00785}},  {8, {50, 100, 100, 0.00785}},
  };
  Use(0, 0);
  for (const Case& c : refused) {
    InertiaCalcResult r;
    r.Value = 7;
    r.FormulaLines = {"kept"};
    EXPECT_EQ(ComputeInertia(c.kind, c.in, 0, r), InertiaOutcome::BadInputs) << "kind " << c.kind;
    EXPECT_EQ(r.Value, 7);
    EXPECT_EQ(r.FormulaLines, std::vector<std::string>{"kept"});
  }
  // A solid cylinder (D2 = 0) is a hollow cylinder too.
  EXPECT_NEAR(Run(0, {100, 0, 100, 0.00785}).Value / Physics::Cylinder(0.00785, 100, 100), 1.0,
              1e-5);
  InertiaCalcResult r;
  EXPECT_EQ(ComputeInertia(0, {100, 50, 200}, 0, r), InertiaOutcome::TooFewRows);
  EXPECT_EQ(ComputeInertia(10, {1, 2, 3, 4, 5}, 0, r), InertiaOutcome::TooFewRows);
  EXPECT_EQ(ComputeInertia(-1, {1, 2, 3, 4, 5}, 0, r), InertiaOutcome::TooFewRows);
}

TEST_F(InertiaFormulas, ValueTextsWithoutACurrentKindAreSI) {
  QTNMAIN::gMechKind = -1;
  EXPECT_EQ(tools::FormatUnitValue(12.3456, "&HF001"), "12.346");
  EXPECT_EQ(tools::FormatDensity(0.00785), "0.00785");
  EXPECT_EQ(tools::FormatUnitValue(0.5, "&H1000"), "0.500");
  Use(3, 2);
  EXPECT_EQ(tools::FormatUnitValue(25.4, "&HF001"), "1.000");
  EXPECT_EQ(tools::FormatDensity(0.00785), "0.28360");
}

TEST(ReplaceSymbol, EveryOccurrenceLetterCaseIgnoredAndTheTextNotSearchedAgain) {
  EXPECT_EQ(tools::ReplaceSymbol("( d1 / 10 ) + D1", "D1", "x"), "( x / 10 ) + x");
  EXPECT_EQ(tools::ReplaceSymbol("L * L", "L", "LL"), "LL * LL");
  EXPECT_EQ(tools::ReplaceSymbol("ρ * W", "ρ", "0.00785"), "0.00785 * W");
  EXPECT_EQ(tools::ReplaceSymbol("none", "D", "x"), "none");
}

}  // namespace
