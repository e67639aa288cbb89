/*
 * These helpers build formula texts and convert speeds for the calculation steps. ApplyFactorText
 * reads the travel formula text first and falls back to gCalcRaw[0] when the text has no slash or
 * cannot be evaluated.
 */
#include "calc/state/formula_utils.h"

#include <cmath>

#include "calc/state/calc_context.h"
#include "runtime/fault.h"

namespace MSIZCAL {

std::string ParenIfNegative(std::string& text) {
  if (text.empty()) text = "0";
  // Wrapping a negative number keeps a substituted formula readable: "-2.5" becomes "(-2.5)", so
  // "x*" plus the text gives "x*(-2.5)".
  if (rt::ToNumber(text) < 0) return "(" + text + ")";
  return text;
}

double ScaleByUnitCode(double value, int16_t code) {
  // A zero speed returns 0 whatever the code is.
  if (value == 0) return 0;
  switch (code) {
    case 1:
      return value * 60;
    case 2:
      return value * 1000;
    case 3:
      // Example: 1 m/s is 1 * 1000 * 60 = 60000 mm/min.
      return value * 1000 * 60;
    default:
      return value;
  }
}

namespace {

// The product of the three factors of the travel text; raises when the text
// does not have that shape.
double TravelFactor(const std::string& f) {
  // The text must read "a*b*c", with b and c optionally written as "p/q". Example: "10*1/3*2"
  // gives a = 10, b = 1/3, c = 2 and a factor of 6.667.
  const auto firstStar = f.find('*');
  const auto lastStar = f.rfind('*');
  if (firstStar == std::string::npos || firstStar == lastStar) rt::Raise(rt::kTypeMismatch);
  const double a = rt::ToNumber(f.substr(0, firstStar));
  const std::string bText = f.substr(firstStar + 1, lastStar - firstStar - 1);
  const std::string c = f.substr(lastStar + 1);
  const auto slash = f.find('/');
  double b;
  if (slash < lastStar) {
    // A slash that stands before the first star raises, so a fraction in the first factor is
    // handled by the stored-product fallback.
    if (slash < firstStar) rt::Raise(rt::kTypeMismatch);
    b = rt::Div(rt::ToNumber(f.substr(firstStar + 1, slash - firstStar - 1)),
                rt::ToNumber(f.substr(slash + 1, lastStar - slash - 1)));
  } else {
    b = rt::ToNumber(bText);
  }
  double cv;
  const auto cSlash = c.find('/');
  if (cSlash != std::string::npos)
    cv = rt::Div(rt::ToNumber(c.substr(0, cSlash)), rt::ToNumber(c.substr(cSlash + 1)));
  else
    cv = rt::ToNumber(c);
  const double factor = a * b * cv;
  // An infinite or NaN product raises here and is caught below, so it also ends in the fallback.
  if (!std::isfinite(factor)) rt::Raise(rt::kOverflow);
  return factor;
}

}  // namespace

double ApplyFactorText(double value, int16_t mode) {
  // Only texts that contain a fraction are evaluated, because a plain product gains nothing from
  // the text.
  if (gTravelFormula.find('/') != std::string::npos) {
    try {
      const double factor = TravelFactor(gTravelFormula);
      if (mode == 1) return rt::Div(value, factor);
      if (mode == 2) return value * factor;
      return 0;
    } catch (const rt::RuntimeFault&) {
      // A travel text that cannot be evaluated falls back to the stored product.
    }
  }
  if (mode == 1) return rt::Div(value, gCalcRaw[0]);
  if (mode == 2) return value * gCalcRaw[0];
  return 0;
}

}  // namespace MSIZCAL
