// The series choice of the current machine record, as the status texts, the
// gear-ratio check and the selection dialogs take it.
#include "data/series_selection_current.h"

#include "data/amp_master.h"
#include "data/catalogs.h"
#include "data/mech_record.h"
#include "data/mot_master.h"
#include "services/globals.h"

namespace FormCtrls {

OptionDialogPositions gOptionDialogPositions;

void ResetOptionDialogPositions() {
  gOptionDialogPositions = OptionDialogPositions{};
}

namespace {

SeriesRecordCodes CodesOf(const MechRecord& r) {
  SeriesRecordCodes codes;
  codes.AmpCode = r.AmpCode;
  codes.MotorCode = r.MotorCode;
  codes.GearCode = r.GearCode;
  codes.BrakeOpt = r.BrakeOpt;
  codes.CoolingSel = r.CoolingSel;
  codes.PrintNameNo = r.PrintNameNo;
  codes.TorqueUp = r.TorqueUp;
  codes.NoMotor = r.NoMotor;
  return codes;
}

// The machine whose series the dialogs may read and write; none while no
// mechanism kind is current.
MechRecord* SelectableRecord() {
  MechRecord* r = QTNMAIN::CurrentRecord();
  return r && QTNMAIN::gMechKind < QTNMAIN::kMechDataUpper ? r : nullptr;
}

}  // namespace

bool GetSeriesSelection(double OutPower, SeriesSelection& selection) {
  MechRecord* r = SelectableRecord();
  if (!r) return false;
  SeriesLookups lookups;
  // The project manager's catalogs, as it installs them when it is built.
  if (CAmpMaster* amp = catalog::AmpIndex()) {
    lookups.ChkAmpIdIn = [amp](int16_t id) { return amp->ChkAmpIdIn(id); };
    lookups.GetAmpIdToDsp = [amp](int16_t id) { return amp->GetAmpIdToDsp(id); };
  }
  if (CMotMaster* mot = catalog::MotIndex()) {
    lookups.ChkMotIdIn = [mot](int16_t id) { return mot->ChkMotIdIn(id); };
    lookups.GetMotIdToDsp = [mot](int16_t id) { return mot->GetMotIdToDsp(id); };
  }
  SelectionFromRecord(CodesOf(*r), OutPower, selection, lookups, gOptionDialogPositions);
  return true;
}

bool SetSeriesSelection(SeriesSelection& selection, double& OutPower) {
  MechRecord* r = SelectableRecord();
  if (!r) return false;
  SeriesRecordCodes codes = CodesOf(*r);
  RecordFromSelection(selection, codes, OutPower);
  // The torque-up choice is the motor option dialog's to write.
  r->AmpCode = codes.AmpCode;
  r->MotorCode = codes.MotorCode;
  r->GearCode = codes.GearCode;
  r->BrakeOpt = codes.BrakeOpt;
  r->CoolingSel = codes.CoolingSel;
  r->PrintNameNo = codes.PrintNameNo;
  r->NoMotor = codes.NoMotor;
  return true;
}

}  // namespace FormCtrls
