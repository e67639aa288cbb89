#pragma once
// The positioning pattern as the editors see it: the three cell states, the
// speed units that both pattern editors offer, the editor's limits by unit
// system, and the rules that turn the record's metric texts into the values
// shown and back.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace editors {

// Cell states, kept as the background colour number (red in the low byte).
inline constexpr int32_t kColorEntered = 16777215;   // white: typed, or open for input
inline constexpr int32_t kColorComputed = 16776960;  // cyan: filled by the solver
inline constexpr int32_t kColorNotUsed = 13158600;   // grey: does not apply to the row

// A stored state number as a cell shows it: 0 shows the entered state.
int32_t ShownStateColour(int32_t stored);

// One speed-unit code. The record always holds the metric unit of the code;
// an inch record shows the inch unit of the same code.
struct SpeedUnitRow {
  int16_t code = 0;
  int32_t siText = 0;     // language text of the metric unit
  int32_t inchText = 0;   // language text of the inch unit
  double toMmPerMin = 1;  // record text of this code to mm/min
  double maxSi = 0;       // largest feed speed, metric record
  double maxInch = 0;     // largest feed speed, other records
  int16_t error = 0;      // error number above the largest speed (positioning editor)
};

// Codes 0 (mm/min), 1 (mm/s), 2 (m/min), 3 (m/s) and 4 (the kind's own unit
// per minute).
const std::array<SpeedUnitRow, 5>& SpeedUnits();
// The largest feed speed of kind 4, whatever the unit, and of code 4.
inline constexpr double kOwnUnitSpeedMax = 9999999.999;

// The editor's limits for the record's unit system.
struct PosEditorLimits {
  double distMin = -999999.999;
  double distMax = 999999.999;
  std::array<double, 4> speedMax{999999.999, 9999.999, 999.999, 9.999};  // codes 0 to 3
  int16_t lengthPerBigUnit = 1000;                                       // mm per m, or in per ft
};
PosEditorLimits LimitsFor(int16_t unitSystem);

// The items of the speed-unit lists (language text numbers, list index =
// code): kind 4 offers its own unit alone; other kinds the four metric or
// inch units, and kind 10 its own unit as the fifth.
std::vector<int32_t> SpeedUnitItems(int16_t kind, int16_t unitSystem);
// The text number of the distance unit label.
int32_t DistanceUnitText(int16_t kind, int16_t unitSystem, bool kindOwnUnit);

// What the conversions between the record and the shown values depend on.
struct PosUnitContext {
  int16_t kind = 0;
  int16_t unitSystem = 0;  // 0 SI, 1 gravitational, 2 inch
  int16_t speedUnit = 0;   // code of the rows' speeds
  // Are distances and speeds shown in inches (and feet)? Kind 4 keeps its
  // degrees in every system.
  bool InchShown() const { return unitSystem == 2 && kind != 4; }
  // Are the rows' distances in inches? Kind 10 in its own unit keeps them.
  bool InchRows() const { return InchShown() && !(kind == 10 && speedUnit == 4); }
  // Factor of a row length (or speed per second) to the metric unit.
  double RowLengthToMetric() const { return InchRows() ? 25.4 : 1.0; }
};
// The context of the current record (kind gMechKind); SI for no record.
PosUnitContext CurrentPosUnits();

// A value of a record field as shown: the cell text and the working number.
struct ShownValue {
  std::string text;
  double value = 0;
};
// The record's distance or speed text as the editor shows it (not yet
// right-aligned); an empty or non-numeric text gives 0.
ShownValue RecordDistanceToShown(const std::string& recordText, const PosUnitContext& units);
ShownValue RecordSpeedToShown(const std::string& recordText, const PosUnitContext& units);
// The record text of a shown distance or speed: the trimmed cell text, or in
// an inch record its metric value with three decimals. The speed uses the
// code now chosen in the unit list, the distance the rows' speed unit.
std::string ShownDistanceToRecord(const std::string& cellText, double value,
                                  const PosUnitContext& units);
std::string ShownSpeedToRecord(const std::string& cellText, double value,
                               const PosUnitContext& units, int16_t chosenCode);

// A feed speed of the rows in length units per second (the solver's
// conversion, unrounded); an unknown code gives 0.
double SpeedPerSecond(double speed, int16_t code, int16_t lengthPerBigUnit);
// A speed in length units per second in the rows' unit, rounded to three
// decimals as the solver shows it; an unknown code leaves `current` as it is.
double DisplaySpeed(double perSecond, int16_t code, int16_t lengthPerBigUnit, double current);
// The speed per second that the editor's OK divides by the acceleration:
// codes 0, 2 and 4 rounded to three decimals.
double OkSpeedPerSecond(double speed, int16_t code, int16_t lengthPerBigUnit);

// The ramp time of a speed change in the acceleration mode: the change per
// second made metric (the acceleration is kept metric), divided by the
// acceleration. Not rounded. A zero acceleration raises a fault.
double RampTimeAtAcceleration(double speedChangePerSecond, double acceleration,
                              const PosUnitContext& units);

}  // namespace editors
