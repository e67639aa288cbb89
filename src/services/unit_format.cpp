// Quantity codes, the unit names and the conversion of values between the
// stored unit and the unit shown in the current record's unit system.
#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/item_stream.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/main_window_port.h"
#include "services/units_master.h"
#include "services/winding_units.h"

namespace QTNMAIN {

std::string gUnitNames[3][28][3];
std::string gSubUnitNames[3][6][3];
int16_t gInputIsFraction = 0;

void ResetUnitNames() {
  for (auto& system : gUnitNames)
    for (auto& kind : system)
      for (auto& name : kind) name.clear();
  for (auto& system : gSubUnitNames)
    for (auto& kind : system)
      for (auto& name : kind) name.clear();
  gInputIsFraction = 0;
}

namespace {
RecordUnitsSource gRecordUnits;
}  // namespace

void InstallRecordUnitsSource(RecordUnitsSource source) {
  gRecordUnits = std::move(source);
}

std::optional<RecordUnits> CurrentRecordUnits() {
  return gRecordUnits.current();
}

std::string ParamUnitCode(int16_t item) {
  return gRecordUnits.paramCode(item);
}

int16_t ItemOfListRow(int16_t row) {
  return gRecordUnits.itemOfListRow(row);
}

}  // namespace QTNMAIN

