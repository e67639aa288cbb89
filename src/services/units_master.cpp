// Number entry, the range of every quantity, the entry conversion of typed
// parameter values and the unit-conversion calculator.
#include "services/units_master.h"
#include "services/winding_units.h"

#include <charconv>
#include <cmath>

#include "runtime/item_stream.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/com_dialogs.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/project.h"

namespace {

// Mechanism kinds 8 and 9 choose the winding messages in CheckInputValueSize and send
// ChangeInputDefaultValue through InputToStored for roll diameters and line speeds.
bool WindingKind() {
  return QTNMAIN::gMechKind == 8 || QTNMAIN::gMechKind == 9;
}

// Parameters whose force may point against the positive direction.
bool NegativeForceAllowed(int mechKind, int item) {
  // Pairs of mechanism kind and parameter item. For any pair not listed, the minimum of a force
  // stays 0. For example, kind 10 with item 1 matches, so CheckInputValueSize lowers its minimum
  // to -9999999.999.
  static const int kAllowed[][2] = {{0, 2},  {1, 3},  {1, 14}, {2, 2},  {3, 0}, {6, 3},
                                    {6, 14}, {10, 0}, {10, 1}, {10, 2}, {11, 2}};
  for (const auto& a : kAllowed)
    if (a[0] == mechKind && a[1] == item) return true;
  return false;
}

// The plain text of a double as the calculator shows it: fixed notation in the
// range a reader expects to see written out, an exponent form beyond it.
std::string PlainText(double value) {
  const double a = std::fabs(value);
  // Zero, magnitudes below 1e-6 and magnitudes of 1e15 or more are left to rt::NumberText. Only
  // the range between them is written out here.
  if (a == 0 || a < 1e-6 || a >= 1e15) return rt::NumberText(value);
  // 15 significant digits, rounded, written out without an exponent.
  const int decimals = 14 - static_cast<int>(std::floor(std::log10(a)));
  char buf[64];
  const auto written = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed,
                                     decimals < 0 ? 0 : decimals);
  std::string s(buf, written.ptr);
  // Trailing zeros are stripped only after a decimal point, so a whole result such as "1500" keeps
  // its zeros.
  if (s.find('.') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  // to_chars always writes '.', which is replaced here by the user's decimal separator.
  for (char& c : s)
    if (c == '.') c = rt::DecimalSeparator();
  return s;
}

}  // namespace

std::string CUnitsMaster::ConvertDoubleUnits(double Value, const std::string& CnvType,
                                             const std::string& CnvMode, std::string& resUnits,
                                             int16_t ItemUnit, int16_t CalcMode) {
  // For the code "&H1000" no unit conversion is done. The value is only formatted with three
  // decimals, and resUnits keeps whatever the caller passed in, trimmed.
  if (CnvType == "&H1000") {
    resUnits = rt::Trim(resUnits);
    return rt::Trim(rt::Format(Value, "###0.000"));
  }
  std::string text;
  // ConvertUnitValue right-aligns the text to width 10, so both outputs are trimmed before use.
  QTNMAIN::ConvertUnitValue(Value, CnvType, text, resUnits, CnvMode, ItemUnit, CalcMode);
  resUnits = rt::Trim(resUnits);
  return rt::Trim(text);
}

std::string CUnitsMaster::ConvertValueUnits(const std::string& SrcData, const std::string& CnvType,
                                            const std::string& CnvMode, std::string& resUnits,
                                            int16_t CalcMode) {
  // For other codes a text that fails to parse converts as 0 through StrtoDbl. ItemUnit is always
  // 0 on this path.
  if (CnvType != "&H1000")
    return ConvertDoubleUnits(StrtoDbl(SrcData), CnvType, CnvMode, resUnits, 0, CalcMode);
  resUnits.clear();
  double v = 0;
  // For "&H1000" a text that fails StrtoDblChk gives an empty result. A valid fraction is returned
  // as typed, trimmed, so "3/7" stays "3/7" and is not shown as a decimal.
  if (StrtoDblChk(SrcData, v) != 0) return {};
  const auto slash = SrcData.find('/');
  if (slash != std::string::npos && slash > 0) return rt::Trim(SrcData);
  return ConvertDoubleUnits(v, CnvType, CnvMode, resUnits, 0, CalcMode);
}

