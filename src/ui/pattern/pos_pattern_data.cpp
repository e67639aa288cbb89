/*
 * Converts the positioning pattern's record texts, which are always metric, to the values an inch
 * record shows and back, and turns feed speeds of a unit code into length per second and back.
 * Every record-to-shown conversion goes through NumberOrZero and Converted, so an empty record
 * text passes through untouched. The speed-unit table is built once and indexed by code, and the
 * limits and list items are read from it.
 */
#include "ui/pattern/pos_pattern_data.h"

#include "data/mech_record.h"
#include "runtime/fault.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "services/units_master.h"

namespace editors {

namespace {

// Empty or unparsable text gives 0 instead of failing, so a bad record field shows as a zero
// working value.
double NumberOrZero(const std::string& text) {
  double v = 0;
  const std::string t = rt::Trim(text);
  if (t.empty() || !rt::ParseLocaleNumber(t, v)) return 0;
  return v;
}

ShownValue Converted(double value, bool convert, const std::string& recordText) {
  // A row not in use stays empty: a converted "0.000" would read as a stop row
  // and as a speed that fails its own check.
  if (!convert || rt::Trim(recordText).empty()) return {recordText, NumberOrZero(recordText)};
  // Rounding before formatting keeps the cell text and the working number equal to three decimals.
  const double rounded = QTNMAIN::Round3(value);
  return {rt::Format(rounded, "#####0.000"), rounded};
}

}  // namespace

int32_t ShownStateColour(int32_t stored) {
  return stored == 0 ? kColorEntered : stored;
}

// The index into this table equals the unit code, so callers look up a code directly.
const std::array<SpeedUnitRow, 5>& SpeedUnits() {
  static const std::array<SpeedUnitRow, 5> rows{{
      {0, 1264, 1466, 1, 999999.999, 39370.078, 114},
      {1, 1265, 1467, 60, 9999.999, 393.7, 115},
      {2, 1269, 1468, 1000, 999.999, 3280.839, 146},
      {3, 1270, 1469, 60000, 9.999, 32.808, 147},
      {4, 1268, 1268, 1, kOwnUnitSpeedMax, kOwnUnitSpeedMax, 224},
  }};
  return rows;
}

PosEditorLimits LimitsFor(int16_t unitSystem) {
  PosEditorLimits l;
  // A gravitational record keeps its lengths metric, so it takes the metric
  // limits; only the inch system shows inches and feet.
  if (unitSystem != 2) return l;
  // 39370.078 is the metric distance limit of 999999.999 mm divided by 25.4, in inches.
  l.distMin = -39370.078;
  l.distMax = 39370.078;
  for (std::size_t c = 0; c < 4; ++c) l.speedMax[c] = SpeedUnits()[c].maxInch;
  // In the inch system the big unit is the foot, 12 inches, instead of 1000 mm per m.
  l.lengthPerBigUnit = 12;
  return l;
}

std::vector<int32_t> SpeedUnitItems(int16_t kind, int16_t unitSystem) {
  // Kind 4 offers one item; the others keep list index equal to code, with kind 10 adding code 4
  // as the fifth item.
  if (kind == 4) return {SpeedUnits()[4].siText};
  std::vector<int32_t> items;
  for (std::size_t c = 0; c < 4; ++c)
    items.push_back(unitSystem == 2 ? SpeedUnits()[c].inchText : SpeedUnits()[c].siText);
  if (kind == 10) items.push_back(SpeedUnits()[4].siText);
  return items;
}

int32_t DistanceUnitText(int16_t kind, int16_t unitSystem, bool kindOwnUnit) {
  if (kind == 4 || (kind == 10 && kindOwnUnit)) return 1267;
  return unitSystem == 2 ? 1465 : 1240;
}

PosUnitContext CurrentPosUnits() {
  PosUnitContext u;
  const MechRecord* rec = QTNMAIN::CurrentRecord();
  if (!rec) return u;
  u.kind = QTNMAIN::gMechKind;
  u.unitSystem = rec->UnitSystem;
  u.speedUnit = rec->PosSpeedUnit;
  return u;
}

ShownValue RecordDistanceToShown(const std::string& recordText, const PosUnitContext& units) {
  const double stored = NumberOrZero(recordText);
  if (!units.InchShown()) return Converted(stored, false, recordText);
  // Example: inch rows, record "254" gives 254 / 25.4 = 10 and the text "10.000"; kind 10 in its
  // own unit divides by 1 and is only reformatted.
  return Converted(stored / units.RowLengthToMetric(), true, recordText);
}

ShownValue RecordSpeedToShown(const std::string& recordText, const PosUnitContext& units) {
  const double stored = NumberOrZero(recordText);
  if (!units.InchShown()) return Converted(stored, false, recordText);
  double v = stored;
  // Codes 0 and 1 go from mm to inches; codes 2 and 3 go from m to feet, so 1 m/min gives 1000 /
  // 25.4 / 12, about 3.281 ft/min. Code 4 is not scaled.
  if (units.speedUnit == 0 || units.speedUnit == 1)
    v = stored / 25.4;
  else if (units.speedUnit == 2 || units.speedUnit == 3)
    v = stored * 1000 / 25.4 / 12;
  return Converted(v, true, recordText);
}

std::string ShownDistanceToRecord(const std::string& cellText, double value,
                                  const PosUnitContext& units) {
  const std::string t = rt::Trim(cellText);
  // An empty cell stays empty so that an unused row stays unused in the record.
  if (t.empty() || !units.InchShown()) return t;
  return rt::Format(QTNMAIN::Round3(value * units.RowLengthToMetric()), "#####0.000");
}

std::string ShownSpeedToRecord(const std::string& cellText, double value,
                               const PosUnitContext& units, int16_t chosenCode) {
  const std::string t = rt::Trim(cellText);
  if (t.empty() || !units.InchShown()) return t;
  // The reverse of the shown conversion: 10 in/min gives 254.000 mm/min.
  if (chosenCode == 0 || chosenCode == 1)
    return rt::Format(QTNMAIN::Round3(value * 25.4), "#####0.000");
  if (chosenCode == 2 || chosenCode == 3)
    return rt::Format(QTNMAIN::Round3(value / 1000 * 25.4 * 12), "##0.000");
  return rt::Format(QTNMAIN::Round3(value), "##0.000");
}

double SpeedPerSecond(double speed, int16_t code, int16_t lengthPerBigUnit) {
  switch (code) {
    case 0:
    case 4:
      return speed / 60;
    case 1:
      return speed;
    case 2:
      // Example: 6 m/min with 1000 mm per m gives 6000 / 60 = 100 mm/s.
      return lengthPerBigUnit * speed / 60;
    case 3:
      return lengthPerBigUnit * speed;
    default:
      return 0;
  }
}

double DisplaySpeed(double perSecond, int16_t code, int16_t lengthPerBigUnit, double current) {
  switch (code) {
    case 0:
    case 4:
      return QTNMAIN::Round3(perSecond * 60);
    case 1:
      return QTNMAIN::Round3(perSecond);
    case 2:
      return QTNMAIN::Round3(rt::Div(perSecond, lengthPerBigUnit) * 60);
    case 3:
      return QTNMAIN::Round3(rt::Div(perSecond, lengthPerBigUnit));
    default:
      return current;
  }
}

// Same conversion as SpeedPerSecond, except that codes 0, 2 and 4 are rounded to three decimals.
double OkSpeedPerSecond(double speed, int16_t code, int16_t lengthPerBigUnit) {
  switch (code) {
    case 0:
    case 4:
      return QTNMAIN::Round3(speed / 60);
    case 1:
      return speed;
    case 2:
      return QTNMAIN::Round3(speed * lengthPerBigUnit / 60);
    case 3:
      return speed * lengthPerBigUnit;
    default:
      return 0;
  }
}

double RampTimeAtAcceleration(double speedChangePerSecond, double acceleration,
                              const PosUnitContext& units) {
  // Example: in inch rows a change of 100 in/s becomes 2540 mm/s, and an acceleration of 5080
  // gives 0.5 s.
  return rt::Div(speedChangePerSecond * units.RowLengthToMetric(), acceleration);
}

}  // namespace editors
