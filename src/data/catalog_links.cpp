/*
 * Keeps what the catalog reads from other parts: the 100 V flag, one enabled flag per display
 * position, the dialog mode, and a record source made of six callables. RecordSource builds the
 * program's callables over the current machine record and the records manager.
 * InstallCurrentRecordSource swaps the source in, and each Current accessor calls its member
 * through Ask.
 */
#include "data/catalog_links.h"

#include <utility>

#include "data/catalogs.h"
#include "data/mech_record.h"
#include "data/user_master.h"
#include "runtime/fault.h"
#include "services/globals.h"

namespace QTNMAIN {
int16_t gAmp100V = 0;
std::vector<bool> gSelectable(1, false);
int16_t gSelectDialogMotorMode = 0;

void SetSelectable(int16_t dsp, bool value) {
  if (dsp < 0) return;
  // New positions are filled with false, so SetSelectable(5, true) on a one-element array leaves
  // positions 1 to 4 disabled.
  if (gSelectable.size() <= static_cast<std::size_t>(dsp))
    gSelectable.resize(static_cast<std::size_t>(dsp) + 1, false);
  gSelectable[static_cast<std::size_t>(dsp)] = value;
}

bool IsSelectable(int16_t dsp) {
  return dsp >= 0 && static_cast<std::size_t>(dsp) < gSelectable.size() &&
         gSelectable[static_cast<std::size_t>(dsp)];
}

void ClearAmp100V() {
  gAmp100V = 0;
}

void ResetCatalogLinks() {
  gAmp100V = 0;
  gSelectable.assign(1, false);
  gSelectDialogMotorMode = 0;
  // After a reset every member is set, so the accessors only fault if a test later empties one.
  catalog::InstallCurrentRecordSource(catalog::RecordSource());
}
}  // namespace QTNMAIN

namespace catalog {
namespace {
// A function-local static, so the source exists before any installation; its members stay empty
// until one is installed.
CurrentRecordSource& Source() {
  static CurrentRecordSource source;
  return source;
}

template <typename F>
auto Ask(const F& member, const char* what) {
  // An empty member raises kObjectNotSet rather than calling an empty function.
  if (!member)
    rt::Raise(rt::kObjectNotSet,
              std::string("No source of the current ") + what + " is installed for the catalog.");
  return member();
}
}  // namespace

CurrentRecordSource RecordSource() {
  using QTNMAIN::CurrentRecord;
  CurrentRecordSource s;
  // The catalog is read before a kind is current: record 0's choice then.
  s.torqueUp = [] {
    const MechRecord* r = CurrentRecord();
    // Falls back to record 0's choice, so the value stays defined while no kind is current.
    return r ? r->TorqueUp : QTNMAIN::gMechData[0].TorqueUp;
  };
  s.ampSeriesText = [] {
    return catalog::User() ? catalog::User()->SeriesStatus(1) : std::string();
  };
  s.gearCode = [] {
    const MechRecord* r = CurrentRecord();
    return r ? r->GearCode : int16_t{0};
  };
  s.resultMotor = [] {
    const MechRecord* r = CurrentRecord();
    return r ? r->ResultMotor : std::string();
  };
  s.outPowerIndex = [] {
    const MechRecord* r = CurrentRecord();
    // -1 marks no output row, unlike the 0 of the gear code.
    return r ? r->OutPowerIndex : int16_t{-1};
  };
  s.outPowerAuto = [] { return catalog::User() ? catalog::User()->MachOutPowerAuto() : false; };
  return s;
}

void InstallCurrentRecordSource(CurrentRecordSource source) {
  Source() = std::move(source);
}

int16_t CurrentTorqueUp() {
  return Ask(Source().torqueUp, "torque-up choice");
}

std::string CurrentAmpSeriesText() {
  return Ask(Source().ampSeriesText, "amplifier series text");
}

int16_t CurrentGearCode() {
  return Ask(Source().gearCode, "gear code");
}

std::string CurrentResultMotor() {
  return Ask(Source().resultMotor, "motor result");
}

int16_t CurrentOutPowerIndex() {
  return Ask(Source().outPowerIndex, "output row");
}

bool CurrentOutPowerAuto() {
  return Ask(Source().outPowerAuto, "output mode");
}

}  // namespace catalog