int16_t CUnitsMaster::StrtoDblChk(const std::string& StrData, double& resValue) {
  resValue = 0;
  // The flag is reset on every call, so it always describes the text parsed most recently.
  // CheckInputValueSize reads it afterwards to pick its message.
  QTNMAIN::gInputIsFraction = 0;
  const std::string t = rt::Trim(StrData);
  if (t.empty() || t[0] == '\0') return 2002;
  const auto p = t.find('/');
  // With no slash, or a slash at either end, the whole text is parsed as one number. "5/"
  // therefore fails as a plain number instead of being read as a fraction.
  if (p == std::string::npos || p == 0 || p + 1 == t.size()) {
    double v = 0;
    if (!rt::ParseLocaleNumber(t, v)) return 2002;
    resValue = v;
    return 0;
  }
  const std::string num = t.substr(0, p), den = t.substr(p + 1);
  double n = 0, d = 0;
  if (!rt::ParseLocaleNumber(num, n) || !rt::ParseLocaleNumber(den, d)) return 2002;
  // The flag is set before the denominator and length checks, so a fraction that is then rejected
  // still counts as a fraction.
  QTNMAIN::gInputIsFraction = 1;
  if (d <= 0) return 2004;
  // Numerator and denominator are limited to four characters each: "12345/7" returns 2193, while
  // "1234/7" gives about 176.286.
  if (rt::CharCount(den) > 4 || rt::CharCount(num) > 4) return 2193;
  resValue = n / d;
  return 0;
}

// The error code is discarded. Any rejected text yields 0, and gInputIsFraction is still updated
// as a side effect.
double CUnitsMaster::StrtoDbl(const std::string& StrData) {
  double v = 0;
  StrtoDblChk(StrData, v);
  return v;
}

bool CUnitsMaster::CheckInputValueSize(double Value, const std::string& UnitCnv, bool ZeroOK,
                                       int16_t ItemViewIndex) {
  // Each base kind gets its own range and messages. Kinds not listed keep 0 to 99999.999 with the
  // generic message.
  const QuantityCode c = QTNMAIN::ReadQuantityCode(rt::Trim(UnitCnv));
  const uint16_t code = static_cast<uint16_t>(c.raw);
  double minimum = 0, maximum = 99999.999;
  int below = 0, above = 0;
  switch (c.baseKind) {
    case 0:
      // Inside base kind 0 the full 16-bit code picks the range. Code 0 allows whole numbers up to
      // 99999 and prints its bounds without decimals.
      if (code == 0x1000) {
        minimum = 0.0001;
        maximum = 99.9999;
        // The message depends on the last StrtoDblChk call, so the typed text must be parsed
        // before this check runs.
        below = QTNMAIN::gInputIsFraction == 1 ? 2192 : 2247;
      } else if (code == 0x0400) {
        minimum = 0.001;
        maximum = 1;
        below = 2003;
        above = WindingKind() ? 2173 : 2018;
      } else if (code == 0x0300) {
        minimum = 0.001;
        maximum = 1;
        below = WindingKind() ? 2172 : 2023;
        above = WindingKind() ? 2173 : 2018;
      } else if (code == 0) {
        maximum = 99999;
      }
      break;
    case 4:
      maximum = 89.999;
      break;
    case 5:
      maximum = 9999999.999;
      // The list row is mapped to its parameter item. A force may go negative only for the kind
      // and item pairs in NegativeForceAllowed.
      if (NegativeForceAllowed(QTNMAIN::gMechKind, QTNMAIN::ItemOfListRow(ItemViewIndex)))
        minimum = -9999999.999;
      break;
    case 6:
      minimum = -99999.999;
      break;
    case 7: {
      const auto r = QTNMAIN::CurrentRecordUnits();
      const int16_t item = QTNMAIN::ItemOfListRow(ItemViewIndex);
      const int16_t choice = r && item >= 0 && item <= 22 ? r->Unit(item) : 0;
      // When the row's unit choice is 0, an inertia may go up to 999999990 instead of 99999.999.
      maximum = choice == 0 ? 999999990 : 99999.999;
      break;
    }
    case 10:
      maximum = 999.999;
      break;
    case 11:
      maximum = 99999.99999;
      break;
    default:
      break;
  }
  // With ZeroOK the lower bound becomes 0 in place of minimum. So 0 passes the 0.001 to 1 ranges,
  // and for kinds 5 and 6 the negative minimum is replaced by 0.
  const double lower = ZeroOK ? 0 : minimum;
  if (Value >= lower && Value <= maximum) return true;

  // When the case has no text of its own, the generic text 2022 is followed by the broken bound.
  // For kind 4 and a value of 95 the message ends with " ( > 89.999 )", and a value below 0.001
  // gives " ( 0.001 > )".
  const char* boundPattern = code == 0 ? "0" : "0.000##";
  std::string text;
  if (Value > maximum)
    text = above ? app::Text(above)
                 : app::Text(2022) + " ( > " + rt::Format(maximum, boundPattern) + " )";
  else
    text = below ? app::Text(below)
                 : app::Text(2022) + " ( " + rt::Format(minimum, boundPattern) + " > )";
  // The message goes to the status bar in light red. The caller only receives false.
  app::SetStatusBar(text, rt::kLightRed);
  return false;
}

