/*
 * Turns the calculator's axis table into one amplifier unit's regenerative power and the resistor
 * option that absorbs it. MotorFileOf derives a motor data file stem from a motor name.
 * CheckAxisRow and the number helpers validate the table's texts. CalculateUnitRegen first tests
 * the rows for a shared drive unit, then validates the filled rows, reads motor rows through the
 * MotorSource callback and sums energy and peak power per group before choosing an option. Any
 * stop ends the calculation with UnitRegenResult.stop and row set, and RegenStopText maps the stop
 * to a text number.
 */
#include "ui/select/multi_axis_regen.h"

#include <algorithm>
#include <cmath>

#include "data/amp_master.h"
#include "runtime/number_text.h"
#include "runtime/text.h"

namespace uiselect {
namespace {

// A number typed into the table: the whole text in the user's locale.
bool TableNumber(const std::string& text, double& value) {
  // Zeroing first means a failed parse leaves 0, which the later unchecked calls rely on for rows
  // that already passed CheckAxisRow.
  value = 0;
  // An infinite or NaN result counts as not a number, so it fails every range test.
  return rt::ParseLocaleNumber(rt::Trim(text), value) && std::isfinite(value);
}

// Both bounds are inclusive: "400" passes the peak test, "400.1" fails it.
bool InRange(const std::string& text, double min, double max) {
  double v = 0;
  return TableNumber(text, v) && v >= min && v <= max;
}

bool StemCharactersFit(const std::string& stem) {
  // An empty stem fails, so a name that yields no characters gives no file.
  if (stem.empty()) return false;
  for (const char c : stem) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !digit && c != '-') return false;
  }
  return true;
}

std::string LastChars(const std::string& s, std::size_t n) {
  const std::size_t count = rt::CharCount(s);
  // Counts characters, not bytes; for ten characters and n 2 the start is 9, taking the ninth and
  // tenth.
  return count <= n ? s : rt::MidChars(s, count - n + 1);
}

}  // namespace

MotorFile MotorFileOf(AxisLine line, bool dcModel, int16_t supplySel, const std::string& m) {
  MotorFile f;
  const std::size_t length = rt::CharCount(m);
  if (line == AxisLine::V5M) {
    f.stem = rt::LeftChars(m, 2) + rt::MidChars(m, 4, 3) + LastChars(m, 1);
  } else {
    const std::size_t first = m.find('-');
    // A name with at least two hyphens counts as linear.
    const bool linear = first != std::string::npos && m.find('-', first + 1) != std::string::npos;
    if (linear) {
      const std::string last = LastChars(m, 1);
      if (last != "M" && last != "P") return f;  // no file of its own
      f.stem = rt::LeftChars(m, 2) + rt::MidChars(m, 4, 2) + (last == "M" ? "2" : "3");
      f.mechKind = 11;
      f.linear = true;
    } else if (m.find("DQ-N") != std::string::npos) {
      // "DQ-NGW" names take three middle characters, other "DQ-N" names four; the stem ends with
      // the second-to-last character.
      const std::size_t n = m.find("DQ-NGW") != std::string::npos ? 3 : 4;
      f.stem = rt::LeftChars(m, 2) + rt::MidChars(m, 4, n) + rt::LeftChars(LastChars(m, 2), 1);
      f.mechKind = 0;
    } else if (dcModel) {
      // A DC model also appends the second-to-last character, then "F" for supply selection 1 and
      // "T" for any other.
      f.stem = rt::LeftChars(m, 2) + rt::MidChars(m, 4, 2) +
               (length >= 2 ? rt::MidChars(m, length - 1, 1) : std::string()) +
               (supplySel == 1 ? "F" : "T");
      f.mechKind = 0;
    } else {
      f.stem = rt::LeftChars(m, 2) + rt::MidChars(m, 4, 2) + LastChars(m, 1);
      f.mechKind = 0;
    }
  }
  // The stem comes from a file's text: only a plain name stays inside the
  // data folder.
  f.ok = StemCharactersFit(f.stem);
  return f;
}