namespace {

struct Step {
  bool multiply;
  double factor;
};
using Steps = std::vector<Step>;

Step Div(double f) {
  return {false, f};
}
Step Mul(double f) {
  return {true, f};
}

// -1 applies the steps as written (stored to shown), +1 their inverse in
// reverse order (shown to stored), 0 nothing.
double Apply(double value, const Steps& steps, int direction) {
  if (direction < 0) {
    for (const auto& s : steps) value = s.multiply ? value * s.factor : value / s.factor;
  } else if (direction > 0) {
    for (auto it = steps.rbegin(); it != steps.rend(); ++it)
      value = it->multiply ? value / it->factor : value * it->factor;
  }
  return value;
}

int16_t RecordSystem() {
  const auto r = QTNMAIN::CurrentRecordUnits();
  return r ? r->UnitSystem : 0;
}

int16_t RecordParamUnit(int k) {
  const auto r = QTNMAIN::CurrentRecordUnits();
  return r && k >= 0 && k <= 22 ? r->Unit(k) : 0;
}

// Kind 10 gives its travel (parameter 8) in a second unit that the speed,
// travel-per-revolution and feed-per-pulse displays follow.
bool Kind10SecondUnit() {
  return QTNMAIN::gMechKind == 10 && RecordParamUnit(8) == 1;
}

bool WindingKind() {
  return QTNMAIN::gMechKind == 8 || QTNMAIN::gMechKind == 9;
}

// The winding machines keep their roll diameters in m and their line speeds
// in m/min, as their calculation reads them, not in the cm and mm/min that
// these codes stand for elsewhere. The steps from those units to the shown
// unit of a parameter row; false for any other quantity.
bool WindingParamSteps(const QuantityCode& c, int system, int choice, Steps& steps) {
  if (!WindingKind()) return false;
  if (c.baseKind == 1 && c.sub == 1) {
    if (system == 2)
      steps = {Div(0.3048)};  // ft
    else
      steps = choice == 1 ? Steps{} : Steps{Mul(100)};  // m or cm
    return true;
  }
  if (c.baseKind == 8) {
    if (system == 2)
      steps = choice == 1 ? Steps{Div(0.3048)} : Steps{Mul(1000 / 25.4)};  // ft/min or in/min
    else
      steps = choice == 1 ? Steps{} : Steps{Mul(1000)};  // m/min or mm/min
    return true;
  }
  return false;
}

// The same for the calculation's values in formula texts and checks: m and
// m/min in the metric systems, ft and ft/min in inch, whatever the choice.
bool WindingValueSteps(const QuantityCode& c, int system, Steps& steps) {
  if (!WindingKind() || !((c.kind == 1 && c.sub == 1) || c.kind == 8)) return false;
  steps = system == 2 ? Steps{Div(0.3048)} : Steps{};
  return true;
}

Steps LengthSteps(int sub, int system, int choice) {
  if (system == 2) {
    switch (sub) {
      case 0:
        return {Div(25.4)};
      case 1:
        return {Div(30.48)};
      case 2:
        return {choice == 0 ? Div(25.4) : Div(304.8)};
      case 3:
        return {Div(25400)};
      case 4:
        return choice == 0 ? Steps{Div(25.4)} : Steps{};
      default:
        return {};
    }
  }
  if (choice != 1) return {};
  switch (sub) {
    case 1:
      return {Div(100)};
    case 2:
    case 3:
      return {Div(1000)};
    case 4:
      return {Div(10)};
    default:
      return {};
  }
}

std::string UnitName(int system, int kind, int sub, int choice) {
  if (system < 0 || system > 2 || choice < 0 || choice > 2) return {};
  if ((QTNMAIN::gMechKind == 8 || QTNMAIN::gMechKind == 9) && kind == 10) return app::Text(1453);
  if (kind == 1) return sub >= 0 && sub <= 5 ? QTNMAIN::gSubUnitNames[system][sub][choice] : "";
  return kind >= 0 && kind <= 27 ? QTNMAIN::gUnitNames[system][kind][choice] : "";
}

// The number a stored parameter text holds: the numerator of a fraction, or
// the whole text; 0 when it holds none.
double StoredNumber(const std::string& text) {
  const std::string t = rt::Trim(text);
  const auto slash = t.find('/');
  double v = 0;
  if (slash != std::string::npos && slash > 0 && slash + 1 < t.size()) {
    if (!rt::ParseLocaleNumber(rt::Trim(t.substr(0, slash)), v)) v = 0;
    return v;
  }
  if (!rt::ParseLocaleNumber(t, v)) v = 0;
  return v;
}

// The display of parameter values: the stored-to-shown steps and the pattern.
struct ParamDisplay {
  Steps steps;
  std::string pattern = "#####0.000";
};

ParamDisplay ParamDisplayOf(const QuantityCode& c, int system, int choice) {
  ParamDisplay d;
  if (WindingParamSteps(c, system, choice, d.steps)) return d;
  switch (c.baseKind) {
    case 0:
      if (c.high == 0) d.pattern = "###0";
      break;
    case 1:
      d.steps = LengthSteps(c.sub, system, choice);
      break;
    case 2:
      if (system == 2) d.steps = {Div(0.45359)};
      break;
    case 5:
      if (system == 1) d.steps = {Div(9.80665)};
      if (system == 2) d.steps = {Mul(0.22481)};
      break;
    case 6:
      if (system == 1) d.steps = {choice == 0 ? Mul(10.197) : Div(9.80665)};
      if (system == 2) d.steps = {Mul(0.737564)};
      break;
    case 7:
      if (system == 0 && choice == 1) d.steps = {Div(10000)};
      if (system == 1) d.steps = choice == 1 ? Steps{Mul(4), Div(10000)} : Steps{Mul(4)};
      if (system == 2) d.steps = {Mul(23.730232), Div(10000)};
      break;
    case 8:
      if (system == 2)
        d.steps = {choice == 0 ? Div(25.4) : Div(304.8)};
      else if (choice == 1)
        d.steps = {Div(1000)};
      break;
    case 11:
      d.pattern = "0.0000";
      if (system == 2) d.steps = {Mul(36.127)};
      break;
    case 13:
      if (system == 2 && choice != 1) d.steps = {Div(25.4)};
      break;
    default:
      break;
  }
  return d;
}

}  // namespace