// Turns a value typed in the shown unit of parameter row ListIndex into the stored unit. It
// multiplies or divides by base kind, unit system and choice. For example, a length of sub-unit 1
// in system 2 is shown as the stored value divided by 30.48, so a typed 2 is stored as 60.96.
double CUnitsMaster::ChangeInputDefaultValue(double Value, int16_t ListIndex) {
  const auto r = QTNMAIN::CurrentRecordUnits();
  // With no current record, or a row outside 0 to 21, the value is returned unchanged.
  if (!r || ListIndex < 0 || ListIndex > 21) return Value;
  const QuantityCode c = QTNMAIN::ReadQuantityCode(QTNMAIN::ParamUnitCode(ListIndex));
  const int system = r->UnitSystem;
  const int choice = r->Unit(ListIndex);
  // For winding machines, roll diameters and line speeds are converted by InputToStored, which
  // reverses the winding display steps in m and m/min.
  if (WindingKind() && ((c.baseKind == 1 && c.sub == 1) || c.baseKind == 8))
    return QTNMAIN::InputToStored(ListIndex, Value);
  double v = Value;
  switch (c.baseKind) {
    case 1:
      switch (c.sub) {
        case 0:
          if (system == 2) v *= 25.4;
          break;
        case 1:
          if (system == 2)
            v *= 30.48;
          else if (choice == 1)
            v *= 100;
          break;
        case 2:
          if (system == 2)
            v *= choice == 0 ? 25.4 : 304.8;
          else if (choice == 1)
            v *= 1000;
          break;
        case 3:
          if (system == 2)
            v *= 25400;
          else if (choice == 1)
            v *= 1000;
          break;
        case 4:
          if (system == 2) {
            if (choice == 0) v *= 25.4;
          } else if (choice == 1) {
            v *= 10;
          }
          break;
        default:
          break;
      }
      break;
    case 2:
      if (system == 2) v *= 0.45359;
      break;
    case 5:
      if (system == 1) v *= 9.80665;
      if (system == 2) v /= 0.22481;
      break;
    case 6:
      if (system == 1) v /= choice == 0 ? 10.197 : 0.10197;
      if (system == 2) v /= 0.737564;
      break;
    // In system 2 an inertia is shown as the stored value times 23.730232, then divided by 10000.
    // A typed 1 is stored as about 421.4.
    case 7:
      if (system == 0 && choice == 1) v *= 10000;
      if (system == 1) {
        v /= 4;
        if (choice == 1) v *= 10000;
      }
      if (system == 2) {
        v *= 10000;
        v /= 23.730232;
      }
      break;
    case 8:
      if (system == 2)
        v *= choice == 0 ? 25.4 : 304.8;
      else if (choice == 1)
        v *= 1000;
      break;
    case 11:
      if (system == 2) v /= 36.127;
      break;
    case 13:
      if (system == 2 && choice != 1) v *= 25.4;
      break;
    default:
      break;
  }
  return v;
}

