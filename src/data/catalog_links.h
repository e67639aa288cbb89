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

}  // namespace QTNMAIN

namespace catalog {

// The torque-up choice of the current machine record (of kind 0 while no kind
// is current), read from the records unless a source is installed; the
// amplifier series text of the current record, "" until the records manager
// installs its source. The further values: the record's gear code (low byte gear kind, high byte
// ratio number), its motor result text and its row of the output list, read
// from the current machine record unless a source is installed (0, "" and -1
// while no kind is current); and whether its output is chosen automatically,
// False until installed.
struct CurrentRecordSource {
  std::function<int16_t()> torqueUp;
  std::function<std::string()> ampSeriesText;
  std::function<int16_t()> gearCode = {};
  std::function<std::string()> resultMotor = {};
  std::function<int16_t()> outPowerIndex = {};
  std::function<bool()> outPowerAuto = {};
};
void InstallCurrentRecordSource(CurrentRecordSource source);
int16_t CurrentTorqueUp();
std::string CurrentAmpSeriesText();
int16_t CurrentGearCode();
std::string CurrentResultMotor();
int16_t CurrentOutPowerIndex();
bool CurrentOutPowerAuto();

}  // namespace catalog
