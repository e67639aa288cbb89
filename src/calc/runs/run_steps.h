#pragma once
// Pieces the automatic and the manual run share.
#include <cstdint>
#include <string>

#include "data/catalog_records.h"
#include "data/mech_record.h"
#include "runtime/codes.h"

namespace MSIZCAL::runs {

const MechRecord& Record();
using rt::HighByte;
using rt::LowByte;
inline int16_t GearKind(const MechRecord& r) {
  return LowByte(r.GearCode);
}
inline int16_t AmpVariant(const MechRecord& r) {
  return HighByte(r.AmpCode);
}
bool IsV5M();
bool IsMultiAxis();

// The motor data file of the chosen series and rated speed, without folder.
std::string MotorFileName();

// The gear-ratio entry text of the chosen series for a motor output (0 for the
// series level); maxSpeed and ratio are the gear head's limits (0 = none).
std::string GearEntryFor(double output, const std::string& wanted, int16_t& maxSpeed,
                         double& ratio);

// The entry text without its code part (the first "(" to the first ")").
std::string WithoutCode(const std::string& entry);

// The pattern row texts of the record's pattern kind and the row flags.
bool RowTextEmpty(const MechRecord& r, int k);
const std::string& RowText(const MechRecord& r, int k);
int16_t RowWorkpiece(const MechRecord& r, int k);
int16_t RowForce(const MechRecord& r, int k);

// 1 when any row 0..9 carries the workpiece, whatever the row texts; always
// 0 for kinds 3 and 10, whose load does not change with a workpiece.
int16_t WorkpieceLoaded(const MechRecord& r);

// The motor output as the amplifier series serves it: true when it equals
// one of its outputs 0 to OutLast.
bool AmpServes(double output);

// The kind-10 unit test; true when the parameter unit fits the pattern.
bool Kind10UnitsFit(const MechRecord& r);

// Whether the kind has a holding-torque limit (0, 1, 2, 3, 6, and 7 on an
// incline), and the largest holding torque over the rows whose text is not
// empty.
bool HoldingApplies();
double HoldingTorque(const MechRecord& r);

// The holding-torque limit and warning level of a motor for the record's
// amplifier, with the messages that report them (the limit message differs
// between the runs: other, variant 2, "QS-V5M" line). Sets gHoldFactorLow.
struct HoldingLimits {
  double limit = 0;
  double warning = 0;
  int16_t limitMessage = 0;
  int16_t warningMessage = 0;
};
HoldingLimits HoldingLimitsFor(const MechRecord& r, double ratedTorque, int16_t otherLimitMessage,
                               int16_t variant2LimitMessage, int16_t v5mLimitMessage);

// The inertia ratio the runs judge: R[8] for kinds 3 and 10, R[149] with the
// workpiece, else R[148].
double JudgedInertiaRatio();

// The amplifier phase: amplifier row, regenerative energy and the choice of
// the resistor or option. matched is the motor output found in the series'
// list; primary the linear run's primary code (0 = any).
void AmpAndRegenPhase(bool automatic, double matched, int16_t primary);

// The device test of a regenerative resistor or option with allowed power P,
// allowed peak power Pp and overload constant n against R[19], R[21] and
// R[44]: the mean and the peak power within P and Pp, and a peak above P
// only for less than the time -n ln(1 - P / peak) allows.
bool RegenDevicePasses(double allowed, double peak, double n);

// The option named `wanted` from an option file, read up to its line; false
// when no line has it. A missing file, or a line before it that holds no
// option, is a run-time fault of the run.
bool FindRegenOptionOrFault(const std::string& file, const std::string& wanted,
                            RegenOptionRecord& found);

// Shows a box through the platform layer with the normal pointer meanwhile.
void Box(const std::string& text, int32_t style, const std::string& title);

}  // namespace MSIZCAL::runs