// ---- Unit-conversion calculator ----

namespace {

// The conversion code of a row; false for a text that is no 16-bit code.
bool CodeValue(const std::string& text, int32_t& code) {
  // Only the 16 bits parsed by rt::ParseCode16 are kept, as a non-negative code.
  uint16_t bits = 0;
  if (!rt::ParseCode16(text, bits)) return false;
  code = bits;
  return true;
}

}  // namespace

namespace FileCtrls {

// Reads pairs of name and code until the end of the file. An unreadable pair, a code that does not
// parse, or a 32768th row clears all rows and returns -4. That limit keeps the returned count
// within int16_t. An open error returns the reader's code, and an empty file returns 0.
int16_t ReadUnitCnvTable(const std::string& path, std::vector<UnitCnvRow>& rows) {
  rows.clear();
  rt::ItemReader in;
  if (const int rc = rt::OpenItemFile(path, in); rc != 0) return static_cast<int16_t>(rc);
  while (!in.AtEnd()) {
    UnitCnvRow row;
    int32_t code = 0;
    if (!in.ReadString(row.Name) || !in.ReadString(row.Code) || !CodeValue(row.Code, code) ||
        rows.size() >= 32767) {
      rows.clear();
      return -4;
    }
    rows.push_back(std::move(row));
  }
  return static_cast<int16_t>(rows.size());
}

}  // namespace FileCtrls

// Drops the loaded conversion table as well as the current list. ResetUnitsCnv alone keeps the
// table.
void CUnitsMaster::CnvClear() {
  mCnvRowCount = 0;
  mCnvRows.clear();
  ResetUnitsCnv();
}

void CUnitsMaster::ResetUnitsCnv() {
  // A kind of -1 makes CalcUnitCnvMain return 2004 until SetUnitsCnvList has built a non-empty
  // list.
  mCnvKind = -1;
  mCnvCount = 0;
  mCnvCodes.clear();
}

// Name rows are stored by kind and choice: row r goes to kind r/2, choice r%2, so row 5 is kind 2,
// choice 1. Sub-unit row 13 goes to system 1, sub-unit 1, choice 1. Only unit systems 0 and 1 are
// read here. On failure the return is early and mFailedFile names the file that fell short. Names
// already copied from earlier files stay in place.
bool CUnitsMaster::loadUnitsFiles(const std::string& DataPath) {
  CnvClear();
  mFailedFile.clear();
  for (int s = 0; s < 2; ++s) {
    std::vector<LangEntry> rows;
    const std::string names = DataPath + "UNITCHR" + std::to_string(s) + ".CHR";
    if (FileCtrls::ReadLangFile(names, 0, rows) < 54) {
      mFailedFile = names;
      return false;
    }
    for (std::size_t r = 0; r < 54; ++r) QTNMAIN::gUnitNames[s][r / 2][r % 2] = rows[r].Text;
  }
  std::vector<LangEntry> sub;
  if (FileCtrls::ReadLangFile(DataPath + "UNITSUB.CHR", 0, sub) < 20) {
    mFailedFile = DataPath + "UNITSUB.CHR";
    return false;
  }
  for (std::size_t r = 0; r < 20; ++r)
    QTNMAIN::gSubUnitNames[r / 10][(r % 10) / 2][r % 2] = sub[r].Text;
  // A table with no rows counts as a failure, the same as one that cannot be read.
  mCnvRowCount = FileCtrls::ReadUnitCnvTable(DataPath + "UNITCNV.DAT", mCnvRows);
  if (mCnvRowCount <= 0) mFailedFile = DataPath + "UNITCNV.DAT";
  return mCnvRowCount > 0;
}

