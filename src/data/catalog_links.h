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

// The selection dialog's mode while it runs: 0 amplifier series, otherwise
// motor series.
extern int16_t gSelectDialogMotorMode;

}  // namespace QTNMAIN

namespace catalog {

// The torque-up choice of the current machine record (of kind 0 while no kind
// is current), and the amplifier series text of the current record. The
// records manager installs the real sources; until then they read 0 and "".
struct CurrentRecordSource {
  std::function<int16_t()> torqueUp;
  std::function<std::string()> ampSeriesText;
};
void InstallCurrentRecordSource(CurrentRecordSource source);
int16_t CurrentTorqueUp();
std::string CurrentAmpSeriesText();

}  // namespace catalog
