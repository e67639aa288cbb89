#pragma once
// What the catalog reads of the setup panel, the machine records and the
// series selection dialog, which own these values. They are held here until
// their owners take them over; each owner writes them, the catalog only reads.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace QTNMAIN {

// 1 while the current machine's amplifier series is a 100 V one.
extern int16_t gAmp100V;

// One flag per display position of the series the selection dialog shows:
// whether that series' button is enabled.
extern std::vector<bool> gSelectable;
// Sets one flag; a position beyond the array's end grows it rather than being
// written past it. Negative positions are ignored.
void SetSelectable(int16_t dsp, bool value);
// The flag at a position; False outside the array.
bool IsSelectable(int16_t dsp);

// The selection dialog's mode while it runs: 0 amplifier series, otherwise
// motor series.
extern int16_t gSelectDialogMotorMode;

// Back to the start: the flags cleared and the record source of the program
// (catalog::RecordSource) installed.
void ResetCatalogLinks();
// The 100 V flag alone: the selectable flags and the record source belong
// to the loaded catalog.
void ClearAmp100V();

}  // namespace QTNMAIN

namespace catalog {

// What the catalog reads of the current machine: its torque-up choice, the
// amplifier series text of the records manager, the gear code (low byte gear
// kind, high byte ratio number), the motor result text, its row of the output
// list, and whether its output is chosen automatically. RecordSource() is the
// program's: the current record (record 0's torque-up choice, "", 0, "", -1
// while no kind is current)
// and the project manager's records manager ("" and False without one); it is
// installed by ResetCatalogLinks. Tests replace members of it. A member that
// is missing is a fault when the catalog asks for it.
struct CurrentRecordSource {
  std::function<int16_t()> torqueUp;
  std::function<std::string()> ampSeriesText;
  std::function<int16_t()> gearCode;
  std::function<std::string()> resultMotor;
  std::function<int16_t()> outPowerIndex;
  std::function<bool()> outPowerAuto;
};
CurrentRecordSource RecordSource();
void InstallCurrentRecordSource(CurrentRecordSource source);
int16_t CurrentTorqueUp();
std::string CurrentAmpSeriesText();
int16_t CurrentGearCode();
std::string CurrentResultMotor();
int16_t CurrentOutPowerIndex();
bool CurrentOutPowerAuto();

}  // namespace catalog
