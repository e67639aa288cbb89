#include "data/mech_record.h"

#include <utility>

#include "data/catalogs.h"
#include "data/mech_set.h"
#include "data/user_master.h"
#include "runtime/number_text.h"
#include "services/globals.h"
#include "services/units_master.h"

namespace FileCtrls {

MechRecord NewMechRecord() {
  MechRecord r;
  // The colour texts of the used positioning rows start as the colour number 0;
  // row 10 is never used and stays empty.
  for (int k = 0; k < 10; ++k) {
    r.PosTimeColor[static_cast<std::size_t>(k)] = "0";
    r.PosSpeedColor[static_cast<std::size_t>(k)] = "0";
    r.PosAccColor[static_cast<std::size_t>(k)] = "0";
    r.PosDecColor[static_cast<std::size_t>(k)] = "0";
  }
  return r;
}

}  // namespace FileCtrls

namespace QTNMAIN {

std::array<MechRecord, 13> gMechData{};

void ResetMechData() {
  gMechData.fill(MechRecord{});
  // The units below read the records through this.
  RecordUnitsSource units;
  units.current = []() -> std::optional<RecordUnits> {
    const MechRecord* r = CurrentRecord();
    if (!r) return std::nullopt;
    return RecordUnits{r->UnitSystem, &r->ParamUnit, &r->ParamText};
  };
  units.paramCode = [](int16_t item) { return MechSetOf(gMechKind, item).UnitCode; };
  units.itemOfListRow = [](int16_t row) -> int16_t {
    const CUserMaster* user = catalog::User();
    return user ? user->MechListIndexToItemNo(row) : static_cast<int16_t>(-1);
  };
  InstallRecordUnitsSource(std::move(units));
}

MechRecord* CurrentRecord() {
  if (gMechKind < 0 || gMechKind > 12) return nullptr;
  return &gMechData[static_cast<std::size_t>(gMechKind)];
}

double SolvedAcceleration(const MechRecord& r) {
  if (r.PosAccelSolved >= 0) return rt::RoundAt(r.PosAccelSolved, 3);
  // A record read from a file: its pattern was solved with what it stores.
  return r.PosAccuracyOn == 1 ? rt::RoundAt(rt::LocaleVal(r.PosAccuracy), 3) : 0;
}

void KeepSolvedAcceleration(MechRecord& r) {
  if (r.PosAccelSolved < 0) r.PosAccelSolved = SolvedAcceleration(r);
}

MechRecord AsFileKeepsIt(const MechRecord& r) {
  MechRecord file = r;
  // Without the switch the ramps are the pattern's own and nothing checks
  // them against an acceleration.
  if (r.PosPatternDone != 1 || r.PosAccuracyOn != 1 || r.PosAccelSolved < 0) return file;
  // What a reader of the file will take the pattern to be solved with.
  MechRecord read = r;
  read.PosAccelSolved = -1;
  if (rt::Format(SolvedAcceleration(read), "0.000") != rt::Format(SolvedAcceleration(r), "0.000"))
    file.PosPatternDone = 0;
  return file;
}

}  // namespace QTNMAIN
