/*
 * Computes the load inertia, or a friction force for kind 9, for ten calculator kinds, and builds
 * a printable formula text for each computed line. ComputeInertia checks the kind and the inputs,
 * dispatches through kFormulas by kind, and copies the formula's result only when it succeeded
 * with a finite value. Inputs arrive in SI in the row order of the item table, and lengths are
 * divided by 10 inside the formulas. The texts differ by unit system only in their divisors and
 * factors, and their numbers come from FormatUnitValue.
 */
#include "tools/inertia_formulas.h"

#include <cmath>
#include <initializer_list>

#include "calc/state/calc_context.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "services/project.h"
#include "services/units_master.h"

namespace tools {
namespace {

// Inputs and formula lines per kind, in the order of kFormulas; kind 4 reads five inputs and
// writes three lines.
constexpr int kInputs[kInertiaKinds] = {4, 3, 5, 4, 5, 5, 5, 3, 4, 2};
constexpr int kLines[kInertiaKinds] = {1, 1, 2, 1, 3, 2, 2, 1, 3, 1};

// The same four-decimal pi is used in the values and in the printed texts, so the printed numbers
// reproduce the result.
constexpr double kPi = 3.1416;
constexpr const char* kPiText = "3.1416";
// The ball screw is steel: its density, and pi times it as the value uses it.
constexpr double kSteelDensity = 0.0078;
// 0.0078 x 3.1416 = 0.02450448.
constexpr double kPiSteel = 0.02450448;
// mm to cm and the 2 pi of one turn, for the lead term of the screw.
constexpr double kLeadDivisor = 62.832;

constexpr const char* kLength = "&HF001";
constexpr const char* kMass = "&HF002";
constexpr const char* kInertia = "&HF017";

// The unit systems that UnitFlag selects.
enum System : int16_t { kSI = 0, kGravitational = 1, kInch = 2 };

std::string Len(double v) {
  return FormatUnitValue(v, kLength);
}
std::string Mass(double v) {
  return FormatUnitValue(v, kMass);
}
std::string Inertia(double v) {
  return FormatUnitValue(v, kInertia);
}

std::string Join(std::initializer_list<std::string> parts) {
  std::string out;
  for (const auto& p : parts) out += p;
  return out;
}

// Fills a template's symbols in the given order.
std::string Fill(std::string text,
                 std::initializer_list<std::pair<const char*, std::string>> subs) {
  // Replacements ignore case, and each later symbol is searched in a text that already holds the
  // values inserted before it.
  for (const auto& [symbol, value] : subs) text = ReplaceSymbol(text, symbol, value);
  return text;
}

// (L/10) x (rho x pi) / 32 x (D/10)^4: a solid cylinder of diameter D and
// length L, turning about its axis.
double DiscInertia(double d, double l, double rho) {
  // With D = 100, L = 100 and rho = 0.0078: 10 x 0.02450448 / 32 x 10^4 = 76.5765.
  return (l / 10) * (rho * kPi) / 32 * std::pow(d / 10, 4);
}

// The text of DiscInertia: "((3.1416 * rho * (L / 10)) / 32) * ((D / 10)^4)",
// GD2 dividing by 8, and in inch units by 4608 (32 x 144 in2 per ft2).
std::string DiscText(int16_t unit, const std::string& rho, const std::string& l,
                     const std::string& d) {
  // Only the printed text depends on the system; the value comes from DiscInertia in every system.
  if (unit == kInch)
    return Join({"((", kPiText, " * ", rho, " * ", l, ") / 4608) * ", "(", d, "^4)"});
  return Join({"((", kPiText, " * ", rho, " * (", l,
               unit == kGravitational ? " / 10)) / 8) * " : " / 10)) / 32) * ", "((", d,
               " / 10)^4)"});
}

// The moment of inertia of a prism about an axis parallel to its length at
// distance e from its centre line, as a text (mass text w).
std::string PrismText(int16_t unit, const std::string& w, double a, double b, double e) {
  // The metric texts divide a and b by 20 and e by 10, as PrismInertia does; system 1 prints the
  // mass times 4.
  if (unit == kInch)
    return Join({"(", w, " / 144) * ", "{((", Len(b), " / 2)^2 + (", Len(a), " / 2)^2) / 3 + ",
                 Len(e), "^2}"});
  const std::string body =
      Join({"{((", Len(b), " / 20)^2 + (", Len(a), " / 20)^2) / 3 + ", "(", Len(e), " / 10)^2}"});
  if (unit == kGravitational) return Join({"(", w, " * 4) * ", body});
  return Join({w, " * ", body});
}

double PrismInertia(double a, double b, double e, double w) {
  // With a = b = 20, e = 10 and w = 1: ((1 + 1) / 3 + 1) x 1 = 1.6667.
  return ((std::pow(b / 20, 2) + std::pow(a / 20, 2)) / 3 + std::pow(e / 10, 2)) * w;
}

void Store(InertiaCalcResult& r, double value, std::vector<std::string> lines,
           std::vector<double> values) {
  // Every result gets one more, empty, formula line and a 0 value, so LineValues always holds one
  // entry past the last computed line.
  lines.emplace_back();
  values.push_back(0);
  r.Value = value;
  r.FormulaLines = std::move(lines);
  r.LineValues = std::move(values);
}

// Hollow cylinder of density rho: D1 outer, D2 inner diameter, L length.
InertiaOutcome HollowCylinder(const std::vector<double>& in, int16_t unit, InertiaCalcResult& r) {
  const double d1 = in[0], d2 = in[1], l = in[2], rho = in[3];
  // The outer diameter must exceed the inner one; equal or reversed diameters are refused, and so
  // is NaN.
  if (!(d1 > d2)) return InertiaOutcome::BadInputs;
  const double j = (std::pow(d1 / 10, 4) - std::pow(d2 / 10, 4)) * (l / 10) * (rho * kPi) / 32;
  std::string text;
  if (unit == kInch)
    text = Join({"((", kPiText, " * ", FormatDensity(rho), " * ", Len(l), ") / 4608) * ", "(",
                 Len(d1), "^4 - ", Len(d2), "^4)"});
  else
    text = Join({"((", kPiText, " * ", FormatDensity(rho), " * ", "(", Len(l),
                 unit == kGravitational ? " / 10)) / 8) * " : " / 10)) / 32) * ", "((", Len(d1),
                 " / 10)^4 - (", Len(d2), " / 10)^4)"});
  Store(r, j, {text}, {j});
  return InertiaOutcome::Done;
}

// Hollow cylinder of mass W: J = W (D1^2 + D2^2) / 8 with D in cm.
InertiaOutcome CylinderByMass(const std::vector<double>& in, int16_t unit, InertiaCalcResult& r) {
  const double d1 = in[0], d2 = in[1], w = in[2];
  if (!(d1 > d2)) return InertiaOutcome::BadInputs;
  // D1 = 100, D2 = 50, W = 2: (100 + 25) x 2 / 8 = 31.25.
  const double j = (std::pow(d1 / 10, 2) + std::pow(d2 / 10, 2)) * w / 8;
  const char* pattern = unit == kInch            ? "( D1^2 + D2^2 ) * W / 1152"
                        : unit == kGravitational ? "(( D1 / 10 )^2 + ( D2 / 10 )^2) * W / 2"
                                                 : "(( D1 / 10 )^2 + ( D2 / 10 )^2) * W / 8";
  const std::string text = Fill(pattern, {{"D1", Len(d1)}, {"D2", Len(d2)}, {"W", Mass(w)}});
  Store(r, j, {text}, {j});
  return InertiaOutcome::Done;
}

// Prism a x b x L of density rho, axis parallel to L at distance e.
InertiaOutcome Prism(const std::vector<double>& in, int16_t unit, InertiaCalcResult& r) {
  const double a = in[0], b = in[1], l = in[2], e = in[3], rho = in[4];
  // 10 x 20 x 50 / 1000 x 0.0078 = 0.078 as the mass that PrismInertia weights.
  const double w = b * a * l / 1000 * rho;
  const double j = PrismInertia(a, b, e, w);
  const std::string massText =
      unit == kInch
          ? Join({"(", Len(b), " * ", Len(a), " * ", Len(l), ")", " * ", FormatDensity(rho)})
          : Join({"((", Len(b), " * ", Len(a), " * ", Len(l), ")", " / 1000) * ",
                  FormatDensity(rho)});
  // Two lines, the mass and then the inertia, with the values w and j.
  Store(r, j, {massText, PrismText(unit, Mass(w), a, b, e)}, {w, j});
  return InertiaOutcome::Done;
}

InertiaOutcome PrismByMass(const std::vector<double>& in, int16_t unit, InertiaCalcResult& r) {
  const double a = in[0], b = in[1], e = in[2], w = in[3];
  const double j = PrismInertia(a, b, e, w);
  Store(r, j, {PrismText(unit, Mass(w), a, b, e)}, {j});
  return InertiaOutcome::Done;
}

// Two gears of one density; the second reflected to the first by (D1/D2)^2.
InertiaOutcome GearPair(const std::vector<double>& in, int16_t unit, InertiaCalcResult& r) {
  const double d1 = in[0], l1 = in[1], d2 = in[2], l2 = in[3], rho = in[4];
  // A D2 of 0 would divide by zero in the ratio, so it is refused.
  if (d2 == 0) return InertiaOutcome::BadInputs;
  const double ja = DiscInertia(d1, l1, rho);
  const double jb = DiscInertia(d2, l2, rho);
  // D1 = 50 and D2 = 100 scale the second gear's inertia by 0.25.
  const double j = ja + jb * std::pow(d1 / d2, 2);
  const std::string density = FormatDensity(rho);
  const std::string line2 =
      Join({Inertia(ja), " + ", Inertia(jb), " * ", "((", Len(d1), " / ", Len(d2), ")^2)"});
  Store(
      r, j,
      {DiscText(unit, density, Len(l1), Len(d1)), DiscText(unit, density, Len(l2), Len(d2)), line2},
      {ja, jb, j});
  return InertiaOutcome::Done;
}

// Steel ball screw D x L with lead P moving W1 and W2.
InertiaOutcome BallScrew(const std::vector<double>& in, int16_t unit, InertiaCalcResult& r) {
  const double d = in[0], l = in[1], p = in[2], w1 = in[3], w2 = in[4];
  // The screw shaft is a steel disc: DiscInertia's formula with kSteelDensity folded into
  // kPiSteel.
  const double js = (l / 10) * kPiSteel / 32 * std::pow(d / 10, 4);
  // P = 10 gives (10 / 62.832)^2, about 0.02533 per unit of moved mass.
  const double j = js + (w1 + w2) * std::pow(p / kLeadDivisor, 2);
  const char* lead = unit == kInch            ? " / (24 * "
                     : unit == kGravitational ? " / (10 * "
                                              : " / (20 * ";
  const std::string line1 = Join({Inertia(js), " + (", Mass(w1), " + ", Mass(w2), ") * ", "((",
                                  Len(p), lead, kPiText, "))^2)"});
  Store(r, j, {DiscText(unit, FormatDensity(kSteelDensity), Len(l), Len(d)), line1}, {js, j});
  return InertiaOutcome::Done;
}

// Pinion D x L of density rho moving W1 and W2 at its pitch radius.
InertiaOutcome PinionLoad(const std::vector<double>& in, int16_t unit, InertiaCalcResult& r) {
  const double d = in[0], l = in[1], w1 = in[2], w2 = in[3], rho = in[4];
  const double jp = DiscInertia(d, l, rho);
  // The masses sit at radius D / 20: D = 40 adds 2^2 = 4 times their sum.
  const double j = jp + (w1 + w2) * std::pow(d / 20, 2);
  const char* radius = unit == kInch            ? " / 24)^2)"
                       : unit == kGravitational ? " / 10)^2)"
                                                : " / 20)^2)";
  const std::string line1 =
      Join({Inertia(jp), " + (", Mass(w1), " + ", Mass(w2), ") * ", "((", Len(d), radius});
  Store(r, j, {DiscText(unit, FormatDensity(rho), Len(l), Len(d)), line1}, {jp, j});
  return InertiaOutcome::Done;
}

// Solid cone: J = 3/10 m r^2 = pi rho L D^4 / 160.
double ConeInertia(double d, double l, double rho) {
  // The divisor 160 against DiscInertia's 32 gives a cone one fifth of the cylinder with the same
  // D, L and rho.
  return std::pow(d / 10, 4) * (l / 10) * (rho * kPi) / 160;
}

InertiaOutcome Cone(const std::vector<double>& in, int16_t unit, InertiaCalcResult& r) {
  const double d = in[0], l = in[1], rho = in[2];
  const double j = ConeInertia(d, l, rho);
  const char* pattern = unit == kInch            ? " * ρ *  L * D^4 / 23040"
                        : unit == kGravitational ? " * ρ * ( L / 10 ) / 40 * ( D / 10 )^4"
                                                 : " * ρ * ( L / 10 ) / 160 * ( D / 10 )^4";
  const std::string text =
      kPiText + Fill(pattern, {{"D", Len(d)}, {"L", Len(l)}, {"ρ", FormatDensity(rho)}});
  Store(r, j, {text}, {j});
  return InertiaOutcome::Done;
}

// Truncated cone: the whole cone less its cut-off tip.
InertiaOutcome TruncatedCone(const std::vector<double>& in, int16_t unit, InertiaCalcResult& r) {
  const double d1 = in[0], d2 = in[1], l = in[2], rho = in[3];
  // D1 = 40, D2 = 20 and L = 30 give a whole cone L1 = 40 / 20 x 30 = 60 and a tip L2 = 30. Equal
  // diameters give L1 = 0, which is refused below.
  const double l1 = d1 - d2 != 0 ? d1 / (d1 - d2) * l : 0;
  const double l2 = l1 - l;
  const std::string line0 = Join({Len(d1), " / (", Len(d1), " - ", Len(d2), ")", " * ", Len(l)});
  const std::string line1 = Join({Len(l1), " - ", Len(l)});
  // L2 < L1 holds only for a positive L, so this check also refuses a zero length.
  if (!(d2 < d1) || !(l2 < l1)) return InertiaOutcome::BadInputs;
  const double j = ConeInertia(d1, l1, rho) - ConeInertia(d2, l2, rho);
  std::string pattern;
  if (unit == kInch)
    pattern = Join({kPiText, " * ρ / 23040 * ( L1 * D1^4 - L2 * D2^4 )"});
  else {
    const char* divisor = unit == kGravitational ? " / 40" : " / 160";
    pattern = Join({kPiText, " * ρ * ( L1 / 10 )", divisor, " * ( D1 / 10 )^4 - ", kPiText,
                    " * ρ * ( L2 / 10 )", divisor, " * ( D2 / 10 )^4"});
  }
  const std::string line2 = Fill(pattern, {{"D1", Len(d1)},
                                           {"D2", Len(d2)},
                                           {"L1", Len(l1)},
                                           {"L2", Len(l2)},
                                           {"ρ", FormatDensity(rho)}});
  // Three lines, with the values L1, L2 and J.
  Store(r, j, {line0, line1, line2}, {l1, l2, j});
  return InertiaOutcome::Done;
}

// Friction force F = mu W; the coefficient is written first.
InertiaOutcome Force(const std::vector<double>& in, int16_t, InertiaCalcResult& r) {
  const double w = in[0], mu = in[1];
  // W = 100 and mu = 0.1 give F = 10.
  const double f = w * mu;
  const std::string text =
      Join({MSIZCAL::FormatCalcValue(mu, "&H0400"), " * ", MSIZCAL::FormatCalcValue(w, "&HF005")});
  Store(r, f, {text}, {f});
  return InertiaOutcome::Done;
}

using Formula = InertiaOutcome (*)(const std::vector<double>&, int16_t, InertiaCalcResult&);
// Indexed by kind; the order must match kInputs and kLines.
constexpr Formula kFormulas[kInertiaKinds] = {
    HollowCylinder, CylinderByMass, Prism, PrismByMass,   GearPair,
    BallScrew,      PinionLoad,     Cone,  TruncatedCone, Force};

}  // namespace

int InertiaInputCount(int kind) {
  // Kinds out of range need no inputs and have no lines.
  return kind >= 0 && kind < kInertiaKinds ? kInputs[kind] : 0;
}

int InertiaLineCount(int kind) {
  return kind >= 0 && kind < kInertiaKinds ? kLines[kind] : 0;
}

std::string FormatUnitValue(double value, const std::string& code) {
  // With gMechKind set, the calculation formatter applies. Otherwise code "&H1000" prints three
  // decimals, and any other code is converted from SI.
  if (QTNMAIN::gMechKind >= 0) return MSIZCAL::FormatCalcValue(value, code);
  if (code == "&H1000") return rt::Format(value, "0.000");
  std::string text, unit;
  QTNMAIN::ConvertUnitValue(value, code, text, unit, "SI", 0, -1);
  return rt::Trim(text);
}

std::string FormatDensity(double value) {
  double v = 0;
  // The density is formatted, read back and printed with five decimals; text that cannot be read
  // prints 0.00000.
  const std::string text = FormatUnitValue(value, "&HF00B");
  if (app::ProjectPort* project = app::Project())
    v = project->Units().StrtoDbl(text);
  else if (!rt::ParseLocaleNumber(text, v))
    v = 0;
  return rt::Format(v, "0.00000");
}

std::string ReplaceSymbol(const std::string& text, const std::string& symbol,
                          const std::string& with) {
  return rt::ReplaceNoCase(text, symbol, with);
}

InertiaOutcome ComputeInertia(int kind, const std::vector<double>& inputs, int16_t unitFlag,
                              InertiaCalcResult& result) {
  // A kind out of range and a short input list both report TooFewRows.
  if (kind < 0 || kind >= kInertiaKinds) return InertiaOutcome::TooFewRows;
  if (static_cast<int>(inputs.size()) < kInputs[kind]) return InertiaOutcome::TooFewRows;
  // Only the inputs the kind reads are checked; a NaN or infinite one stops before any formula
  // runs.
  for (int i = 0; i < kInputs[kind]; ++i)
    if (!std::isfinite(inputs[static_cast<std::size_t>(i)])) return InertiaOutcome::BadInputs;
  // The formula works on a copy, so a refusal, or a value that comes out infinite or NaN, leaves
  // result untouched.
  InertiaCalcResult work = result;
  const InertiaOutcome outcome = kFormulas[kind](inputs, unitFlag, work);
  if (outcome != InertiaOutcome::Done) return outcome;
  if (!std::isfinite(work.Value)) return InertiaOutcome::BadInputs;
  result = std::move(work);
  return InertiaOutcome::Done;
}

}  // namespace tools