namespace QTNMAIN {

QuantityCode ReadQuantityCode(const std::string& code) {
  QuantityCode c;
  uint16_t u = 0;
  if (!rt::ParseCode16(code, u)) u = 0;
  c.raw = static_cast<int16_t>(u);
  c.baseKind = u & 15;
  c.sub = (u >> 4) & 15;
  if ((u >> 12) == 0xF) {
    c.kind = c.baseKind + ((u >> 8) & 15);
    c.high = 0;
  } else {
    c.kind = c.baseKind;
    c.high = (u >> 8) & 0xFF;
  }
  return c;
}

namespace {

// How a value of quantity `c` is shown in `system` with unit choice `choice`:
// the stored-to-shown steps and the format pattern.
struct ValueDisplay {
  Steps steps;
  std::string pattern = "###0.000";
};

ValueDisplay ValueDisplayOf(const QuantityCode& c, int system, int choice) {
  ValueDisplay d;
  Steps& steps = d.steps;
  if (WindingValueSteps(c, system, steps)) return d;
  switch (c.kind) {
    case 0:
      if (c.high == 0) d.pattern = "###0";
      break;
    case 1:
      steps = LengthSteps(c.sub, system, choice);
      break;
    case 2:
      if (system == 2) steps = {Div(0.45359)};
      break;
    case 5:
      if (system == 1) steps = {Div(9.80665)};
      if (system == 2) steps = {Mul(0.22481)};
      break;
    case 6:
      if (system == 1) steps = {choice == 0 ? Mul(10.197) : Div(9.80665)};
      if (system == 2) steps = {Mul(0.737564)};
      break;
    case 7:
      if (system == 0 && choice == 1) steps = {Div(10000)};
      if (system == 1) steps = choice == 1 ? Steps{Mul(4), Div(10000)} : Steps{Mul(4)};
      if (system == 2) steps = {Mul(23.730232), Div(10000)};
      break;
    case 8:
      if (system == 2) {
        if (choice != 0)
          steps = {Div(304.8)};
        else if (!Kind10SecondUnit())
          steps = {Div(25.4)};
      } else if (choice == 1) {
        steps = {Div(1000)};
      }
      break;
    case 11:
      d.pattern = "0.00000";
      if (system == 2) steps = {Mul(36.127)};
      break;
    case 13:
      if (system == 2 && RecordParamUnit(8) != 1) steps = {Div(25.4)};
      break;
    case 14:
    case 17:
      d.pattern = "####0";
      break;
    case 16:
      d.pattern = "0.#########";
      if (system == 2 && !Kind10SecondUnit()) steps = {Div(25.4)};
      break;
    case 18:
      if (system == 2) steps = {Mul(3.2808399)};
      break;
    case 22:
      d.pattern = "#0.#########";
      break;
    case 23:
      d.pattern = "0.0";
      break;
    case 24:
      if (system == 2) steps = {Mul(1000.0 / 25.4 / 12.0)};
      break;
    case 26:
      if (system == 2) steps = {Mul(0.737564)};
      break;
    default:
      break;
  }
  return d;
}

int SelectedSystem(const std::string& selector) {
  return selector == "SI" ? 0 : RecordSystem();
}

}  // namespace

// An inertia in lb·ft² is a small number: below 0.1 it keeps four
// significant digits, so that a rotor inertia does not print as 0.000 and a
// ratio of two inertias can be checked by hand.
std::string InchInertiaPattern(double shown) {
  constexpr int kSignificant = 4;
  constexpr int kMostDecimals = 9;
  const double size = std::fabs(shown);
  if (!(size > 0) || size >= 0.1 || !std::isfinite(size)) return "###0.000";
  const int decimals =
      std::min(kMostDecimals, kSignificant - 1 - static_cast<int>(std::floor(std::log10(size))));
  return "###0." + std::string(static_cast<std::size_t>(decimals), '0');
}

void ConvertUnitValue(double value, const std::string& code, std::string& text,
                      std::string& unitName, const std::string& selector, int16_t unitChoice,
                      int16_t direction) {
  const QuantityCode c = ReadQuantityCode(code);
  const int system = SelectedSystem(selector);
  const int choice = unitChoice;
  int nameChoice = choice;
  const ValueDisplay d = ValueDisplayOf(c, system, choice);
  if ((c.kind == 13 || c.kind == 16) && gMechKind == 10) nameChoice = RecordParamUnit(8);
  if (c.kind == 13 && gMechKind == 10)
    if (auto* window = app::MainWindow())
      window->SetIchiLabelCaption(0, app::Text(RecordParamUnit(8) == 1 ? 124 : 123));

  const double shown = Apply(value, d.steps, direction);
  if (c.high != 16) {
    text = rt::Format(shown, c.kind == 7 && system == 2 ? InchInertiaPattern(shown) : d.pattern);
    if ((c.kind == 16 || c.kind == 22) && text == rt::Format(0, d.pattern)) text = "0";
  }
  RightAlign(10, text);
  unitName = UnitName(system, c.kind, c.sub, nameChoice);
}

double ConvertUnitNumber(double value, const std::string& code, const std::string& selector,
                         int16_t unitChoice, int16_t direction) {
  const QuantityCode c = ReadQuantityCode(code);
  return Apply(value, ValueDisplayOf(c, SelectedSystem(selector), unitChoice).steps, direction);
}

void FormatResultValue(double value, const std::string& code, std::string& text,
                       std::string& unitName, const std::string& selector, int16_t unitChoice) {
  ConvertUnitValue(value, code, text, unitName, selector, unitChoice, -1);
}

double ApplyRatio(double value, double factor, int16_t direction) {
  if (direction > 0) return value * factor;
  if (direction < 0) return value / factor;
  return value;
}

void FormatInputValue(int16_t item, std::string& text) {
  const std::optional<RecordUnits> r = CurrentRecordUnits();
  if (!r || item < 0 || item > 21) {
    text.clear();
    RightAlign(10, text);
    return;
  }
  const QuantityCode c = ReadQuantityCode(ParamUnitCode(item));
  const std::string& stored = r->Text(item);
  const ParamDisplay d = ParamDisplayOf(c, r->UnitSystem, r->Unit(item));
  const double shown = Apply(StoredNumber(stored), d.steps, -1);
  if (c.high == 16)
    text = stored.find('/') != std::string::npos ? stored : rt::Format(shown, "0.0000");
  else
    text = rt::Format(shown, d.pattern);
  RightAlign(10, text);
}

void GetInputUnitName(int16_t item, std::string& unitName) {
  const std::optional<RecordUnits> r = CurrentRecordUnits();
  if (!r || item < 0 || item > 21) {
    unitName.clear();
    return;
  }
  const QuantityCode c = ReadQuantityCode(ParamUnitCode(item));
  unitName = UnitName(r->UnitSystem, c.baseKind, c.sub, r->Unit(item));
}

void ReplaceInertiaSymbol(std::string& text, const std::string& code, const std::string& mode) {
  const QuantityCode c = ReadQuantityCode(code);
  const int system = RecordSystem();
  if ((static_cast<uint16_t>(c.raw) & 0xFF) != 0x17 || system == 0) return;
  const std::string word = system == 1 ? "GD2" : "WK2";
  const std::size_t limit = rt::Trim(text).size();
  const std::size_t p = text.find('J');
  if (p == std::string::npos || p >= limit) return;
  if (mode == "pri") {
    text = word + text.substr(p + 1);
    return;
  }
  // The word takes the place of the two characters before the "J" and the
  // "J" itself, so the caption keeps its length; a "J" earlier than the third
  // character has no room for it and is left alone.
  if (p < 2) return;
  text = text.substr(0, p - 2) + word + text.substr(p + 1);
}

double Round3(double value) {
  return rt::RoundAt(value, 3);
}

void RightAlign(int16_t width, std::string& text) {
  text = rt::Trim(text);
  const auto n = static_cast<int>(rt::CharCount(text));
  if (n < width) text = std::string(static_cast<std::size_t>(width - n), ' ') + text;
}

void FindEqualSign(const std::string& text, int16_t& position) {
  const auto p = text.find('=');
  position = static_cast<int16_t>(p == std::string::npos ? rt::CharCount(text)
                                                         : rt::CharCount(text.substr(0, p)));
}

void FormatPlainNumber(std::string& text) {
  if (text.find('/') != std::string::npos) return;
  // The leading number of the text, with the user's decimal separator.
  std::string lead;
  const std::string t = rt::TrimLeft(text);
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) lead += t[i++];
  while (i < t.size() && ((t[i] >= '0' && t[i] <= '9') || t[i] == rt::DecimalSeparator()))
    lead += t[i++];
  double v = 0;
  while (!lead.empty() && !rt::ParseLocaleNumber(lead, v)) lead.pop_back();
  if (lead.empty()) v = 0;
  text = rt::Format(v, "0.000");
}