// FileError gives 0 because its detail travels in fileCode instead.
int32_t RegenStopText(RegenStop stop) {
  switch (stop) {
    case RegenStop::DifferentUnits:
      return 3117;
    case RegenStop::NoRows:
    case RegenStop::NoMotorData:
      return 2004;
    case RegenStop::BadEnergy:
      return 2103;
    case RegenStop::BadPeak:
      return 2110;
    case RegenStop::BadCycle:
      return 2104;
    case RegenStop::BadGroup:
      return 2273;
    case RegenStop::None:
    case RegenStop::FileError:
      break;
  }
  return 0;
}

RegenStop CheckAxisRow(const AxisRow& row) {
  // The first failing field decides the stop, so a row with bad energy and bad peak reports
  // BadEnergy.
  if (!InRange(row.Energy, 0, 999.999)) return RegenStop::BadEnergy;
  if (!InRange(row.PeakPct, 0, 400)) return RegenStop::BadPeak;
  if (!InRange(row.CycleTime, 0.001, 999.999)) return RegenStop::BadCycle;
  double g = 0;
  // The group later indexes the nine-entry sums, so this whole-number 0 to 8 test keeps that index
  // in range.
  if (!TableNumber(row.Group, g) || g != std::floor(g) || g < 0 || g > 8)
    return RegenStop::BadGroup;
  return RegenStop::None;
}