// Fills both lists with the rows whose code has ToolSelIndex in bits 12 to 15. mCnvCodes holds
// those codes in list order, so a list position indexes the code directly. Bits 8 to 11 set to 0xF
// mark the default entry. When several rows are marked, the last one wins; when none is, the first
// entry is selected.
int16_t CUnitsMaster::SetUnitsCnvList(int16_t ToolSelIndex, app::ListTarget& SrvList,
                                      app::ListTarget& DesList) {
  ResetUnitsCnv();
  SrvList.Clear();
  DesList.Clear();
  if (mCnvRowCount <= 0) return 0;
  int defaultEntry = 0;
  // The loop is bounded by both the stored count and the vector size.
  for (int i = 0; i < mCnvRowCount && static_cast<std::size_t>(i) < mCnvRows.size(); ++i) {
    const UnitCnvRow& row = mCnvRows[static_cast<std::size_t>(i)];
    int32_t code = 0;
    if (!CodeValue(row.Code, code) || (code >> 12) != ToolSelIndex) continue;
    mCnvCodes.push_back(static_cast<int16_t>(code));
    SrvList.AddItem(row.Name);
    DesList.AddItem(row.Name);
    if (((code >> 8) & 0xF) == 0xF) defaultEntry = static_cast<int>(mCnvCodes.size()) - 1;
  }
  mCnvCount = static_cast<int16_t>(mCnvCodes.size());
  if (mCnvCount > 0) {
    SrvList.SetListIndex(defaultEntry);
    DesList.SetListIndex(defaultEntry);
    // The kind is set only when at least one row matched. With no match it stays -1 and the
    // calculator refuses to run.
    mCnvKind = ToolSelIndex;
  }
  return mCnvCount;
}

