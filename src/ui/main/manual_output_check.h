#pragma once
// Whether the catalog offers an output that the user fixed by hand with the
// series already chosen in a machine record. A series choice that does not
// offer it is withdrawn by the main window, which then asks for a new one.
#include <cstdint>
#include <string>

class CMotMaster;
class CPrjManager;
struct MechRecord;

namespace uimain {

// The rated-speed text inside the chosen motor's series text ("series   speed
// unit"): from the third character after the first blank up to the next blank;
// "" when the text has none.
std::string RatedSpeedOfSeriesText(const std::string& seriesText);

// A model of motor series `motId` with output `output` (kW) exists and offers
// the record's brake and gear kind: 0 fits, 1 does not. A data file that
// cannot be read, or no chosen motor text, lets the choice stand (0).
int16_t ChkMotDataOutPower(CPrjManager& manager, const MechRecord& record, int16_t motId,
                           double output);

// Kind 11: a linear motor of the series at display position `seriesPos` with
// that output exists in the record's cooling variant: -1 fits, 0 does not.
int16_t ChkLinearMotOutPower(CMotMaster& mot, const MechRecord& record, int16_t seriesPos,
                             double output);

// Torque-up: the motor's data offer torque-up at that output and the
// combination file of the amplifier series at display position `ampPos`
// carries it: 0 fits, 1 does not.
int16_t ChkAmpMotDataOutPower(CPrjManager& manager, const MechRecord& record, int16_t motId,
                              double output, int16_t ampPos);

}  // namespace uimain
