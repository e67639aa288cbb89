/*
 * Turns the current record's series codes into the amplifier and motor series rows of the loaded
 * catalog, then sets the run's allowable inertia ratio, R[56] and the combination file stem.
 * ReadSeriesChoice does the shared lookups and returns the first gap it meets. The automatic run
 * calls CheckSeriesSelection, which shows faults in a box. PrepareChosenMotor goes on to pick the
 * chosen motor into gCurMotor and set its gear-head efficiency R[68]. Both write gAmpSeries,
 * gMotSeries, gAllowInertiaRatio and gCombFileStem.
 */
#include "calc/runs/series_check.h"

#include <cstdint>
#include <vector>

#include "calc/state/calc_context.h"
#include "calc/state/calc_errors.h"
#include "data/amp_master.h"
#include "data/catalog_files.h"
#include "data/catalog_globals.h"
#include "data/catalog_names.h"
#include "data/catalogs.h"
#include "data/gear_head.h"
#include "data/mech_record.h"
#include "data/mot_master.h"
#include "data/setup_state.h"
#include "platform/message_box.h"
#include "runtime/codes.h"
#include "runtime/fault.h"
#include "runtime/text.h"
#include "services/globals.h"

namespace MSIZCAL {

double gAllowInertiaRatio = 0;
std::string gCombFileStem;

void ResetSeriesCheck() {
  gAllowInertiaRatio = 0;
  gCombFileStem.clear();
}

namespace {

// Without a current record the run stops with a subscript fault, which CheckSeriesSelection shows
// and PrepareChosenMotor passes to its caller.
const MechRecord& Record() {
  const MechRecord* r = QTNMAIN::CurrentRecord();
  if (!r) rt::Raise(rt::kSubscriptOutOfRange, "No mechanism kind is current.");
  return *r;
}

const catalog::Masters& Catalogs() {
  const catalog::Masters& masters = catalog::CurrentMasters();
  if (!masters.mot) rt::Raise(rt::kSubscriptOutOfRange, "The catalog is not loaded.");
  return masters;
}

using rt::HighByte;
using rt::LowByte;

// Steps shared by the series check and the motor preparation. Returns the
// calculation error (0 when the choice is complete).
int16_t ReadSeriesChoice(const MechRecord& rec, int16_t& rpmEntry) {
  // Codes hold the id plus one, so a low byte of 0 gives -1 and means no series. The checks run in
  // this order, so the error reported is the first gap.
  const int16_t motorId = static_cast<int16_t>(LowByte(rec.MotorCode) - 1);
  if (motorId < 0) return kErrNoMotorSeries;
  rpmEntry = HighByte(rec.MotorCode);
  if (rpmEntry < 1) return kErrNoRatedSpeed;
  const int16_t ampId = static_cast<int16_t>(LowByte(rec.AmpCode) - 1);
  if (ampId < 0) return kErrNoAmpSeries;

  CAmpMaster& amps = *Catalogs().amp;
  bool found = false;
  for (int16_t i = 0; i < amps.count(); ++i) {
    amps.GetAmpIndxData(i);
    QTNMAIN::gAmpSeries = QTNMAIN::gAmpIndexRec;
    if (QTNMAIN::gAmpSeries.Id == ampId) {
      found = true;
      break;
    }
  }
  if (!found) return kErrNoAmpSeries;

  // Response level 3 takes 99999 instead of a Kp entry; any other level indexes Kp through the
  // checked access.
  gCalcResults[56] = rec.RespLevel == 3 ? 99999.0 : rt::At(QTNMAIN::gAmpSeries.Kp, rec.RespLevel);

  CMotMaster& motors = *Catalogs().mot;
  found = false;
  for (int16_t i = 0; i < motors.count(); ++i) {
    motors.GetMotIndxData(i);
    QTNMAIN::gMotSeries = QTNMAIN::gMotIndexRec;
    if (QTNMAIN::gMotSeries.Id == motorId) {
      found = true;
      break;
    }
  }
  if (!found) return kErrNoMotorSeries;

  // The code counts entries from 1, the list from 0: entry 1 reads RpmEntries[0]. A blank or "0"
  // entry means no rated speed.
  const std::string entry = rt::Trim(rt::At(QTNMAIN::gMotSeries.RpmEntries, rpmEntry - 1));
  if (entry.empty() || entry == "0") return kErrNoRatedSpeed;
  return 0;
}

void SetCombFileStem(int16_t rpmEntry) {
  const std::string& name = QTNMAIN::gMotSeries.SeriesName;
  const auto dash = name.find('-');
  // p is the 1-based position of the first dash, or one past the end without one: "AB-CD" gives 3,
  // "ABCDE" gives 6.
  const auto p = static_cast<int16_t>(dash == std::string::npos ? name.size() + 1 : dash + 1);
  gCombFileStem = GetCombFileName(QTNMAIN::gAmpSeries.DatFil, name, p, rpmEntry);
}

}  // namespace

void CheckSeriesSelection() {
  try {
    const MechRecord& rec = Record();
    int16_t rpmEntry = 0;
    if (const int16_t error = ReadSeriesChoice(rec, rpmEntry); error != 0) return FailRun(error);
    gAllowInertiaRatio = QTNMAIN::gMotSeries.AllowInertiaRatio;
    const int16_t gearKind = LowByte(rec.GearCode);
    if (gearKind != 0) gAllowInertiaRatio = GetCheckedItemValue(gearKind);
    SetCombFileStem(rpmEntry);
  } catch (const rt::RuntimeFault& fault) {
    platform::Ui().ShowPlainMessage(fault.what(), platform::MB_OK, "");
    gCalcError = 1;
  }
}

bool PrepareChosenMotorForCheck() {
  const int16_t saved = gCalcError;
  // Cleared so that a failure inside shows as nonzero; success puts the caller's value back,
  // failure leaves the 1 that FailRun set.
  gCalcError = 0;
  PrepareChosenMotor();
  if (gCalcError != 0) return false;
  gCalcError = saved;
  return true;
}

void PrepareChosenMotor() {
  const MechRecord& rec = Record();
  int16_t rpmEntry = 0;
  if (const int16_t error = ReadSeriesChoice(rec, rpmEntry); error != 0) return FailRun(error);
  gAllowInertiaRatio = QTNMAIN::gMotSeries.AllowInertiaRatio;
  SetCombFileStem(rpmEntry);

  std::string typeName;
  const std::string stem =
      GetMotListFileName(typeName, QTNMAIN::gMotSeries,
                         QTNMAIN::gMotSeries.RpmEntries[static_cast<std::size_t>(rpmEntry - 1)],
                         QTNMAIN::gAmpSeries.SeriesName);
  std::vector<MotorRecord> rows;
  const int16_t n =
      FileCtrls::ReadMotDataFile(QTNMAIN::gDataDir + stem + ".MDT", rows, QTNMAIN::gMechKind);
  // An empty or unreadable motor file ends without an error: gCurMotor and R[68] keep their
  // earlier values.
  if (n <= 0) return;
  // The last row stands unless a row's output equals gSelMotPower exactly; the first such row
  // wins.
  const MotorRecord* chosen = &rows[static_cast<std::size_t>(n - 1)];
  for (int16_t k = 0; k < n; ++k)
    if (rows[static_cast<std::size_t>(k)].RatedOutput == QTNMAIN::gSelMotPower) {
      chosen = &rows[static_cast<std::size_t>(k)];
      break;
    }
  QTNMAIN::gCurMotor = *chosen;

  if (rec.GearCode == 0) {
    // Without a gear head the efficiency is 1 and the series' allowable ratio stands.
    gCalcResults[68] = 1.0;
    return;
  }
  QTNMAIN::ParseGearKindFlags(QTNMAIN::gCurMotor.GearKindText);
  int16_t ratioNo = 0;
  const int16_t offset = QTNMAIN::GetGearRateOffset(ratioNo);
  gAllowInertiaRatio = GetCheckedItemValue(LowByte(rec.GearCode));
  gCalcResults[68] = rt::At(QTNMAIN::gCurMotor.GearRates, offset + ratioNo).GearEfficiency;
}

}  // namespace MSIZCAL