namespace {

// One unit of the calculator: how a value in it becomes the base unit of its
// kind; `known` is false for a family or scale the calculator has no unit for.
bool ToBase(int kind, int family, int scale, double v, double& out) {
  // The family is the low nibble of a code and the scale is bits 4 to 7. An unknown family or
  // scale returns false with out set to 0. For example, kind 2, family 2, scale 2 turns 1 into 12
  // × 25.4 = 304.8 mm.
  out = 0;
  switch (kind) {
    case 0:  // inertia, kg·m²
      switch (family) {
        case 1:
          if (scale == 1) return out = v / 4, true;
          if (scale == 2) return out = v / 10000 / 4, true;
          return false;
        case 2:
          if (scale == 1) return out = v * 9.80665, true;
          if (scale == 2) return out = v / 100 * 9.80665, true;
          return false;
        case 3:
          if (scale == 1) return out = v, true;
          if (scale == 2) return out = v / 10000, true;
          return false;
        case 4:
          if (scale == 1) return out = v / 23.730232, true;
          if (scale == 2) return out = v / 144 / 23.730232, true;
          if (scale == 3) return out = v / 2304 / 23.730232, true;
          return false;
        case 5: {
          double s = 0;
          if (scale == 1)
            s = v;
          else if (scale == 2)
            s = v / 12;
          else if (scale == 3)
            s = v / 192;
          else
            return false;
          out = s * 9.80665 / 7.23299;
          return true;
        }
        default:
          return false;
      }
    case 1:  // torque, N·m
      switch (family) {
        case 1: {
          double s = 0;
          if (scale == 1)
            s = v;
          else if (scale == 2)
            s = v / 100;
          else if (scale == 3)
            s = v / 100000;
          else
            return false;
          out = s * 9.80665;
          return true;
        }
        case 2:
          return out = v, true;
        case 3:
          if (scale == 1) return out = v / 0.737564, true;
          if (scale == 2) return out = v / 12 / 0.737564, true;
          if (scale == 3) return out = v / 192 / 0.737564, true;
          return false;
        default:
          return false;
      }
    case 2:  // length, mm
      switch (family) {
        case 1:
          if (scale == 1) return out = v, true;
          if (scale == 2) return out = v * 10, true;
          if (scale == 3) return out = v * 1000, true;
          return false;
        case 2:
          if (scale == 1) return out = v * 25.4, true;
          if (scale == 2) return out = v * 12 * 25.4, true;
          return false;
        default:
          return false;
      }
    case 3:  // mass, g
      switch (family) {
        case 1:
          if (scale == 1) return out = v, true;
          if (scale == 2) return out = v * 1000, true;
          return false;
        case 2:
          if (scale == 1) return out = v * 28.349557, true;
          if (scale == 2) return out = v * 16 * 28.349557, true;
          return false;
        default:
          return false;
      }
    case 4:  // force, N
      switch (family) {
        case 1:
          if (scale == 1) return out = v * 9.80665, true;
          if (scale == 2) return out = v / 1000 * 9.80665, true;
          return false;
        case 2:
          return out = v, true;
        case 3:
          if (scale == 1) return out = v / 0.22481, true;
          if (scale == 2) return out = v / 16 / 0.22481, true;
          return false;
        default:
          return false;
      }
    case 5:  // speed, mm/min
      switch (family) {
        case 1: {
          static const double k[] = {1, 10, 1000, 60, 10 * 60, 1000 * 60};
          if (scale < 1 || scale > 6) return false;
          if (scale <= 3) return out = v * k[scale - 1], true;
          // per second: the length step first, then the 60
          return out = v * k[scale - 4] * 60, true;
        }
        case 2: {
          double s = 0;
          if (scale == 1)
            s = v;
          else if (scale == 2)
            s = v * 12;
          else if (scale == 3)
            s = v * 60;
          else if (scale == 4)
            s = v * 12 * 60;
          else
            return false;
          out = s * 25.4;
          return true;
        }
        default:
          return false;
      }
    default:
      return false;
  }
}

// Takes a base value back to the target unit, the reverse of ToBase. A family that is itself the
// base unit, or an unknown family, falls to a default that returns the base value unchanged. For
// example, 1200 mm/min with kind 5, family 1, scale 5 gives 1200 / 600 = 2.
double FromBase(int kind, int family, int scale, double v) {
  switch (kind) {
    case 0:
      switch (family) {
        case 1:
          v *= 4;
          if (scale == 2) v *= 10000;
          return v;
        case 2:
          v /= 9.80665;
          if (scale == 2) v *= 100;
          return v;
        case 3:
          if (scale == 2) v *= 10000;
          return v;
        case 4:
          v *= 23.730232;
          if (scale == 2) v *= 144;
          if (scale == 3) v *= 2304;
          return v;
        case 5:
          v = v * 7.23299 / 9.80665;
          if (scale == 2) v *= 12;
          if (scale == 3) v *= 192;
          return v;
        default:
          return v;
      }
    case 1:
      switch (family) {
        case 1:
          v /= 9.80665;
          if (scale == 2) v *= 100;
          if (scale == 3) v *= 100000;
          return v;
        case 3:
          v *= 0.737564;
          if (scale == 2) v *= 12;
          if (scale == 3) v *= 192;
          return v;
        default:
          return v;
      }
    case 2:
      switch (family) {
        case 1:
          if (scale == 2) v /= 10;
          if (scale == 3) v /= 1000;
          return v;
        case 2:
          v /= 25.4;
          if (scale == 2) v /= 12;
          return v;
        default:
          return v;
      }
    case 3:
      switch (family) {
        case 1:
          if (scale == 2) v /= 1000;
          return v;
        case 2:
          v /= 28.349557;
          if (scale == 2) v /= 16;
          return v;
        default:
          return v;
      }
    case 4:
      switch (family) {
        case 1:
          v /= 9.80665;
          if (scale == 2) v *= 1000;
          return v;
        case 3:
          v *= 0.22481;
          if (scale == 2) v *= 16;
          return v;
        default:
          return v;
      }
    case 5:
      switch (family) {
        case 1:
          if (scale == 2) v /= 10;
          if (scale == 3) v /= 1000;
          if (scale == 4) v /= 60;
          if (scale == 5) v /= 600;
          if (scale == 6) v /= 60000;
          return v;
        case 2:
          v /= 25.4;
          if (scale == 2) v /= 12;
          if (scale == 3) v /= 60;
          if (scale == 4) v /= 720;
          return v;
        default:
          return v;
      }
    default:
      return v;
  }
}

}  // namespace

bool CUnitsMaster::ToBaseUnit(int32_t code, double value, double& base) {
  // The kind is read from bits 12 to 15 of the code, the family from bits 0 to 3 and the scale
  // from bits 4 to 7.
  return ToBase((code >> 12) & 0xF, code & 0xF, (code >> 4) & 0xF, value, base);
}

