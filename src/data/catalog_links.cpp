#include "data/catalog_links.h"

#include <utility>

namespace QTNMAIN {
int16_t gAmp100V = 0;
std::vector<bool> gSelectable(1, false);
int16_t gSelectDialogMotorMode = 0;

void SetSelectable(int16_t dsp, bool value) {
  if (dsp < 0) return;
  if (gSelectable.size() <= static_cast<std::size_t>(dsp))
    gSelectable.resize(static_cast<std::size_t>(dsp) + 1, false);
  gSelectable[static_cast<std::size_t>(dsp)] = value;
}

bool IsSelectable(int16_t dsp) {
  return dsp >= 0 && static_cast<std::size_t>(dsp) < gSelectable.size() &&
         gSelectable[static_cast<std::size_t>(dsp)];
}
}  // namespace QTNMAIN

namespace catalog {
namespace {
CurrentRecordSource& Source() {
  static CurrentRecordSource source;
  return source;
}
}  // namespace

void InstallCurrentRecordSource(CurrentRecordSource source) {
  Source() = std::move(source);
}

int16_t CurrentTorqueUp() {
  return Source().torqueUp ? Source().torqueUp() : 0;
}

std::string CurrentAmpSeriesText() {
  return Source().ampSeriesText ? Source().ampSeriesText() : std::string();
}

int16_t CurrentGearCode() {
  return Source().gearCode ? Source().gearCode() : 0;
}

std::string CurrentResultMotor() {
  return Source().resultMotor ? Source().resultMotor() : std::string();
}

int16_t CurrentOutPowerIndex() {
  return Source().outPowerIndex ? Source().outPowerIndex() : 0;
}

bool CurrentOutPowerAuto() {
  return Source().outPowerAuto ? Source().outPowerAuto() : false;
}

}  // namespace catalog
