/*
 * Splits one speed segment into rise, fall and time texts by comparing its start and end speeds,
 * and turns a record's speed text into its working value, metric or converted to inches or feet.
 */
#include "calc/load/speed_split.h"

#include <cmath>

#include "runtime/number_text.h"
#include "runtime/text.h"

namespace QTNMAIN {

SpeedSegmentSplit SplitSpeedSegment(double s, double e, double t) {
  SpeedSegmentSplit r;
  auto text = [](double v) { return rt::NumberText(v); };
  if (s == 0 && e != 0) {
    r.rise = text(std::fabs(e)), r.acc = text(t);
  } else if (e == 0 && s != 0) {
    r.fall = text(std::fabs(s)), r.dec = text(t);
  } else if (s == e) {
    // Also takes s = e = 0, because the first two branches need a nonzero speed: rise "0" and all
    // of t as constant speed.
    r.rise = text(std::fabs(s)), r.cons = text(t);
  } else if (0 < s && s < e) {
    r.rise = text(e - s), r.acc = text(t);
  } else if (e < s && s < 0) {
    r.rise = text(s - e), r.acc = text(t);
  } else if (0 < e && e < s) {
    r.fall = text(s - e), r.dec = text(t);
  } else if (s < e && e < 0) {
    r.fall = text(e - s), r.dec = text(t);
  } else {
    // Through standstill: the deceleration's share first (product, then
    // quotient), the acceleration takes the rest.
    const double td =
        s > 0 ? (s * t) / (std::fabs(e) + s) : (std::fabs(s) * t) / (std::fabs(s) + e);
    r.rise = text(std::fabs(e));
    r.fall = text(std::fabs(s));
    // Example: s = 2, e = -3, t = 5 gives td = 10/5 = 2, so dec "2" and acc "3".
    r.acc = text(t - td);
    r.dec = text(td);
  }
  return r;
}

double SpeedRecordValue(const std::string& text, bool inchShown, int16_t code) {
  double v = 0;
  const std::string t = rt::Trim(text);
  if (t.empty() || !rt::ParseLocaleNumber(t, v)) return 0;
  if (!inchShown) return v;
  if (code == 0 || code == 1) return v / 25.4;
  // Metres to feet: 1 becomes 1000/25.4/12, about 3.28.
  if (code == 2 || code == 3) return v * 1000 / 25.4 / 12;
  return v;
}

}  // namespace QTNMAIN