void CUnitsMaster::SetCnvResultText(std::string& text, double value) {
  // A result written with decimals is rounded to at most three. A whole result keeps all its
  // digits.
  const std::string plain = PlainText(value);
  if (plain.find(rt::DecimalSeparator()) != std::string::npos)
    text = rt::Format(value, "0.###");
  else
    text = plain;
  // A non-zero result that rounds to zero is shown as zero followed by "...". For example, 0.0004
  // formats as "0", so CalcUnitCnvMain then returns 2249.
  if (StrtoDbl(text) == 0 && value != 0) text = rt::Format(0, "0.000") + "...";
}

int16_t CUnitsMaster::CalcUnitCnvMain(const std::string& srcText, int16_t SrcIndex,
                                      int16_t DesIndex, std::string& ResText) {
  ResText.clear();
  // The checks run in this order: list and index range (2004), number format (2002), then positive
  // value (2003).
  if (mCnvKind < 0 || SrcIndex < 0 || SrcIndex >= mCnvCount || DesIndex < 0 ||
      DesIndex >= mCnvCount)
    return 2004;
  double typed = 0;
  if (!rt::ParseLocaleNumber(srcText, typed)) return 2002;
  const double value = StrtoDbl(srcText);
  if (value <= 0) return 2003;

  // The stored int16_t code is cast to uint16_t so that a kind nibble of 8 or more does not
  // sign-extend when the family and scale bits are taken.
  const int32_t src = static_cast<uint16_t>(mCnvCodes[static_cast<std::size_t>(SrcIndex)]);
  const int32_t des = static_cast<uint16_t>(mCnvCodes[static_cast<std::size_t>(DesIndex)]);
  double base = 0;
  // The success flag of ToBase is not checked. An unknown source unit gives a base of 0.
  ToBase(mCnvKind, src & 0xF, (src >> 4) & 0xF, value, base);
  const double result = FromBase(mCnvKind, des & 0xF, (des >> 4) & 0xF, base);
  // Results that overflow, such as a huge value divided by a small factor, are shown as "*.***"
  // and return 2446.
  if (!std::isfinite(result)) {
    ResText = "*.***";
    return 2446;
  }
  SetCnvResultText(ResText, result);

  // A typed value with decimals gets as many in a result that has none. A
  // separator with no digit after it ("5,") typed no decimals: the answer is
  // a whole number, without a separator that would read as no number.
  const char sep = rt::DecimalSeparator();
  const auto dot = srcText.find(sep);
  // For example, typing "2.50" with a result of "100" reformats the result as "100.00".
  if (dot != std::string::npos && ResText.find(sep) == std::string::npos) {
    std::size_t decimals = 0;
    while (dot + 1 + decimals < srcText.size() && srcText[dot + 1 + decimals] >= '0' &&
           srcText[dot + 1 + decimals] <= '9')
      ++decimals;
    if (decimals > 0) ResText = rt::Format(StrtoDbl(ResText), "0." + std::string(decimals, '0'));
  }
  // The "..." written by SetCnvResultText marks a result too small to show, and is reported as
  // 2249.
  if (ResText.size() >= 3 && ResText.compare(ResText.size() - 3, 3, "...") == 0) return 2249;
  return 0;
}

bool CUnitsMaster::CheckUnitMach(platform::WindowRef ownerForm, int16_t LstIndex,
                                 int16_t DesIndex) {
  // The unit expected for the parameter row is compared with the chosen destination unit.
  const int32_t expected = QTNMAIN::ShownUnitCode(LstIndex);
  if (DesIndex >= 0 && DesIndex < mCnvCount) {
    // Bits 8 to 11 are masked off so the default mark does not count. A code of 0x2F11 compares as
    // 0x2011.
    const int32_t target =
        static_cast<uint16_t>(mCnvCodes[static_cast<std::size_t>(DesIndex)]) & ~0x0F00;
    if (target == expected) return true;
  }
  // An index out of range or a unit that does not match shows the warning and returns false.
  ComDialogs::ShowMessage(ownerForm, app::Text(3047),
                          platform::MB_OK | platform::MB_ICONEXCLAMATION, app::Text(3048));
  return false;
}