int32_t ShownUnitCode(int16_t item) {
  const std::optional<RecordUnits> r = CurrentRecordUnits();
  if (!r || item < 0 || item > 21) return 0;
  const QuantityCode c = ReadQuantityCode(ParamUnitCode(item));
  const int system = r->UnitSystem;
  const int choice = r->Unit(item);
  // Each code is the calculator unit that the display steps of the parameter
  // list arrive at from the stored unit, so a value converted to it and
  // transferred is stored back by the inverse of those same steps.
  switch (c.baseKind) {
    case 1: {
      // The stored unit of the sub-unit, in mm, and the display divisor.
      double storedMm = 1;
      if (c.sub == 1) storedMm = 10;
      if (c.sub == 3) storedMm = 0.001;
      if (c.sub > 4) storedMm = 1;
      Steps steps = LengthSteps(c.sub, system, choice);
      if (WindingParamSteps(c, system, choice, steps)) storedMm = 1000;
      const double shownMm = Apply(storedMm, steps, +1);
      struct Unit {
        double mm;
        int32_t code;
      };
      static const Unit kUnits[] = {{0.001, 0x2001}, {1, 0x2011},    {10, 0x2021},
                                    {1000, 0x2031},  {25.4, 0x2012}, {304.8, 0x2022}};
      for (const auto& u : kUnits)
        if (std::fabs(shownMm - u.mm) <= 1e-9 * u.mm) return u.code;
      return 0x2011;
    }
    case 2:
      return system == 2 ? 0x3022 : 0x3021;
    case 5:
      return system == 0 ? 0x4012 : system == 1 ? 0x4011 : 0x4013;
    case 6:
      if (system == 0) return 0x1012;
      if (system == 1) return choice == 0 ? 0x1021 : 0x1011;
      return 0x1013;
    case 7:
      if (system == 0) return choice == 1 ? 0x0013 : 0x0023;
      if (system == 1) return choice == 1 ? 0x0011 : 0x0021;
      return 0x0014;
    case 8:
      if (system == 2) return choice == 0 ? 0x5012 : 0x5022;
      return choice == 1 ? 0x5031 : 0x5011;
    default:
      return 0;
  }
}

