#include "data/catalog_links.h"

#include <utility>

#include "data/mech_record.h"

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
  if (Source().torqueUp) return Source().torqueUp();
  const MechRecord* r = QTNMAIN::CurrentRecord();
  return r ? r->TorqueUp : QTNMAIN::gMechData[0].TorqueUp;
}

std::string CurrentAmpSeriesText() {
  return Source().ampSeriesText ? Source().ampSeriesText() : std::string();
}

int16_t CurrentGearCode() {
  if (Source().gearCode) return Source().gearCode();
  const MechRecord* r = QTNMAIN::CurrentRecord();
  return r ? r->GearCode : int16_t{0};
}

std::string CurrentResultMotor() {
  if (Source().resultMotor) return Source().resultMotor();
  const MechRecord* r = QTNMAIN::CurrentRecord();
  return r ? r->ResultMotor : std::string();
}

int16_t CurrentOutPowerIndex() {
  if (Source().outPowerIndex) return Source().outPowerIndex();
  const MechRecord* r = QTNMAIN::CurrentRecord();
  return r ? r->OutPowerIndex : int16_t{-1};
}

bool CurrentOutPowerAuto() {
  return Source().outPowerAuto ? Source().outPowerAuto() : false;
}

}  // namespace catalog