UnitRegenResult CalculateUnitRegen(const UnitRegenInput& in, const MotorSource& motors) {
  UnitRegenResult r;
  auto stop = [&r](RegenStop why, int16_t row) {
    r.stop = why;
    r.row = row;
    return r;
  };

  // The axes of a two- or three-axis unit share its drive unit.
  if (in.line != AxisLine::V5M) {
    std::string unit;
    for (std::size_t i = 0; i < 3; ++i) {
      const std::string& d = in.rows[i].DriveUnit;
      if (d.empty()) continue;
      if (unit.empty())
        unit = d;
      else if (!SameDrvUnit(d, unit))
        return stop(RegenStop::DifferentUnits, static_cast<int16_t>(i));
    }
  }

  std::vector<int16_t> filled;
  // Clamping at 7 keeps the index inside the eight rows; a negative lastRow fills nothing and ends
  // in NoRows.
  const int16_t last = std::min<int16_t>(in.lastRow, 7);
  for (int16_t k = 0; k <= last; ++k)
    if (in.rows[static_cast<std::size_t>(k)].Filled()) filled.push_back(k);
  if (filled.empty()) return stop(RegenStop::NoRows, -1);
  // Every filled row is checked before any motor file is read, so a bad number stops without
  // calling the source.
  for (const int16_t k : filled)
    if (const RegenStop why = CheckAxisRow(in.rows[static_cast<std::size_t>(k)]);
        why != RegenStop::None)
      return stop(why, k);

  // T is the longest cycle of the filled rows: cycles 2.5 and 4 give 4.
  double T = 0;
  for (const int16_t k : filled) {
    double cycle = 0;
    TableNumber(in.rows[static_cast<std::size_t>(k)].CycleTime, cycle);
    if (cycle > T) T = cycle;
  }
  r.T = T;
  r.unitCycleText = rt::Format(T, "##0.000");
  // shownT is T read back from its three-decimal text, so R uses the shown value: 1.23456 becomes
  // 1.235.
  double shownT = 0;
  TableNumber(r.unitCycleText, shownT);

  const double Vr = in.limitVolt;
  const double V = in.supplyVoltage;
  const bool dcBus = Vr != 370;
  // A non-positive count from the source overwrites status and a later success does not reset it,
  // so the last failing file decides.
  int16_t status = 1;
  int16_t missing = -1;
  double sumEc = 0;
  double lastEc = 0;
  std::vector<MotorRecord> rows;
  for (const int16_t k : filled) {
    const AxisRow& row = in.rows[static_cast<std::size_t>(k)];
    const MotorFile file = MotorFileOf(in.line, in.dcModel, in.supplySel, row.Motor);
    if (!file.ok) {
      if (missing < 0) missing = k;
      continue;
    }
    // Without a source every row fails with -2, which ends in FileError with fileCode -2.
    const int16_t n = motors ? motors(file, rows) : int16_t{-2};
    if (n <= 0) {
      status = n;
      continue;
    }
    const MotorRecord* motor = nullptr;
    for (int16_t m = 0; m < n && m < static_cast<int16_t>(rows.size()); ++m)
      if (rows[static_cast<std::size_t>(m)].ModelName == row.Motor) {
        motor = &rows[static_cast<std::size_t>(m)];
        break;
      }
    if (!motor) {
      if (missing < 0) missing = k;
      continue;
    }

    double C = 0;
    if (in.line == AxisLine::V5M) {
      // A V5M unit takes its capacitance from the motor's rated output alone.
      C = motor->RatedOutput >= 7.5 ? 0.00099 : 0.00027;
    } else {
      const CombRecord* unit = nullptr;
      for (const CombRecord& u : in.drvUnits)
        if (SameDrvUnit(u.Model, row.DriveUnit)) {
          unit = &u;
          break;
        }
      // Without its unit the row would count with no capacitance.
      if (!unit) {
        if (missing < 0) missing = k;
        continue;
      }
      C = unit->Capacitance;
    }
    const double out = file.linear ? motor->RatedOutput : motor->RatedOutput * 1000;
    const double speed = file.linear ? static_cast<double>(motor->MaxSpeed) : 0;
    const double pct = motor->RegenPercent / 100;

    double E = 0, peak = 0, cycle = 0, group = 0;
    TableNumber(row.Energy, E);
    TableNumber(row.PeakPct, peak);
    TableNumber(row.CycleTime, cycle);
    TableNumber(row.Group, group);
    // The cycle is at least 0.001 by the check, so this never divides by zero; T 4 and cycle 2
    // give R 2.
    const double R = shownT / cycle;
    // A rotary example: pct 0.5, out 400 and peak 200 give 0.5 × 400 × 2 = 400.
    const double Ppk = file.linear ? speed * out * pct * (peak / 100) : pct * out * (peak / 100);

    // With Vr 370 (not dcBus), V 230 and C 0.00027: (136900 − 1.82 × 52900) × 0.000135 = 40622 ×
    // 0.000135 ≈ 5.484.
    const double e = dcBus ? (Vr * Vr - V * V) * (C * 0.5) : (Vr * Vr - 1.82 * V * V) * (C * 0.5);
    sumEc += e;
    lastEc = e;

    // Group 0 holds the rows in no group; its sums join every other group's below.
    const auto g = static_cast<std::size_t>(group);
    r.SumE[g] += E;
    r.SumP[g] += Ppk;
    if (R > r.MaxR[g]) r.MaxR[g] = R;
  }

  // A status of 0 means the last failing file held no rows.
  if (status == 0) return stop(RegenStop::NoRows, -1);
  if (status < 0) {
    r.fileCode = status;
    return stop(RegenStop::FileError, -1);
  }
  // A motor that its file does not hold would count with no capacitance and
  // no peak power: the unit's power would come out too high, unnoticed.
  if (missing >= 0) return stop(RegenStop::NoMotorData, missing);

  // V5M adds every counted row's capacitor energy; the other lines take the last counted row's, as
  // the rows share one unit.
  r.Ec = in.line == AxisLine::V5M ? sumEc : lastEc;
  const double Ec = r.Ec;
  double sumA = 0, maxB = 0, Pmax = 0;
  // sumA adds each group's energy above Ec, weighted by its MaxR over T. maxB keeps the largest
  // group-plus-group-0 excess, weighted by MaxR[0]. Pmax is the largest group peak plus the
  // group-0 peak.
  for (std::size_t j = 1; j <= 8; ++j) {
    if (r.SumE[j] > Ec) sumA += (r.SumE[j] - Ec) * r.MaxR[j] / T;
    if (r.SumE[j] + r.SumE[0] > Ec) {
      const double B = (r.SumE[j] + r.SumE[0] - Ec) * r.MaxR[0] / T;
      if (B > maxB) maxB = B;
    }
    if (r.SumP[j] + r.SumP[0] > Pmax) Pmax = r.SumP[j] + r.SumP[0];
  }
  r.PR = sumA + maxB;
  r.Pmax = Pmax;
  r.powerText = rt::Format(r.PR, "######0.000");

  const double PR = r.PR;
  // PR is exactly 0 when no group's energy exceeds Ec.
  if (PR == 0) {
    r.choice = RegenChoice::NotNeeded;
    r.message = 3036;
    return r;
  }
  if (in.line == AxisLine::V5M) {
    std::size_t j = 0;
    while (j < in.options.size() && !(PR < in.options[j].AllowedPower)) ++j;
    if (j == in.options.size()) {
      r.choice = RegenChoice::NoFit;
      r.message = 3071;
      return r;
    }
    // If that option's peak also covers Pmax, it is chosen with no message. Otherwise the first
    // later option whose peak covers Pmax is chosen with message 3069.
    if (Pmax < in.options[j].PeakPower) {
      r.choice = RegenChoice::Option;
      r.optionName = in.options[j].Name;
      return r;
    }
    for (std::size_t o = j; o < in.options.size(); ++o)
      if (Pmax < in.options[o].PeakPower) {
        r.choice = RegenChoice::Option;
        r.optionName = in.options[o].Name;
        r.message = 3069;
        return r;
      }
    r.choice = RegenChoice::NoFit;
    r.message = 3070;
    return r;
  }

  // The unit that the filled rows share decides (they share one by the test
  // above); the file's first unit only when no row names one of the file.
  std::string shared;
  // The first filled row that names a drive unit gives the shared unit.
  for (const int16_t k : filled)
    if (!in.rows[static_cast<std::size_t>(k)].DriveUnit.empty()) {
      shared = in.rows[static_cast<std::size_t>(k)].DriveUnit;
      break;
    }
  const CombRecord* unit = nullptr;
  for (const CombRecord& u : in.drvUnits)
    if (SameDrvUnit(u.Model, shared)) unit = &u;
  if (!unit && !in.drvUnits.empty()) unit = &in.drvUnits.front();
  if (!unit) {
    r.choice = RegenChoice::NoFit;
    r.message = 3071;
    return r;
  }
  // Both limits are inclusive, and the built-in resistor applies only when BuiltinResistor is 1.
  if (unit->BuiltinResistor == 1 && PR <= unit->BuiltinPower && Pmax <= unit->BuiltinPeak) {
    r.choice = RegenChoice::NotNeeded;
    r.builtin = true;
    r.builtinPower = unit->BuiltinPower;
    r.builtinPeak = unit->BuiltinPeak;
    r.message = 3036;
    return r;
  }
  // OptionCount is taken as the last index, capped at the list's last entry; an empty list gives
  // -1 and no option is tried.
  const int lastOption =
      std::min<int>(unit->OptionCount, static_cast<int>(unit->Options.size()) - 1);
  for (int o = 0; o <= lastOption; ++o) {
    const std::string& name = unit->Options[static_cast<std::size_t>(o)];
    // Only the first table entry with the unit's option name is tested; a name absent from the
    // table moves on to the unit's next option.
    for (const RegenOptionRecord& option : in.options) {
      if (option.Name != name) continue;
      if (PR <= option.AllowedPower && Pmax <= option.PeakPower) {
        r.choice = RegenChoice::Option;
        r.optionName = option.Name;
        return r;
      }
      break;
    }
  }
  r.choice = RegenChoice::NoFit;
  r.message = 3071;
  return r;
}

}  // namespace uiselect