double InputToStored(int16_t item, double value) {
  const std::optional<RecordUnits> r = CurrentRecordUnits();
  if (!r || item < 0 || item > 21) return value;
  const QuantityCode c = ReadQuantityCode(ParamUnitCode(item));
  return Apply(value, ParamDisplayOf(c, r->UnitSystem, r->Unit(item)).steps, +1);
}

bool LoadUnitNameFiles(const std::string& dataPath, std::string& error) {
  error.clear();
  auto readRows = [&](const std::string& name, std::size_t need, std::vector<std::string>& rows) {
    rows.clear();
    std::string content;
    std::string path = dataPath + name;
    if (rt::ReadWholeFile(path, content) != 0) {
      error = path + ": the file cannot be read.";
      return false;
    }
    rt::ItemReader in(std::move(content));
    while (rows.size() < need) {
      int32_t number = 0;
      std::string text;
      if (!in.ReadI32(number) || !in.ReadString(text)) {
        error = path + ": the file ends after " + std::to_string(rows.size()) + " rows.";
        return false;
      }
      rows.push_back(std::move(text));
    }
    return true;
  };
  std::vector<std::string> rows;
  for (int s = 0; s < 3; ++s) {
    if (!readRows("UNITCHR" + std::to_string(s) + ".CHR", 54, rows)) return false;
    for (std::size_t r = 0; r < 54; ++r) gUnitNames[s][r / 2][r % 2] = rows[r];
  }
  if (!readRows("UNITSUB.CHR", 30, rows)) return false;
  for (std::size_t r = 0; r < 30; ++r) gSubUnitNames[r / 10][(r % 10) / 2][r % 2] = rows[r];
  return true;
}

}  // namespace QTNMAIN
